#pragma once

#include <cstdint>
#include <functional>

namespace subtract_rules {

// 32 random bits per call. The screens pass the engine's seedable source; tests pass their own.
using RandomSource = std::function<std::uint32_t()>;

// How often a draw that repeats an earlier one is redrawn before the rules give up on chance and take the
// first value still free, so a source that keeps repeating itself cannot hang a build.
constexpr int kMaxRedraws = 10000;

}  // namespace subtract_rules
