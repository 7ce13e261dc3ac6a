/*
 * Pins how seconds become whole ticks at 60 a second: fractions round up, negative times give 0
 * and huge ones a ceiling.
 */
#include "eng/time.h"

#include <gtest/gtest.h>

#include <limits>

using eng::kForeverTicks;
using eng::ticksFor;

TEST(TicksFor, CountsTheFirstTickThatReachesTheTime) {
  // The sum 0.1 + 0.2 lies slightly above 0.3, yet must give 18 ticks, not 19.
  const struct {
    double seconds;
    int64_t ticks;
  } cases[] = {
      {0, 0}, {-1, 0}, {1.0 / 60, 1}, {0.25, 15}, {1.0, 60}, {1.001, 61}, {0.1 + 0.2, 18}, {86400, 5184000},
  };
  for (const auto& c : cases) EXPECT_EQ(ticksFor(c.seconds), c.ticks) << c.seconds;
}

TEST(TicksFor, HugeTimesSaturateInsteadOfOverflowing) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double seconds : {1e18, 1e300, inf, std::numeric_limits<double>::max()})
    EXPECT_EQ(ticksFor(seconds), kForeverTicks) << seconds;
  EXPECT_EQ(ticksFor(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ticksFor(-inf), 0);
  // 6e16 ticks still fit int64_t; 1e18 seconds would need 6e19.
  EXPECT_EQ(ticksFor(1e15), int64_t{60000000000000000});
}
