#pragma once

#include <optional>
#include <string>

#include "frame/tile_drop.h"
#include "shape_board/design_point.h"
#include "shape_board/stage_table.h"

namespace shape_rules {

enum class HintForm {
  Short,           // "? + n = target"; its text is n
  Equation,        // a whole equation of the group, wide bubble
  NarrowEquation,  // the two-term equation of the second circle chain form's G3
};

struct Hint {
  int group = 0;
  HintForm form = HintForm::Short;
  DesignPoint position;
  std::string text;
};

// The bubble of group 1..3 of a stage, as the board's hint table gives it; nothing outside the table.
std::optional<Hint> hintFor(int stage, int group);

// The bubble the hint button opens: the first of G1..G3 whose sum misses the target; on circle chains of
// form 2 each wrong one opens in turn and the last stays. G4 is never hinted, so a board whose only wrong
// group is G4 gets no bubble.
std::optional<Hint> chooseHint(const Stage& stage, const tile_drop::Occupancy& board);

// The short-form bubble's target label: "= " and the target.
std::string targetLabelText(int target);

}  // namespace shape_rules
