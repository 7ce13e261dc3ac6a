/*
 * Judges filled boards against the learning puzzles, first by trying every arrangement and then by
 * single boards picked for each outcome. A board starts as tile numbers per box, is turned into
 * the numbers shown, and then gets a check case, which in turn decides the panels and the hint
 * line to show.
 */
#include "path_sums/path_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "path_sums/learning_puzzles.h"

using namespace path_rules;

namespace {

// Every full board: the free boxes take the tray tiles in every order.
std::vector<BoxTiles> everyFullBoard(const PathPuzzle& p) {
  // Free boxes hold 0 and a given box doesn't, which is how the fill below tells them apart.
  const BoxTiles start = startingBoxes(p);
  std::vector<int> tiles;
  // next_permutation reaches every order only from ascending input: three tiles give 6 boards,
  // four give 24.
  for (int k = 1; k <= p.tileCount; ++k) tiles.push_back(k);
  std::vector<BoxTiles> boards;
  do {
    BoxTiles board = start;
    size_t next = 0;
    for (int& box : board) {
      if (box == 0) box = tiles[next++];
    }
    boards.push_back(board);
  } while (std::next_permutation(tiles.begin(), tiles.end()));
  return boards;
}

// The pointer is dereferenced unchecked, so n must be a level that has a puzzle.
const PathPuzzle& level(int n) { return *learningPuzzle(n); }

}  // namespace

TEST(PathCheck, AnyFullBoardThatMeetsTheSumsIsRightAndNoOther) {
  for (int n = 1; n <= kLearningLevels; ++n) {
    int right = 0;
    for (const BoxTiles& board : everyFullBoard(level(n))) {
      const BoxNumbers numbers = boxNumbers(level(n), board);
      const bool meets = meetsEverySum(level(n), numbers);
      // Comparing the two answers tests both directions. It holds on the two-row board too, where
      // only row 1 is judged: once 20 + 30 = 50 is right, the tiles left over make up row 2.
      EXPECT_EQ(checkBoard(level(n), numbers) == CheckCase::Right, meets) << "level " << n;
      right += meets;
    }
    EXPECT_GE(right, 1) << "level " << n;
  }
}

TEST(PathCheck, ArrangementsOtherThanTheListedSolution) {
  // Level 1: the two rows' tiles in either order; level 2 has two tiles showing 30.
  EXPECT_EQ(checkBoard(level(1), {30, 20, 15, 55}), CheckCase::Right);
  // Tiles 2 and 3 both show 30, so either may go under the given 40: 40 + 10 = 50 and 40 + 30 = 70
  // still hold.
  EXPECT_EQ(checkBoard(level(2), boxNumbers(level(2), {4, 1, 3, 2})), CheckCase::Right);
}

TEST(PathCheck, CasesOfTheTwoBoards) {
  struct Case {
    int level;
    BoxNumbers numbers;
    CheckCase expected;
  };
  // On level 3, 30, 20, 35 gives row 1 = 50 instead of 55 but column 1 = 65, so only the row is
  // wrong; 20, 35, 30 gives 55 and 50, so only the column is.
  const Case cases[] = {
      {1, {20, 30, 55, 15}, CheckCase::Right},
      {1, {20, 55, 30, 15}, CheckCase::WrongRows},
      // Only row 1 is tested on the two-row board.
      {1, {20, 30, 15, 15}, CheckCase::Right},
      // Level 3: t 35, 20, 30, b4 given 45; s 55, 75, 65, 65.
      {3, {35, 20, 30, 45}, CheckCase::Right},
      {3, {20, 30, 35, 45}, CheckCase::BothWrong},
      {3, {30, 20, 35, 45}, CheckCase::RowWrong},
      {3, {20, 35, 30, 45}, CheckCase::ColumnWrong},
  };
  for (const Case& c : cases) EXPECT_EQ(checkBoard(level(c.level), c.numbers), c.expected) << "level " << c.level;
}

TEST(PathCheck, OtherPatternsAreNotJudged) {
  // The numbers used solve level 1, so the pattern alone accounts for the refusal.
  PathPuzzle odd = level(1);
  for (int pattern : {0, 3, -1}) {
    odd.pattern = pattern;
    EXPECT_EQ(checkBoard(odd, {20, 30, 55, 15}), CheckCase::NoBoard) << pattern;
  }
}

TEST(PathCheck, WhatEachWrongCaseShows) {
  EXPECT_EQ(wrongShow(CheckCase::WrongRows).panels, (std::vector<int>{1, 2}));
  EXPECT_EQ(wrongShow(CheckCase::WrongRows).hint, HintLine::Row1);
  EXPECT_EQ(wrongShow(CheckCase::BothWrong).panels, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(wrongShow(CheckCase::BothWrong).hint, HintLine::Row1);
  EXPECT_EQ(wrongShow(CheckCase::RowWrong).panels, (std::vector<int>{1, 2}));
  EXPECT_EQ(wrongShow(CheckCase::RowWrong).hint, HintLine::Row1);
  EXPECT_EQ(wrongShow(CheckCase::ColumnWrong).panels, (std::vector<int>{3, 4}));
  EXPECT_EQ(wrongShow(CheckCase::ColumnWrong).hint, HintLine::Column1);
  EXPECT_TRUE(wrongShow(CheckCase::Right).panels.empty());
  EXPECT_TRUE(wrongShow(CheckCase::NoBoard).panels.empty());
}

TEST(PathCheck, LineSumsAreTheRowsThenTheColumns) {
  // The inputs make four different sums, so a swapped order would show: 1 + 2, 10 + 20, 1 + 10, 2
  // + 20.
  EXPECT_EQ(lineSums({1, 2, 10, 20}), (std::array<int, 4>{3, 30, 11, 22}));
  EXPECT_EQ(lineSums({0, 0, 0, 45}), (std::array<int, 4>{0, 45, 0, 45}));
}
