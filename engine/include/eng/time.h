#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

constexpr int kTicksPerSecond = 60;
constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

// More ticks than any run reaches (about 2.4 billion years), yet far enough below the int64_t limit that
// adding it to a tick count cannot overflow.
constexpr int64_t kForeverTicks = int64_t{1} << 62;

// Whole ticks for a span of time: the first tick whose elapsed time reaches it (1.0 s is 60, 0.25 s is 15).
// Nothing, a negative time and NaN are 0 ticks; a longer time than kForeverTicks saturates there.
inline int64_t ticksFor(double seconds) {
  if (!(seconds > 0)) return 0;
  double exact = seconds * kTicksPerSecond;
  if (exact >= static_cast<double>(kForeverTicks)) return kForeverTicks;
  double nearest = std::round(exact);
  if (std::fabs(exact - nearest) < 1e-6) return static_cast<int64_t>(nearest);
  return static_cast<int64_t>(std::ceil(exact));
}

inline double secondsFor(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace eng
