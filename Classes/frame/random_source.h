#pragma once

#include <cstdint>
#include <functional>

// What every game's rules draw from.
namespace rules {

// 32 uniformly random bits per call. The screens pass the engine's seedable source; tests pass their own.
using RandomSource = std::function<std::uint32_t()>;

}  // namespace rules
