/*
 * Checks how dealTray turns a stream of random numbers into distinct tray slots, listed in the
 * order they were dealt. Scripted draws pin the formula for each blank count, and seeded engines
 * check the set of slots and the variety of orders. Constant sources and unsupported counts cover
 * the edges.
 */
#include "puzzle_sums/tray_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "support/random_sources.h"

using namespace subtract_rules;
using test::sequence;

namespace {

// Takes a copy, so the caller's vector keeps its dealt order and can still be counted among the
// orders.
std::vector<int> sorted(std::vector<int> slots) {
  std::sort(slots.begin(), slots.end());
  return slots;
}

}  // namespace

TEST(TrayDeal, EachBlankCountHasItsOwnDraw) {
  struct Case {
    int blanks;
    std::vector<std::uint32_t> draws;
    std::vector<int> slots;
  };
  // In the five-blank case 4 gives slot 5 and 9 gives 5 again, which is dropped; 0, 3, 1 and 2
  // then give 1, 4, 2 and 3.
  const std::vector<Case> cases = {
      // (r AND 3) + 2; repeats of slot 2 are thrown away.
      {4, {0, 4, 8, 1, 2, 3}, {2, 3, 4, 5}},
      {4, {7, 6, 5, 4}, {5, 4, 3, 2}},
      // r mod 5 + 1.
      {5, {4, 9, 0, 3, 1, 2}, {5, 1, 4, 2, 3}},
      // r mod 6; large values are unsigned.
      {6, {0xFFFFFFFFu, 5, 6, 1, 2, 3, 4}, {3, 5, 0, 1, 2, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dealTray(c.blanks, sequence(c.draws)), c.slots) << c.blanks << " blanks";
  }
}

TEST(TrayDeal, FixedSeedsFillTheRightmostSlotsEachOnce) {
  // Indexed by blanks - 4. Four blanks leave slots 0 and 1 empty, five leave slot 0.
  const std::vector<int> expected[] = {{2, 3, 4, 5}, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
  for (int blanks = 4; blanks <= 6; ++blanks) {
    std::set<std::vector<int>> orders;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      std::mt19937 engine(seed);
      const std::vector<int> slots = dealTray(blanks, [&engine] { return static_cast<std::uint32_t>(engine()); });
      EXPECT_EQ(sorted(slots), expected[blanks - 4]) << blanks << " blanks, seed " << seed;
      orders.insert(slots);
    }
    EXPECT_GT(orders.size(), 10u) << "the order of the tiles in the tray varies from build to build";
  }
}

TEST(TrayDeal, ARepeatingSourceCannotHangTheDeal) {
  // A source stuck at 0 yields only slot 2, so the slots still missing are filled in ascending
  // order.
  EXPECT_EQ(dealTray(4, [] { return 0u; }), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(dealTray(6, [] { return 3u; }), (std::vector<int>{3, 0, 1, 2, 4, 5}));
}

TEST(TrayDeal, OtherCountsDealNothing) {
  for (int blanks : {-1, 0, 3, 7}) EXPECT_TRUE(dealTray(blanks, [] { return 1u; }).empty()) << blanks;
}
