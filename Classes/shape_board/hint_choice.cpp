/*
 * Holds the hint bubbles of the stages and picks the one to show for the current board. The small
 * builders fix the places and forms for a layout, so a table row supplies only the texts.
 * chooseHint() takes the sums from groupSums(), looks for a group that misses the target and
 * fetches its entry through hintFor().
 */
#include "shape_board/hint_choice.h"

#include <array>

#include "shape_board/group_sums.h"

namespace shape_rules {

namespace {

constexpr int kHintedGroups = 3;

Hint shortForm(int group, float x, float y, const char* n) { return {group, HintForm::Short, {x, y}, n}; }
Hint equation(int group, float x, float y, const char* e) { return {group, HintForm::Equation, {x, y}, e}; }
Hint narrow(int group, float x, float y, const char* e) { return {group, HintForm::NarrowEquation, {x, y}, e}; }

using StageHints = std::array<Hint, kHintedGroups>;

StageHints leaf(const char* g1, const char* g2, const char* g3) {
  return {shortForm(1, 274, 382, g1), shortForm(2, 670, 382, g2), shortForm(3, 279, 111, g3)};
}
StageHints circleForm1(const char* g1, const char* g2, const char* g3) {
  return {shortForm(1, 227, 665, g1), equation(2, 512, 100, g2), shortForm(3, 736, 665, g3)};
}
StageHints rectangle(const char* g1, const char* g2, const char* g3) {
  return {shortForm(1, 186, 594, g1), equation(2, 362, 190, g2), shortForm(3, 854, 268, g3)};
}
// G1's bubble repeats G2's equation, as the board has always shown it.
StageHints circleForm2(const char* g2, const char* g3) {
  // Takes two texts for three bubbles, so the table rows of this form have one entry fewer than
  // the others.
  return {equation(1, 226, 650, g2), equation(2, 473, 105, g2), narrow(3, 870, 580, g3)};
}
StageHints hexagonForm1(const char* g1, const char* g2, const char* g3) {
  return {shortForm(1, 196, 600, g1), shortForm(2, 690, 606, g2), shortForm(3, 861, 176, g3)};
}
StageHints hexagonForm2(const char* g1, const char* g2, const char* g3) {
  return {shortForm(1, 210, 598, g1), shortForm(2, 696, 616, g2), shortForm(3, 858, 236, g3)};
}

const std::array<StageHints, kStageCount>& table() {
  // Built on the first call and kept for the whole run, which is why a reference can be returned.
  static const std::array<StageHints, kStageCount> hints = {
      leaf("7", "6", "4"),                               // 1
      circleForm1("8", "2 + 3 + 5 = 10", "5"),           // 2
      rectangle("14", "2 + 6 + 12 = 20", "12"),          // 3
      circleForm2("10 + 10 + 30 = 50", "20 + 30 = 50"),  // 4
      hexagonForm1("25", "40", "45"),                    // 5
      hexagonForm2("35", "25", "20"),                    // 6
      leaf("9", "14", "26"),                             // 7
      circleForm1("30", "30 + 10 + 50 = 90", "50"),      // 8
      rectangle("15", "15 + 5 + 20 = 40", "20"),         // 9
      circleForm2("5 + 30 + 15 = 50", "15 + 35 = 50"),   // 10
      hexagonForm1("3", "10", "13"),                     // 11
      hexagonForm2("35", "41", "21"),                    // 12
      circleForm2("15 + 5 + 25 = 45", "25 + 20 = 45"),   // 13
      rectangle("24", "4 + 6 + 20 = 30", "20"),          // 14
  };
  return hints;
}

bool showsLastWrongGroup(const Stage& stage) { return stage.layout == Layout::CircleChain && stage.form == 2; }

}  // namespace

std::optional<Hint> hintFor(int stage, int group) {
  if (stage < 1 || stage > kStageCount || group < 1 || group > kHintedGroups) return std::nullopt;
  // Stage and group count from 1, the arrays from 0: stage 2, group 2 reads [1][1], "2 + 3 + 5 =
  // 10".
  return table()[stage - 1][group - 1];
}

std::optional<Hint> chooseHint(const Stage& stage, const tile_drop::Occupancy& board) {
  const std::vector<int> sums = groupSums(stage, board);
  std::optional<Hint> chosen;
  // Groups past the third have no hint, so a board where only group 4 is wrong gives an empty
  // result, as does one where all sums match.
  for (int group = 1; group <= kHintedGroups && group <= static_cast<int>(sums.size()); ++group) {
    if (sums[group - 1] == stage.target) continue;
    chosen = hintFor(stage.number, group);
    // With groups 1 and 3 wrong, most stages stop here with group 1's hint; a circle chain of form
    // 2 goes on, and group 3's hint replaces it.
    if (!showsLastWrongGroup(stage)) break;
  }
  return chosen;
}

std::string targetLabelText(int target) { return "= " + std::to_string(target); }

}  // namespace shape_rules
