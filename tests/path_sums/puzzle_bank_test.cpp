/*
 * Checks the bank of 20 puzzles and the 14 play levels built on it. A bank entry is made from a
 * number and a random source: some entries draw their tiles to fit fixed sums, the others are the
 * same every time. The tests run each board through a shared solvability check, then compare
 * boards with the learning levels and with each other, and pin down the range of the random draws.
 */
#include "path_sums/puzzle_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "path_sums/learning_puzzles.h"
#include "support/random_sources.h"

using namespace path_rules;
using test::seeded;

namespace {

// Every sum and tile a multiple of 5, and the board's own solution meets every sum.
void expectSolvable(const PathPuzzle& p, const std::string& what) {
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(p.sum(k) % 5, 0) << what;
    EXPECT_EQ(p.tileNumber(k) % 5, 0) << what;
    EXPECT_GT(p.tileNumber(k), 0) << what;
  }
  EXPECT_TRUE(meetsEverySum(p, boxNumbers(p, solutionTiles(p)))) << what;
  // Three tiles in the tray go with a given box that holds the fourth number; four tiles mean no
  // box is given. Either one without the other is an error.
  EXPECT_EQ(p.tileCount == 3, p.givenBox != 0) << what;
}

// Compares the label scales too, so two boards count as the same only if they also look the same.
bool samePuzzle(const PathPuzzle& a, const PathPuzzle& b) {
  return a.pattern == b.pattern && a.sums == b.sums && a.tiles == b.tiles && a.tileCount == b.tileCount &&
         a.givenBox == b.givenBox && a.tileLabelScale == b.tileLabelScale && a.sumLabelScale == b.sumLabelScale;
}

}  // namespace

TEST(PuzzleBank, FixedEntriesAreSolvableAndScaledByTheirDigits) {
  const std::set<int> twoDigitEntries = {1, 6, 7, 9, 13, 15, 16, 17};
  const std::set<int> random = {1, 2, 7, 8, 13, 15, 19};
  for (int entry = 1; entry <= kBankEntries; ++entry) {
    const std::optional<PathPuzzle> p = bankEntry(entry, seeded(entry));
    ASSERT_TRUE(p) << entry;
    expectSolvable(*p, "entry " + std::to_string(entry));
    EXPECT_EQ(isRandomEntry(entry), random.count(entry) == 1) << entry;
    // Drawing at random and having small numbers are separate traits: entry 1 has both, entry 2 is
    // random with the smaller labels, and entry 6 is fixed with the larger ones.
    const bool small = twoDigitEntries.count(entry) == 1;
    EXPECT_FLOAT_EQ(p->tileLabelScale, small ? 0.6f : 0.5f) << entry;
    EXPECT_FLOAT_EQ(p->sumLabelScale, small ? 0.8f : 0.6f) << entry;
  }
  // Entries 16, 17, 18 and 20 are learning levels 2, 3, 4 and 6.
  const std::pair<int, int> shared[] = {{16, 2}, {17, 3}, {18, 4}, {20, 6}};
  for (const auto& [entry, level] : shared) {
    EXPECT_TRUE(samePuzzle(*bankEntry(entry, seeded(1)), *learningPuzzle(level))) << entry;
  }
  // Entries 3 and 20 share their sums and solution and differ in the given box.
  const PathPuzzle e3 = *bankEntry(3, seeded(1));
  const PathPuzzle e20 = *bankEntry(20, seeded(1));
  EXPECT_EQ(e3.sums, e20.sums);
  EXPECT_EQ(boxNumbers(e3, solutionTiles(e3)), boxNumbers(e20, solutionTiles(e20)));
  EXPECT_EQ(e3.givenBox, 2);
  EXPECT_EQ(e20.givenBox, 1);
  EXPECT_EQ(bankEntry(14, seeded(1))->tiles, (std::array<int, 4>{350, 400, 255, 245}));
}

