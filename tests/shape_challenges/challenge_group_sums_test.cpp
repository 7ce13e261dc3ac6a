/*
 * Checks groupSums against a second statement of how each stage's slots and fixed numbers add up.
 * formulaOf picks one of five formulas by stage number, and the first test applies it to the
 * numbers of every complete board. The second test uses no formula: it compares with literal sums
 * and also expects checkAnswer to accept those boards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shape_board/boards.h"
#include "shape_board/group_sums.h"

using namespace shape_rules;
using shape_test::boardShowing;
using shape_test::forEveryCompleteBoard;
using shape_test::numbersShown;

namespace {

// The challenges' own statement of the group sums: s are the numbers in slots 1..n, F the stage's fixed
// numbers, T its target.
using Sums = std::vector<int>;
using Formula = std::function<Sums(const std::vector<int>& s, const std::vector<int>& F, int T)>;

// Group 4 is made of two tiles and no fixed number. On stage 1 the slots 3, 4, 6, 5, 5 with the
// fixed 7, 6, 4 give 10 four times, the last as 5 + 5.
Sums leaf(const std::vector<int>& s, const std::vector<int>& F, int) {
  return {s[0] + F[0], s[1] + F[1], s[2] + F[2], s[3] + s[4]};
}
// The fixed number counts in both group 2 and group 3. Stage 2 with 8, 2, 3, 5 and the fixed 5
// gives 8 + 2, 2 + 3 + 5 and 5 + 5.
Sums chain(const std::vector<int>& s, const std::vector<int>& F, int) {
  return {s[0] + s[1], s[1] + s[2] + F[0], s[3] + F[0]};
}
// Unlike in chain, group 3 takes slot 3 instead of the fixed number, so slots 2 and 3 each count
// in two sums.
Sums closedChain(const std::vector<int>& s, const std::vector<int>& F, int) {
  return {s[0] + s[1], s[1] + s[2] + F[0], s[2] + s[3]};
}
// The fixed numbers are not in group order: F[0] belongs to group 2 and F[1] to group 1. The
// fourth sum can meet the target while groups 2 and 3 miss it: 35, 15, 20 on stage 5 gives 55 and
// 65, and 55 + 65 - 60 is still 60.
Sums hexagonCentreOfTwoAndThree(const std::vector<int>& s, const std::vector<int>& F, int T) {
  const int g2 = s[1] + F[0], g3 = s[2] + F[2];
  return {s[0] + F[1], g2, g3, g2 + g3 - T};
}
Sums hexagonCentreOfOneAndTwo(const std::vector<int>& s, const std::vector<int>& F, int) {
  return {s[0] + F[0], s[1] + F[1], s[2] + F[2], s[0] + s[1] + F[2]};
}

Formula formulaOf(int stage) {
  switch (stage) {
    case 1:
    case 7: return leaf;
    case 2:
    case 8:
    case 3:
    case 9:
    case 14: return chain;
    case 4:
    case 10:
    case 13: return closedChain;
    case 5:
    case 11: return hexagonCentreOfTwoAndThree;
    default: return hexagonCentreOfOneAndTwo;  // 6, 12
  }
}

}  // namespace

// Every board the tick button can judge (all slots filled, in every order) adds up as the challenges state
// it, on all fourteen stages.
TEST(ChallengeGroupSums, EveryCompleteBoardOfEveryStageAddsUpAsStated) {
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& stage = *findStage(number);
    const Formula formula = formulaOf(number);
    int boards = 0;
    forEveryCompleteBoard(stage, [&](const tile_drop::Occupancy& board) {
      ++boards;
      const std::vector<int> shown = numbersShown(stage, board);
      EXPECT_EQ(groupSums(stage, board), formula(shown, stage.fixedNumbers, stage.target))
          << "stage " << number << " board " << ::testing::PrintToString(shown);
    });
    // Without the count, a stage that yields no board would pass with nothing compared.
    EXPECT_GT(boards, 0) << "stage " << number;
  }
}

TEST(ChallengeGroupSums, TheWorkedBoards) {
  struct Case {
    int stage;
    std::vector<int> slots;
    std::vector<int> sums;
  } cases[] = {
      {2, {8, 2, 3, 5}, {10, 10, 10}},        {5, {35, 20, 15}, {60, 60, 60, 60}},  // the centre as 60 + 60 - 60
      {1, {3, 4, 6, 5, 5}, {10, 10, 10, 10}}, {6, {5, 15, 20}, {40, 40, 40, 40}},
      {4, {20, 30, 10, 40}, {50, 50, 50}},    {3, {14, 6, 2, 8}, {20, 20, 20}},
      {12, {20, 14, 34}, {55, 55, 55, 55}},   {13, {30, 15, 25, 20}, {45, 45, 45}},
  };
  for (const Case& c : cases) {
    const Stage& stage = *findStage(c.stage);
    const tile_drop::Occupancy board = boardShowing(stage, c.slots);
    EXPECT_EQ(groupSums(stage, board), c.sums) << "stage " << c.stage;
    EXPECT_TRUE(checkAnswer(stage, board).right) << "stage " << c.stage;
  }
}
