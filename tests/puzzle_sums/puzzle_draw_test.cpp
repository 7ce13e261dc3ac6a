/*
 * Runs the two puzzle draws on scripted or seeded random numbers and checks both the puzzle
 * returned and the history left behind. The caller owns the history, an array in which 0 marks a
 * free place, and each draw reads and updates it. The two differ in when a full history is
 * emptied: the time challenge clears it before the next draw, the lightning run as soon as the
 * twentieth puzzle is stored.
 */
#include "puzzle_sums/puzzle_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "support/random_sources.h"

using namespace subtract_rules;
using test::seeded;
using test::sequence;

// One source serves all three draws, so the numbers a draw rejects are used up and the next draw
// goes on behind them.
TEST(TimeChallengeDraw, ThreePuzzlesOfARunDiffer) {
  std::array<int, 3> history{};
  // r mod 20 + 1: 4 gives 5; 24 and 44 give 5 again and are drawn anew; 19 gives 20; then 24 and 39 repeat
  // 5 and 20, and 0 gives 1.
  const rules::RandomSource random = sequence({4, 24, 44, 19, 24, 39, 0});
  EXPECT_EQ(drawTimeChallengePuzzle(history, random), 5);
  EXPECT_EQ(drawTimeChallengePuzzle(history, random), 20);
  EXPECT_EQ(drawTimeChallengePuzzle(history, random), 1);
  EXPECT_EQ(history, (std::array<int, 3>{5, 20, 1}));
}

TEST(TimeChallengeDraw, AFullHistoryIsClearedBeforeTheDraw) {
  std::array<int, 3> history{7, 8, 9};
  // 6 gives puzzle 7, which the full history holds; it is accepted because the clearing comes
  // first.
  EXPECT_EQ(drawTimeChallengePuzzle(history, sequence({6})), 7);
  EXPECT_EQ(history, (std::array<int, 3>{7, 0, 0}));
}

TEST(TimeChallengeDraw, SeededRunsStayInTheTable) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    std::array<int, 3> history{};
    const rules::RandomSource random = seeded(seed);
    std::set<int> drawn;
    // Three draws just fill the history, so it is never cleared within a run and all three must
    // differ.
    for (int i = 0; i < 3; ++i) {
      const int n = drawTimeChallengePuzzle(history, random);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, kPuzzleCount);
      drawn.insert(n);
    }
    EXPECT_EQ(drawn.size(), 3u) << "seed " << seed;
  }
}

TEST(LightningDraw, TwentyInARowNeverRepeatAndTheHistoryEmptiesWhenFull) {
  std::array<int, kPuzzleCount> history{};
  const rules::RandomSource random = seeded(7);
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<int> drawn;
    for (int i = 1; i <= kPuzzleCount; ++i) {
      drawn.insert(drawLightningPuzzle(history, random));
      // Places in use, counted as those that are not 0. It grows by one with each draw and falls
      // from 19 to 0 on the twentieth.
      const int stored = kPuzzleCount - static_cast<int>(std::count(history.begin(), history.end(), 0));
      EXPECT_EQ(stored, i == kPuzzleCount ? 0 : i) << "cycle " << cycle << ", draw " << i;
    }
    EXPECT_EQ(drawn.size(), static_cast<size_t>(kPuzzleCount)) << "cycle " << cycle;
  }
}

TEST(LightningDraw, AfterTheTwentiethAnyPuzzleMayComeAgain) {
  // Nineteen stored; the twentieth is the one missing, and the next draw may repeat it.
  std::array<int, kPuzzleCount> history{};
  for (int i = 0; i < kPuzzleCount - 1; ++i) history[i] = i + 1;
  // 0 gives 1 and 5 gives 6, both stored already; 19 gives 20, the one still free.
  EXPECT_EQ(drawLightningPuzzle(history, sequence({0, 5, 19})), 20);
  EXPECT_EQ(history, (std::array<int, kPuzzleCount>{}));
  EXPECT_EQ(drawLightningPuzzle(history, sequence({19})), 20);
  EXPECT_EQ(history[0], 20);
}

TEST(LightningDraw, ARepeatingSourceCannotHangTheDraw) {
  std::array<int, kPuzzleCount> history{};
  history[0] = 1;
  // This source offers puzzle 1 for ever, and 1 is taken. The draw has to stop asking and settle
  // on a free number by itself, here 2.
  EXPECT_EQ(drawLightningPuzzle(history, [] { return 0u; }), 2);
  EXPECT_EQ(history[1], 2);
}
