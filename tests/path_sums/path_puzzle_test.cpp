/*
 * Checks the six learning boards against their listed solutions and expected layouts. Each board
 * is fetched by level, its solution tiles are turned into the numbers of b1..b4, and those numbers
 * are compared with the list and tested against the sums. The later tests cover the edges: levels
 * with no board, the locked given box, and tile, sum or box indexes outside the board.
 */
#include "path_sums/path_puzzle.h"

#include <gtest/gtest.h>

#include "path_sums/learning_puzzles.h"

using namespace path_rules;

namespace {

// The solutions as the learning table lists them: the numbers in b1..b4.
const BoxNumbers kLearningSolutions[kLearningLevels] = {
    {20, 30, 55, 15}, {40, 10, 30, 30}, {35, 20, 30, 45}, {60, 40, 150, 50}, {400, 200, 450, 50}, {250, 450, 150, 400},
};

}  // namespace

TEST(LearningPuzzles, EachLevelIsSolvedByItsListedSolution) {
  for (int level = 1; level <= kLearningLevels; ++level) {
    const PathPuzzle* puzzle = learningPuzzle(level);
    ASSERT_NE(puzzle, nullptr) << level;
    // A solution names a tile for each box, and boxNumbers turns tiles into the numbers they show.
    // Checking the sums as well catches a table that agrees with the list but no longer adds up.
    const BoxNumbers solved = boxNumbers(*puzzle, solutionTiles(*puzzle));
    EXPECT_EQ(solved, kLearningSolutions[level - 1]) << level;
    EXPECT_TRUE(meetsEverySum(*puzzle, solved)) << level;
  }
}

TEST(LearningPuzzles, BoardsOfTheTable) {
  struct Row {
    int pattern;
    int tiles;
    int given;
    float tileScale;
    float sumScale;
  };
  const Row rows[kLearningLevels] = {
      {kTwoRows, 4, 0, 0.6f, 0.8f}, {kGrid, 3, 1, 0.6f, 0.8f},    {kGrid, 3, 4, 0.6f, 0.8f},
      {kGrid, 3, 4, 0.5f, 0.6f},    {kTwoRows, 4, 0, 0.5f, 0.6f}, {kGrid, 3, 1, 0.5f, 0.6f},
  };
  for (int level = 1; level <= kLearningLevels; ++level) {
    const PathPuzzle& p = *learningPuzzle(level);
    const Row& row = rows[level - 1];
    EXPECT_EQ(p.pattern, row.pattern) << level;
    EXPECT_EQ(p.tileCount, row.tiles) << level;
    EXPECT_EQ(p.givenBox, row.given) << level;
    EXPECT_FLOAT_EQ(p.tileLabelScale, row.tileScale) << level;
    EXPECT_FLOAT_EQ(p.sumLabelScale, row.sumScale) << level;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(p.sum(k) % 5, 0) << level;
      EXPECT_EQ(p.tileNumber(k) % 5, 0) << level;
    }
    // A board that is not a grid has row sums only, so its third and fourth sums add nothing.
    if (!p.isGrid()) {
      EXPECT_EQ(p.sum(3) + p.sum(4), 0) << level;
    }
  }
}

TEST(LearningPuzzles, NoBoardOutsideTheSixLevels) {
  for (int level : {0, -1, 7, 100}) EXPECT_EQ(learningPuzzle(level), nullptr) << level;
}

// In level 3 tile 4 shows 45, so the start reads 0, 0, 0, 45 before a tile is moved. Boxes 0 and 5
// do not exist and count as not locked.
TEST(PathPuzzle, GivenBoxHoldsTileFourFromTheStartAndIsLocked) {
  const PathPuzzle& level3 = *learningPuzzle(3);  // b4 given
  EXPECT_EQ(startingBoxes(level3), (BoxTiles{0, 0, 0, 4}));
  EXPECT_EQ(boxNumbers(level3, startingBoxes(level3)), (BoxNumbers{0, 0, 0, 45}));
  EXPECT_TRUE(level3.isLocked(4));
  for (int box : {0, 1, 2, 3, 5}) EXPECT_FALSE(level3.isLocked(box)) << box;

  const PathPuzzle& level1 = *learningPuzzle(1);  // no given box
  EXPECT_EQ(startingBoxes(level1), (BoxTiles{0, 0, 0, 0}));
  for (int box = 0; box <= 5; ++box) EXPECT_FALSE(level1.isLocked(box)) << box;
}

TEST(PathPuzzle, NumbersOutsideTheBoardReadZero) {
  const PathPuzzle& p = *learningPuzzle(1);
  EXPECT_EQ(p.tileNumber(0), 0);
  EXPECT_EQ(p.tileNumber(5), 0);
  EXPECT_EQ(p.sum(-1), 0);
  // Tile indexes 0, 9 and -1 give 0, while tile 2 of level 1 shows 30, so a bad index in one box
  // leaves the others readable.
  EXPECT_EQ(boxNumbers(p, {0, 9, -1, 2}), (BoxNumbers{0, 0, 0, 30}));
}
