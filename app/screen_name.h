#pragma once

#include <string>

namespace runner {

// The class of the running scene's first layer, without namespaces ("HelloWorld"); "(none)" when there is no
// running scene or it holds no layer.
std::string runningScreenName();

// "a::b::C<d::E>" is "C<d::E>": only the outer qualification goes.
std::string withoutNamespaces(const std::string& qualified);

}  // namespace runner
