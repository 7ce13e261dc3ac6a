#pragma once

namespace subtract_rules {

// How often a draw that repeats an earlier one is redrawn before the rules give up on chance and take the
// first value still free, so a source that keeps repeating itself cannot hang a build.
constexpr int kMaxRedraws = 10000;

}  // namespace subtract_rules
