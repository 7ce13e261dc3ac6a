#include "shape_board/hint_choice.h"

#include <gtest/gtest.h>

#include <sstream>

#include "boards.h"
#include "shape_board/group_sums.h"

using namespace shape_rules;
using shape_test::boardShowing;
using tile_drop::Occupancy;

namespace {

// The numbers a bubble shows: "a + b = c" or a single number.
std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> out;
  std::istringstream in(text);
  for (std::string w; in >> w;)
    if (w != "+" && w != "=") out.push_back(std::stoi(w));
  return out;
}

bool groupCanHold(const Stage& stage, const Group& group, int number) {
  for (int f : group.fixedNumbers)
    if (stage.fixedNumber(f) == number) return true;
  for (const auto& solution : stage.solutions)
    for (int slot : group.slots)
      if (solution[slot - 1] == number) return true;
  return false;
}

}  // namespace

// The table is data, so check what it must satisfy rather than restate it: every equation adds up to the
// target, and a short form's number is a fixed number or a solution's tile of its own group.
TEST(HintTable, EveryBubbleIsTrueOfItsStage) {
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& stage = *findStage(number);
    for (int group = 1; group <= 3; ++group) {
      auto hint = hintFor(number, group);
      ASSERT_TRUE(hint) << "stage " << number << " G" << group;
      std::vector<int> n = numbersIn(hint->text);
      if (hint->form == HintForm::Short) {
        ASSERT_EQ(n.size(), 1u);
        EXPECT_TRUE(groupCanHold(stage, stage.groups[group - 1], n[0])) << "stage " << number << " G" << group;
      } else {
        int sum = 0;
        for (size_t i = 0; i + 1 < n.size(); ++i) sum += n[i];
        EXPECT_EQ(sum, stage.target) << hint->text;
        EXPECT_EQ(n.back(), stage.target) << hint->text;
      }
    }
  }
  EXPECT_FALSE(hintFor(0, 1));
  EXPECT_FALSE(hintFor(15, 1));
  EXPECT_FALSE(hintFor(1, 4));
}

TEST(HintChoice, TheBubbleOfTheWrongGroup) {
  struct Case {
    int stage;
    std::vector<int> slots;
    int group;
    HintForm form;
    float x, y;
    std::string text;
  } cases[] = {
      // G1 and G2 wrong: the first wrong one.
      {2, {3, 8, 2, 5}, 1, HintForm::Short, 227, 665, "8"},
      // A sum below the target counts like one above it.
      {1, {0, 4, 6, 5, 5}, 1, HintForm::Short, 274, 382, "7"},
      {12, {20, 0, 34}, 2, HintForm::Short, 696, 616, "41"},
      {12, {20, 14, 0}, 3, HintForm::Short, 858, 236, "21"},
      // Second circle chain form: each wrong group in turn, the last stays.
      {13, {15, 20, 30, 25}, 3, HintForm::NarrowEquation, 870, 580, "25 + 20 = 45"},
      // ... and G1 repeats G2's equation.
      {10, {0, 5, 15, 35}, 1, HintForm::Equation, 226, 650, "5 + 30 + 15 = 50"},
  };
  for (const Case& c : cases) {
    const Stage& stage = *findStage(c.stage);
    auto hint = chooseHint(stage, boardShowing(stage, c.slots));
    ASSERT_TRUE(hint) << "stage " << c.stage;
    EXPECT_EQ(hint->group, c.group) << "stage " << c.stage;
    EXPECT_EQ(hint->form, c.form) << "stage " << c.stage;
    EXPECT_FLOAT_EQ(hint->position.x, c.x) << "stage " << c.stage;
    EXPECT_FLOAT_EQ(hint->position.y, c.y) << "stage " << c.stage;
    EXPECT_EQ(hint->text, c.text) << "stage " << c.stage;
  }
}

TEST(HintChoice, NoBubbleWhenG1ToG3AreRight) {
  const Stage& stage = *findStage(1);
  Occupancy board = boardShowing(stage, {3, 4, 6, 0, 0});  // only the square G4 misses
  ASSERT_FALSE(checkAnswer(stage, board).right);
  EXPECT_FALSE(chooseHint(stage, board));
  for (int number = 1; number <= kStageCount; ++number) {
    const Stage& s = *findStage(number);
    for (const auto& solution : s.solutions) EXPECT_FALSE(chooseHint(s, boardShowing(s, solution))) << number;
  }
}

TEST(HintChoice, TargetLabel) { EXPECT_EQ(targetLabelText(90), "= 90"); }
