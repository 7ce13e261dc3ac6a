#include "shape_board/group_sums.h"

#include <gtest/gtest.h>

#include "boards.h"

using namespace shape_rules;
using shape_test::boardShowing;
using shape_test::forEveryCompleteBoard;
using tile_drop::Occupancy;

namespace {

struct SumCase {
  int stage;
  std::vector<int> slots;
  std::vector<int> sums;
  std::vector<int> wrong;
};

}  // namespace

// Worked examples, at least one board per layout and form.
TEST(GroupSums, SumsAndCheckFollowEachLayoutsGroups) {
  const std::vector<SumCase> cases = {
      {1, {3, 4, 6, 5, 5}, {10, 10, 10, 10}, {}},
      {1, {6, 3, 4, 5, 5}, {13, 9, 8, 10}, {1, 2, 3}},  // leaf: s1+F1, s2+F2, s3+F3, s4+s5
      {2, {2, 3, 5, 8}, {5, 13, 13}, {1, 2, 3}},        // circle form 1: s1+s2, s2+s3+F1, s4+F1
      {4, {10, 20, 30, 40}, {30, 60, 70}, {1, 2, 3}},   // circle form 2: s1+s2, s2+s3+F1, s3+s4
      {4, {20, 30, 10, 40}, {50, 50, 50}, {}},
      {4, {40, 10, 30, 20}, {50, 50, 50}, {}},
      {3, {2, 6, 8, 14}, {8, 26, 26}, {1, 2, 3}},      // rectangle: as circle form 1
      {5, {20, 35, 15}, {45, 75, 60, 75}, {1, 2, 4}},  // hexagon form 1: s1+F2, s2+F1, s3+F3, s2+s3+F2
      {11, {7, 10, 17}, {10, 20, 30, 30}, {1, 3, 4}},
      {6, {20, 15, 5}, {55, 40, 25, 55}, {1, 3, 4}},  // hexagon form 2: s1+F1, s2+F2, s3+F3, s1+s2+F3
      {14, {24, 6, 10, 4}, {30, 36, 24}, {2, 3}},
  };
  for (const SumCase& c : cases) {
    const Stage& stage = *findStage(c.stage);
    const Occupancy board = boardShowing(stage, c.slots);
    EXPECT_EQ(groupSums(stage, board), c.sums) << "stage " << c.stage;
    const CheckResult check = checkAnswer(stage, board);
    EXPECT_EQ(check.wrongGroups, c.wrong) << "stage " << c.stage;
    EXPECT_EQ(check.right, c.wrong.empty()) << "stage " << c.stage;
  }
}

TEST(GroupSums, SwappingTheTwoFivesOfStageOneKeepsItRight) {
  const Stage& stage = *findStage(1);
  Occupancy board = boardShowing(stage, {3, 4, 6, 5, 5});
  const int fourth = *board.tileIn(4), fifth = *board.tileIn(5);
  ASSERT_TRUE(board.place(fourth, std::nullopt));
  ASSERT_TRUE(board.place(fifth, 4));
  ASSERT_TRUE(board.place(fourth, 5));
  EXPECT_EQ(groupSums(stage, board)[3], 10);
  EXPECT_TRUE(checkAnswer(stage, board).right);
}

TEST(GroupSums, AFreeSlotAddsNothing) {
  const Stage& hexagon = *findStage(5);
  EXPECT_EQ(groupSums(hexagon, Occupancy(3)), (std::vector<int>{25, 40, 45, 25}));
  const Stage& chain = *findStage(2);
  EXPECT_EQ(groupSums(chain, boardShowing(chain, {8, 0, 3, 5})), (std::vector<int>{8, 8, 10}));
}

TEST(GroupSums, AnIncompleteBoardIsNeverRight) {
  // Stage 1 without the tiles of square 4: G1 to G3 are right, G4 is 0.
  const Stage& stage = *findStage(1);
  const Occupancy board = boardShowing(stage, {3, 4, 6, 0, 0});
  EXPECT_FALSE(board.isComplete());
  const CheckResult check = checkAnswer(stage, board);
  EXPECT_FALSE(check.right);
  EXPECT_EQ(check.wrongGroups, std::vector<int>{4});
}

// A board a mode defines for itself, whose second slot belongs to no group: every group is right while the
// slot is free, and still the board is not.
TEST(GroupSums, RightNeedsEverySlotFilledEvenWhenTheGroupsAgree) {
  const Stage custom{99, Layout::Leaf, 1, 5, {5, 3}, {}, {{{1}, {}}}, {{5, 3}}};
  Occupancy board(2);
  ASSERT_TRUE(board.place(1, 1));
  EXPECT_TRUE(checkAnswer(custom, board).wrongGroups.empty());
  EXPECT_FALSE(checkAnswer(custom, board).right);
  ASSERT_TRUE(board.place(2, 2));
  EXPECT_TRUE(checkAnswer(custom, board).right);
}

TEST(GroupSums, EveryWrongBoardNamesExactlyTheGroupsThatMissTheTarget) {
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& stage = *findStage(number);
    forEveryCompleteBoard(stage, [&](const Occupancy& board) {
      const std::vector<int> sums = groupSums(stage, board);
      std::vector<int> missing;
      for (size_t k = 0; k < sums.size(); ++k) {
        if (sums[k] != stage.target) missing.push_back(static_cast<int>(k) + 1);
      }
      const CheckResult check = checkAnswer(stage, board);
      EXPECT_EQ(check.wrongGroups, missing) << "stage " << number;
      EXPECT_EQ(check.right, missing.empty()) << "stage " << number;
    });
  }
}

TEST(Drop, SwapOnAChainUpdatesBothGroupsFromTheTilesNowInPlace) {
  const Stage& stage = *findStage(14);
  const Occupancy wrong = shape_test::boardShowing(stage, {24, 6, 10, 4});
  // The 10 in slot 3 and the 4 in slot 4 change places, which solves the board.
  const std::optional<tile_drop::Drop> drop = tile_drop::resolveDrop(wrong, *wrong.tileIn(3), 4);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->kind, tile_drop::DropCase::Swap);
  EXPECT_EQ(groupSums(stage, drop->after), (std::vector<int>{30, 30, 30}));
  EXPECT_TRUE(checkAnswer(stage, drop->after).right);
}
