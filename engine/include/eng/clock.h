#pragma once

#include <cstdint>

namespace eng {

// Milliseconds on a clock that never goes back (not the time of day; its zero is arbitrary). For measuring
// real spans such as gesture timing; game time is counted in ticks.
int64_t monotonicMilliseconds();

}  // namespace eng
