#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

// A sweep over the ticks around a delayed change: each test runs once for every offset from a few ticks
// before the tick the change is due in (0) to a few after it.
constexpr int kSweepBefore = 3;
constexpr int kSweepAfter = 3;

inline auto ticksAroundChange() { return ::testing::Range(-kSweepBefore, kSweepAfter + 1); }

// A fixture's side for such a sweep: the offset of this instance, and whether input at that offset comes
// first (in the tick of the change, input is delivered before the timers run).
struct TickSweep : ::testing::WithParamInterface<int> {
  static int offset() { return GetParam(); }
  static bool inputFirst() { return GetParam() <= 0; }
};

// "Before2", "AtTheChange", "After1": names for the sweep's instances.
inline std::string sweepName(const ::testing::TestParamInfo<int>& info) {
  if (info.param == 0) return "AtTheChange";
  return (info.param < 0 ? "Before" : "After") + std::to_string(info.param < 0 ? -info.param : info.param);
}

}  // namespace test