TEST(PuzzleBank, RandomEntriesDrawMultiplesOfFiveThatMeetTheSums) {
  for (int entry : {1, 2, 7, 8, 13, 15, 19}) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      // Entry numbers stay below 31, so no two pairs of entry and seed share a generator seed.
      const PathPuzzle p = *bankEntry(entry, seeded(seed * 31 + entry));
      const std::string what = "entry " + std::to_string(entry) + " seed " + std::to_string(seed);
      expectSolvable(p, what);
      EXPECT_EQ(p.pattern, kTwoRows) << what;
      EXPECT_EQ(p.tileCount, 4) << what;
      EXPECT_EQ(p.givenBox, 0) << what;
      // The first tile of each row is drawn from 10 up to the row sum less 5, which leaves at
      // least 5 for its partner.
      EXPECT_GE(p.tileNumber(1), 10) << what;
      EXPECT_LE(p.tileNumber(1), p.sum(1) - 5) << what;
      EXPECT_GE(p.tileNumber(3), 10) << what;
      EXPECT_LE(p.tileNumber(3), p.sum(2) - 5) << what;
    }
  }
}

TEST(PuzzleBank, EntrySevenDrawsEveryValueItCan) {
  std::set<int> t1, t3;
  // One source serves all the draws. Seeding inside the loop would give the same board 500 times.
  const rules::RandomSource random = seeded(5);
  for (int i = 0; i < 500; ++i) {
    const PathPuzzle p = *bankEntry(7, random);  // s1 35, s2 65
    t1.insert(p.tileNumber(1));
    t3.insert(p.tileNumber(3));
  }
  // With a sum of 35 the first tile runs from 10 to 30 in steps of 5, five values. With 65 the
  // third tile runs from 10 to 60, eleven values.
  EXPECT_EQ(t1, (std::set<int>{10, 15, 20, 25, 30}));
  EXPECT_EQ(t3.size(), 11u);
  EXPECT_EQ(*t3.begin(), 10);
  EXPECT_EQ(*t3.rbegin(), 60);
}

// Sums of 10 or less leave no value between 10 and the sum less 5, so the draw has an empty range.
// The two parts must still add up to the sum, even when it is 0 or negative.
TEST(PuzzleBank, ASplitNeverDividesByZero) {
  const rules::RandomSource random = seeded(2);
  for (int sum : {10, 5, 0, -5, 11, 15}) {
    const auto [first, second] = drawSplit(sum, random);
    EXPECT_EQ(first + second, sum) << sum;
  }
  // 11 and 15 leave 10 as the only first part, with 1 and 5 as the rest, while 10 is split into
  // equal halves.
  EXPECT_EQ(drawSplit(11, random).first, 10);
  EXPECT_EQ(drawSplit(15, random).first, 10);
  EXPECT_EQ(drawSplit(10, random), std::make_pair(5, 5));
}

TEST(PuzzleBank, NoEntryOutsideTheBank) {
  for (int entry : {0, -1, 21}) EXPECT_FALSE(bankEntry(entry, seeded(1))) << entry;
}

TEST(PlayLevels, TheBankWithFixedNumbersAndALevelFourteenOfItsOwn) {
  // Levels 1, 2, 7, 8 and 13 fix the tiles that the bank draws at random. Level 14 replaces fixed
  // tiles but keeps their totals: 495 + 255 and 350 + 400 are both 750, 410 + 90 and 255 + 245
  // both 500.
  const std::map<int, std::array<int, 4>> ownTiles = {{1, {50, 10, 60, 20}},  {2, {225, 50, 30, 320}},
                                                      {7, {30, 5, 45, 20}},   {8, {270, 180, 310, 290}},
                                                      {13, {25, 30, 80, 15}}, {14, {495, 255, 410, 90}}};
  for (int level = 1; level <= kPlayLevels; ++level) {
    const PathPuzzle* p = playLevel(level);
    ASSERT_NE(p, nullptr) << level;
    expectSolvable(*p, "level " + std::to_string(level));
    PathPuzzle bank = *bankEntry(level, seeded(3));
    EXPECT_EQ(p->sums, bank.sums) << level;
    if (ownTiles.count(level)) {
      EXPECT_EQ(p->tiles, ownTiles.at(level)) << level;
      // Takes over the level's own tiles so that the comparison below still covers pattern, sums,
      // given box and scales.
      bank.tiles = p->tiles;
    }
    EXPECT_TRUE(samePuzzle(*p, bank)) << level;
  }
  EXPECT_EQ(playLevel(9)->tileCount, 4);
  EXPECT_EQ(playLevel(11)->tileCount, 4);
  for (int level : {0, 15, -2}) EXPECT_EQ(playLevel(level), nullptr) << level;
}
