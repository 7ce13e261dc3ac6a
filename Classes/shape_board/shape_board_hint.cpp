/*
 * Answers a pending hint request. Check_Hint_On takes the request out of the run state, Show_Hint
 * asks the hint rules for a hint from the stage and the present occupancy, and showBubble puts its
 * text into one of two bubbles and pops that open. When the rules give no hint, the sound still
 * plays and the badges still collapse, but no bubble opens.
 */
#include "eng/director.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "shape_board/board_units.h"
#include "shape_board/hint_choice.h"
#include "shape_board/shape_board.h"

using namespace eng;
using namespace shape_board;
using shape_rules::HintForm;

namespace {

constexpr float kShortWidth = 2.0f;
constexpr float kEquationWidth = 3.5f;
constexpr float kOpenHeight = 1.5f;

}  // namespace

void ShapeBoard::Check_Hint_On() {
  RunState run;
  if (!run.hintRequested()) return;
  // Cleared before the layout test below, so a request that this board ignores is used up too and
  // does not come back at a later call.
  run.setHintRequested(false);
  if (layout_.hintAtEveryCheck) return;  // a leftover request of another screen
  if (panel_) panel_->Hint_Off();
  Show_Hint();
}

void ShapeBoard::Show_Hint() {
  director().audio().playEffect("tap.mp3");
  collapseBadges();
  if (const std::optional<shape_rules::Hint> hint = shape_rules::chooseHint(stage(), occupancy())) showBubble(*hint);
}

void ShapeBoard::showBubble(const shape_rules::Hint& hint) {
  // The second circle chain form switches the equation bubble between its wide and narrow shapes.
  const bool reshapes = stage().layout == shape_rules::Layout::CircleChain && stage().form == 2;
  Sprite* bubble = equationHint_;
  float width = kEquationWidth;
  switch (hint.form) {
    case HintForm::Short:
      bubble = shortHint_;
      width = kShortWidth;
      hintAddend_->setString(hint.text);
      break;
    case HintForm::Equation:
      equationLabel_->setString(hint.text);
      // The wide and the narrow shape share one sprite and one label, so the wide one must undo
      // the scales a narrow hint left behind. The height starts at 0 and the action at the end
      // opens it to kOpenHeight.
      if (reshapes) {
        setDesignScale(bubble, kEquationWidth, 0);
        setDesignScale(equationLabel_, 0.5f, 1);
      }
      break;
    case HintForm::NarrowEquation:
      width = kShortWidth;
      equationLabel_->setString(hint.text);
      setDesignScale(bubble, kShortWidth, 0);
      setDesignScale(equationLabel_, 0.7f, 1);
      break;
  }
  Vec2 at{hint.position.x, hint.position.y};
  // Without an entry for its group the hint keeps its own position; if a group had two entries,
  // the later one would win.
  for (const HintPlace& moved : layout_.movedHints) {
    if (moved.group == hint.group) at = moved.at;
  }
  bubble->setPosition(designPoint(at));
  bubble->stopAllActions();
  bubble->runAction(easeBackOut(scaleToDesign(0.2, width, kOpenHeight)));
}
