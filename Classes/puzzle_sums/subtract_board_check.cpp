/*
 * Judges a filled board, serves one hint after a wrong check and shows the solved board's display.
 * A press runs from Right_Action through Check_Level_Complete to the shell's rightCheck or
 * wrongCheck. The rules see the shell's occupancy record only through slotOfCell, and Hint_Action
 * writes its change back to that record.
 */
#include <vector>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/run_state.h"
#include "puzzle_sums/answer_check.h"
#include "puzzle_sums/subtract_board.h"

using namespace eng;
using subtract_rules::kCells;

namespace {

constexpr double kHintMove = 0.2;
constexpr float kHopStep = 0.3f;
constexpr Vec2 kSlide{-60, 0};

}  // namespace

// Nodes count from 1 and cells from 0, so both ends shift by one: for cell 4 it looks up tile 5,
// and if that lies in slot 8 the answer is 7.
std::optional<int> SubtractBoard::slotOfCell(int cell) const {
  const std::optional<int> slot = occupancy().slotOf(cell + 1);
  if (!slot) return std::nullopt;
  return *slot - 1;
}

// False without a puzzle, so the tick stays off and Check_Level_Complete is not reached with a
// null puzzle_.
bool SubtractBoard::allPlaced() const {
  return puzzle_ && subtract_rules::allPlaced(*puzzle_, [this](int cell) { return slotOfCell(cell); });
}

void SubtractBoard::Check_All_Number_Placed() {
  if (allPlaced()) tickOn();
}

void SubtractBoard::Right_Action() {
  // A closed board, or one a drop has left incomplete, takes no check.
  if (isClosed() || !allPlaced()) return;
  director().audio().playEffect("button.mp3");
  // An action still running on the button could scale it up again after it is set to 0.
  tickButton()->stopAllActions();
  tickButton()->setScale(0);
  Check_Level_Complete();
}

void SubtractBoard::Check_Level_Complete() {
  const std::vector<int> wrong = subtract_rules::wrongTiles(*puzzle_, [this](int cell) { return slotOfCell(cell); });
  for (int k : wrong) {
    Sprite* mark = marks_[k];
    mark->setVisible(true);
    mark->stopAllActions();
    mark->runAction(
        sequence({scaleTo(0.05, 1.1f), scaleTo(0.05, 1.0f), scaleTo(0.05, 1.1f), easeBounceOut(scaleTo(0.1, 1.0f))}));
  }
  log(LogLevel::Debug, "Dorudu Redi puzzle %d checked: %zu wrong", puzzle_->number, wrong.size());
  if (wrong.empty()) {
    rightCheck();
  } else {
    wrongCheck();
  }
}

void SubtractBoard::Hint_Check() {
  RunState run;
  // The request waits while a tile is held: the tile it sends home may be the one under the finger.
  if (isDragging() || !run.hintRequested()) return;
  // Clearing the request and ending the poll gives one hint for each wrong check; the next one
  // needs startHintPoll again.
  run.setHintRequested(false);
  unschedule(&SubtractBoard::Hint_Check);
  Hint_Action();
}

void SubtractBoard::Hint_Action() {
  if (!puzzle_) return;
  const std::optional<int> cell = subtract_rules::hintTile(*puzzle_, [this](int k) { return slotOfCell(k); });
  if (!cell) return;
  marks_[*cell]->setVisible(false);
  numberTile(*cell + 1)->stopAllActions();
  numberTile(*cell + 1)->runAction(moveTo(kHintMove, homes_[*cell]));
  // The shell takes a whole record, so a copy is changed and handed back. The slot reads as free
  // at once, while the tile still travels for 0.2 s.
  tile_drop::Occupancy sentHome = occupancy();
  sentHome.place(*cell + 1, std::nullopt);
  setOccupancy(sentHome);
}

// Spreads the hops so that they don't run in step: a draw of 0 gives 0.05 s, a middle one about
// 0.125 s, the highest about 0.2 s.
float SubtractBoard::hopDelay() const {
  return static_cast<float>(0.05 +
                            0.15 * static_cast<double>(static_cast<float>(director().random().next())) / 4294967295.0);
}

void SubtractBoard::Celebrate() {
  for (int i = 0; i < kCells; ++i) {
    Sprite* tile = numberTile(i + 1);
    // A tile still moving into its slot hops there.
    if (const std::optional<int> slot = slotOfCell(i)) {
      // Without this an animated drop would go on moving the tile during its hop.
      tile->stopAllActions();
      tile->setScale(POSSCALE);
      tile->setPosition(slotPosition(*slot + 1));
    }
    JellyEffects::Jumping_Circle(tile, kHopStep, hopDelay());
    JellyEffects::Jumping_Circle(cells_[i], kHopStep, hopDelay());
    dropSlot(i + 1)->setVisible(false);
  }
  if (mode_.slidesAway) {
    const Vec2 to = playArea_->position() + Vec2{kSlide.x * POSX, kSlide.y};
    playArea_->runAction(sequence({delay(1.0), easeBackOut(moveTo(0.5, to))}));
  }
}
