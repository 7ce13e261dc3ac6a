#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

constexpr int kTicksPerSecond = 60;
constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

// Whole ticks for a span of time: the first tick whose elapsed time reaches it (1.0 s is 60, 0.25 s is 15).
inline int64_t ticksFor(double seconds) {
  if (!(seconds > 0)) return 0;
  double exact = seconds * kTicksPerSecond;
  double nearest = std::round(exact);
  if (std::fabs(exact - nearest) < 1e-6) return static_cast<int64_t>(nearest);
  return static_cast<int64_t>(std::ceil(exact));
}

inline double secondsFor(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace eng
