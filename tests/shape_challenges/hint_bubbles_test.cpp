/*
 * Compares hintFor with a written-out table of form, place and text for groups 1 to 3 of all
 * fourteen stages. It calls the rule directly, without running a board, so a failure points at the
 * hint data or its lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "shape_board/hint_choice.h"

using namespace shape_rules;

// The bubble of every group 1..3 of every stage, as the lightning board opens it at a check: its kind, its
// place and its text (a short bubble's text is its X).
TEST(HintBubbles, TheTableOfEveryStageAndGroup) {
  constexpr HintForm S = HintForm::Short, E = HintForm::Equation, N = HintForm::NarrowEquation;
  struct Bubble {
    HintForm form;
    float x, y;
    const char* text;
  };
  // Rows are stages and columns are groups, both counted from 0. On stage 1 the texts 7, 6 and 4
  // are what the tiles 3, 4 and 6 need to reach the target 10. The equation forms spell out the
  // whole sum instead: stage 13's group 3 reads 25 + 20 = 45.
  const Bubble table[14][3] = {
      {{S, 274, 382, "7"}, {S, 670, 382, "6"}, {S, 279, 111, "4"}},
      {{S, 227, 665, "8"}, {E, 512, 100, "2 + 3 + 5 = 10"}, {S, 736, 665, "5"}},
      {{S, 186, 594, "14"}, {E, 362, 190, "2 + 6 + 12 = 20"}, {S, 854, 268, "12"}},
      // Group 1 repeats group 2's equation on stages 4, 10 and 13.
      {{E, 226, 650, "10 + 10 + 30 = 50"}, {E, 473, 105, "10 + 10 + 30 = 50"}, {N, 870, 580, "20 + 30 = 50"}},
      {{S, 196, 600, "25"}, {S, 690, 606, "40"}, {S, 861, 176, "45"}},
      {{S, 210, 598, "35"}, {S, 696, 616, "25"}, {S, 858, 236, "20"}},
      {{S, 274, 382, "9"}, {S, 670, 382, "14"}, {S, 279, 111, "26"}},
      {{S, 227, 665, "30"}, {E, 512, 100, "30 + 10 + 50 = 90"}, {S, 736, 665, "50"}},
      {{S, 186, 594, "15"}, {E, 362, 190, "15 + 5 + 20 = 40"}, {S, 854, 268, "20"}},
      {{E, 226, 650, "5 + 30 + 15 = 50"}, {E, 473, 105, "5 + 30 + 15 = 50"}, {N, 870, 580, "15 + 35 = 50"}},
      {{S, 196, 600, "3"}, {S, 690, 606, "10"}, {S, 861, 176, "13"}},
      {{S, 210, 598, "35"}, {S, 696, 616, "41"}, {S, 858, 236, "21"}},
      {{E, 226, 650, "15 + 5 + 25 = 45"}, {E, 473, 105, "15 + 5 + 25 = 45"}, {N, 870, 580, "25 + 20 = 45"}},
      {{S, 186, 594, "24"}, {E, 362, 190, "4 + 6 + 20 = 30"}, {S, 854, 268, "20"}},
  };
  for (int stage = 1; stage <= 14; ++stage) {
    for (int group = 1; group <= 3; ++group) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " group " + std::to_string(group));
      const Bubble& want = table[stage - 1][group - 1];
      const std::optional<Hint> hint = hintFor(stage, group);
      // Must come before the hint is dereferenced. A failure here ends the whole test, so later
      // stages are then not compared.
      ASSERT_TRUE(hint);
      EXPECT_EQ(hint->group, group);
      EXPECT_EQ(hint->form, want.form);
      EXPECT_FLOAT_EQ(hint->position.x, want.x);
      EXPECT_FLOAT_EQ(hint->position.y, want.y);
      EXPECT_EQ(hint->text, want.text);
    }
    // Holds also for the stages that do have a fourth group sum, such as 1, 5 and 6.
    EXPECT_FALSE(hintFor(stage, 4)) << "group 4 is never hinted";
  }
}
