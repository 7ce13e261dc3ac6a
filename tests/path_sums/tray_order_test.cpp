/*
 * Checks the order shuffledTray deals from three sides: each real tile gets a slot of its own, the
 * orders come up about equally often, and odd tile counts are clamped. Slots count from 1 and 0
 * marks a tile the board lacks, so three tiles give some arrangement of 1, 2, 3 followed by 0.
 */
#include "path_sums/tray_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "support/random_sources.h"

using namespace path_rules;
using test::seeded;

TEST(TrayOrder, EachTileGetsItsOwnSlot) {
  for (int count : {3, 4}) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
      const TrayOrder order = shuffledTray(count, seeded(seed));
      std::vector<int> slots(order.begin(), order.begin() + count);
      std::sort(slots.begin(), slots.end());
      std::vector<int> expected(count);
      std::iota(expected.begin(), expected.end(), 1);
      EXPECT_EQ(slots, expected) << count << " tiles, seed " << seed;
      for (int k = count; k < kMaxTiles; ++k) EXPECT_EQ(order[k], 0) << "a tile the board has not";
    }
  }
}

TEST(TrayOrder, EveryOrderIsAboutEquallyLikely) {
  const rules::RandomSource random = seeded(7);
  // Four tiles have 24 orders, so 24000 draws average 1000 each; the bounds below allow 20 percent
  // either way.
  constexpr int kDraws = 24000;
  std::map<TrayOrder, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[shuffledTray(4, random)];
  ASSERT_EQ(seen.size(), 24u);
  for (const auto& [order, times] : seen) {
    EXPECT_GT(times, 800) << "order starting " << order[0];
    EXPECT_LT(times, 1200) << "order starting " << order[0];
  }
}

TEST(TrayOrder, CountsOutsideTheTrayAreClamped) {
  const rules::RandomSource random = seeded(3);
  EXPECT_EQ(shuffledTray(0, random), (TrayOrder{0, 0, 0, 0}));
  EXPECT_EQ(shuffledTray(-2, random), (TrayOrder{0, 0, 0, 0}));
  EXPECT_EQ(shuffledTray(1, random), (TrayOrder{1, 0, 0, 0}));
  const TrayOrder many = shuffledTray(9, random);
  EXPECT_EQ(std::count(many.begin(), many.end(), 0), 0);
}
