/*
 * Checks the fixed table of stages for consistency: which numbers exist, the shape of each layout,
 * and whether targets, tiles, fixed numbers, groups and solutions fit together. The solution and
 * hexagon tests do not trust the listed data alone but run boards through checkAnswer and
 * groupSums. Later tests dereference findStage without a check, relying on the numbers 1 to 14
 * being present, which the first test establishes.
 */
#include "shape_board/stage_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "boards.h"
#include "shape_board/group_sums.h"

using namespace shape_rules;
using shape_test::forEveryCompleteBoard;
using shape_test::numbersShown;
using tile_drop::Occupancy;

TEST(StageTable, NumbersOutsideOneToFourteenHaveNoStage) {
  for (int number : {INT_MIN, -1, 0, 15, 99, INT_MAX}) EXPECT_EQ(findStage(number), nullptr) << number;
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage* stage = findStage(number);
    ASSERT_NE(stage, nullptr) << number;
    EXPECT_EQ(stage->number, number);
  }
}

TEST(StageTable, EveryStageHasTheLayoutAndFormOfTheText) {
  struct Row {
    Layout layout;
    int form;
    std::vector<int> stages;
  };
  // The rows together name each stage from 1 to 14 once, so a stage added to the table needs an
  // entry here as well.
  const std::vector<Row> rows = {
      {Layout::Leaf, 1, {1, 7}},
      {Layout::CircleChain, 1, {2, 8}},
      {Layout::CircleChain, 2, {4, 10, 13}},
      {Layout::RectangleChain, 1, {3, 9, 14}},
      {Layout::Hexagon, 1, {5, 11}},
      {Layout::Hexagon, 2, {6, 12}},
  };
  for (const Row& row : rows) {
    for (int number : row.stages) {
      const Stage& stage = *findStage(number);
      EXPECT_EQ(stage.layout, row.layout) << number;
      EXPECT_EQ(stage.form, row.form) << number;
    }
  }
}

TEST(StageTable, SlotFixedNumberAndGroupCountsFollowTheLayout) {
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& stage = *findStage(number);
    switch (stage.layout) {
      case Layout::Leaf:
        EXPECT_EQ(stage.slotCount(), 5);
        EXPECT_EQ(stage.fixedNumbers.size(), 3u);
        EXPECT_EQ(stage.groups.size(), 4u);
        break;
      case Layout::CircleChain:
      case Layout::RectangleChain:
        EXPECT_EQ(stage.slotCount(), 4);
        EXPECT_EQ(stage.fixedNumbers.size(), 1u);
        EXPECT_EQ(stage.groups.size(), 3u);
        break;
      case Layout::Hexagon:
        EXPECT_EQ(stage.slotCount(), 3);
        EXPECT_EQ(stage.fixedNumbers.size(), 3u);
        EXPECT_EQ(stage.groups.size(), 4u);
        break;
    }
  }
}

// The strongest check of the table: trying every order of a stage's tiles finds exactly the listed
// solutions, so targets, tiles, fixed numbers, groups and solutions all agree with each other.
TEST(StageTable, TheRightBoardsAreExactlyTheListedSolutions) {
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& stage = *findStage(number);
    // Boards are compared by the numbers they show, so two tile orders that show the same numbers
    // count as one solution.
    std::set<std::vector<int>> right;
    forEveryCompleteBoard(stage, [&](const Occupancy& board) {
      if (checkAnswer(stage, board).right) right.insert(numbersShown(stage, board));
    });
    const std::set<std::vector<int>> listed(stage.solutions.begin(), stage.solutions.end());
    EXPECT_EQ(right, listed) << "stage " << number;
    // The set drops duplicates, so a smaller size than the stage's own list means that a solution
    // is listed twice.
    EXPECT_EQ(listed.size(), stage.solutions.size()) << "stage " << number << " lists a solution twice";
  }
}

TEST(StageTable, EverySolutionUsesEachTileOnce) {
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& stage = *findStage(number);
    std::vector<int> tiles = stage.tiles;
    std::sort(tiles.begin(), tiles.end());
    // Taken by value because sorting would otherwise have to reorder the table's solution, where
    // position means slot.
    for (std::vector<int> solution : stage.solutions) {
      std::sort(solution.begin(), solution.end());
      EXPECT_EQ(solution, tiles) << "stage " << number;
    }
  }
}

// Ties the fourth sum to two others: in form 1, if g[1] and g[2] both equal the target, then g[3]
// = target + target - target, the target again. Form 2 does the same with g[0] and g[1]. The fixed
// numbers must satisfy the matching equation for this to hold.
TEST(StageTable, HexagonCentreGroupFollowsTheOuterGroupsOnEveryBoard) {
  for (int number : {5, 6, 11, 12}) {
    const Stage& stage = *findStage(number);
    const int f1 = stage.fixedNumber(1), f2 = stage.fixedNumber(2), f3 = stage.fixedNumber(3);
    if (stage.form == 1) {
      EXPECT_EQ(f1 + f3, stage.target + f2) << number;
    } else {
      EXPECT_EQ(f1 + f2, stage.target + f3) << number;
    }
    // Every board, partial ones included: slots hold any subset of the tiles in any order.
    for (int mask = 0; mask < 8; ++mask) {
      forEveryCompleteBoard(stage, [&](const Occupancy& full) {
        Occupancy board = full;
        for (int slot = 1; slot <= 3; ++slot) {
          // The tile is looked up in the full board, which stays unchanged while the copy is being
          // emptied.
          if (!(mask & (1 << (slot - 1)))) board.place(*full.tileIn(slot), std::nullopt);
        }
        const std::vector<int> g = groupSums(stage, board);
        const int derived = stage.form == 1 ? g[1] + g[2] - stage.target : g[0] + g[1] - stage.target;
        EXPECT_EQ(g[3], derived) << "stage " << number;
      });
    }
  }
}

TEST(StageTable, NumbersOutsideTheStageReadAsZero) {
  // Stage 2 has four tiles and one fixed number. Both lookups count from 1, so 4 is the last tile,
  // while 0 and 5 fall outside and read as zero.
  const Stage& chain = *findStage(2);
  EXPECT_EQ(chain.tileNumber(4), 8);
  EXPECT_EQ(chain.tileNumber(5), 0);
  EXPECT_EQ(chain.tileNumber(0), 0);
  EXPECT_EQ(chain.fixedNumber(1), 5);
  EXPECT_EQ(chain.fixedNumber(2), 0);
}
