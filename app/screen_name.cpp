/*
 * Names the current screen by the runtime type of its layer, which lets a script check where the
 * game is. runningScreenName() looks through the scene's direct children, demangles the type name
 * of the first layer found and strips the outer namespaces.
 */
#include "screen_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "eng/director.h"

namespace runner {

namespace {

std::string demangled(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates the result with malloc, so it has to be released with free and not
  // delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

const eng::Layer* firstLayer(const eng::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& child : scene->children())
    if (const auto* layer = dynamic_cast<const eng::Layer*>(child.get())) return layer;
  return nullptr;
}

}  // namespace

// In "a::b::C<d::E>" start moves to 3 and then 6; the last "::" lies at depth 1 and is passed
// over. Parentheses count too, so "(anonymous namespace)::C" gives "C".
std::string withoutNamespaces(const std::string& qualified) {
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < qualified.size(); ++i) {
    const char c = qualified[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
  }
  return qualified.substr(start);
}

std::string runningScreenName() {
  const eng::Layer* layer = firstLayer(eng::director().runningScene());
  if (!layer) return "(none)";
  return withoutNamespaces(demangled(typeid(*layer).name()));
}

}  // namespace runner
