/*
 * Judges a full board and plays the outcome. The tick stores the judged case in check_ and hands
 * over to the shell, which calls back the matching show step. A wrong check fills and pops the sum
 * panels and prepares the hint, which opens at once or waits for a per-frame poll of the run
 * state; a right one runs lines, hops and slide, then sets the stars.
 */
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/design_units.h"
#include "frame/jelly_effects.h"
#include "frame/left_panel.h"
#include "frame/off_screen.h"
#include "frame/run_state.h"
#include "path_sums/hint_equation.h"
#include "path_sums/path_board.h"

using namespace eng;
using namespace path_board;
using namespace design_units;
using path_rules::CheckCase;

namespace {

// Stopping earlier actions first keeps a movement still under way from fighting this one over the
// scale.
void popTo(Node* node, float scale) {
  node->stopAllActions();
  node->runAction(easeBackOut(scaleToDesign(0.2, scale, scale)));
}

}  // namespace

void PathBoard::Done_Action() {
  // A solved board takes no second check, and only a full board is judged.
  if (isClosed() || !occupancy().isComplete()) return;
  playButtonSound();
  tickOff();
  // Must be stored before the shell is called, since showWrongCheck reads the case from the
  // member.
  check_ = path_rules::checkBoard(puzzle_, numbersInBoxes());
  log(LogLevel::Debug, "Zuza Viva check: case %d", static_cast<int>(check_));
  if (check_ == CheckCase::NoBoard) return;
  if (check_ == CheckCase::Right) {
    rightCheck();
  } else {
    wrongCheck();
  }
}

void PathBoard::showWrongCheck() {
  const CheckCase check = check_;
  if (panel_) panel_->Wrong_Voice();
  const path_rules::BoxNumbers numbers = numbersInBoxes();
  const path_rules::WrongShow show = path_rules::wrongShow(check);
  const path_rules::HintEquation hint = path_rules::hintEquation(puzzle_, numbers, show.hint, style_.hintRules);
  if (hint.first) hintLabels_[0]->setString(*hint.first);
  if (hint.second) hintLabels_[2]->setString(*hint.second);
  hintLabels_[4]->setString(hint.result);
  const std::array<int, 4> made = path_rules::lineSums(numbers);
  for (int i : show.panels) {
    // The panel shows what the player's numbers make, not the target: 20 and 55 in row 1 show 75
    // beside a sum box of 50.
    sumPanelLabels_[i - 1]->setString(std::to_string(made[i - 1]));
    popTo(sumPanels_[i - 1], 1);
    popTo(crossBadges_[i - 1], 0.6f);
  }
  hintPanel_->setPosition(designPoint(hintPanelAt(show.hint)));
  if (style_.hintAtOnce) {
    openHintPanel();
  } else if (!isClosed()) {
    scheduleEveryTick(&PathBoard::Hint_Check);
    if (panel_) panel_->Hint_On();
  }
}

void PathBoard::Hint_Check() {
  RunState run;
  if (!run.hintRequested()) return;
  // Cleared so that one press of the hint button does not also open the panel after the next wrong
  // check.
  run.setHintRequested(false);
  openHintPanel();
  unschedule(&PathBoard::Hint_Check);
}

void PathBoard::openHintPanel() {
  hintPanel_->stopAllActions();
  hintPanel_->runAction(easeBackOut(scaleToDesign(0.2, 2, 1.5f)));
}

void PathBoard::showRightCheck() {
  tickMenu()->setPosition(off_screen::kFar);
  const int lines = puzzle_.isGrid() ? 4 : 2;
  for (int i = 0; i < lines; ++i) {
    if (blueLines_[i]) blueLines_[i]->runAction(progressTo(1.5, 100));
    sumLabels_[i]->runAction(sequence({delay(1.3), scaleTo(0.2, 0.7f), scaleTo(0.2, puzzle_.sumLabelScale)}));
  }
  for (int k = 1; k <= path_rules::kMaxTiles; ++k) {
    Sprite* tile = numberTile(k);
    // A tile still moving into its box hops there, not where the move left it.
    if (const std::optional<int> box = occupancy().slotOf(k); box && !occupancy().isFixed(k)) {
      // Stopping the move can leave the tile between two sizes and places, so both are set
      // outright before the hop.
      tile->stopAllActions();
      setDesignScale(tile, 1, 1);
      tile->setPosition(boxPosition(*box));
    }
    JellyEffects::Jumping_Circle(tile, 0.3f, static_cast<float>(0.05 + 0.15 * director().random().unit()));
    // Here k counts boxes, not tiles: each of the four loses its shadow, whichever tile lies in
    // it.
    dropSlot(k)->setImage("Path_Stage_1_Blank_Button_Without_Shadow.png");
  }
  if (style_.slideAside) {
    const Vec2 at = boardLayer_->position();
    boardLayer_->runAction(sequence({delay(1.0), easeBackOut(moveTo(0.5, {at.x - 60 * POSX, at.y}))}));
  }
  Count_Start();
}

void PathBoard::Count_Start() {
  // The counters are read at this moment, and a mode without a star rule gets 0 stars.
  stars_ = style_.starRule ? style_.starRule(wrongChecks(), stopwatchMinutes(), stopwatchSeconds()) : 0;
}
