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

constexpr char kTickOn[] = "button_correct_enabled.png";
constexpr double kHintMove = 0.2;
constexpr float kHopStep = 0.3f;
constexpr Vec2 kSlide{-60, 0};

void setTickImages(MenuItemImage* tick, const char* image) {
  tick->setNormalImage(Sprite::create(image));
  tick->setSelectedImage(Sprite::create(image));
}

}  // namespace

void SubtractBoard::resetTick() {
  tickButton_->stopAllActions();
  tickButton_->setScale(POSSCALE);
  setTickImages(tickButton_, kTickOffImage);
  tickMenu_->setEnabled(false);
  tickButton_->setOpacity(kTickOffOpacity);
}

void SubtractBoard::Check_All_Number_Placed() {
  if (closed_ || !puzzle_ || !subtract_rules::allPlaced(*puzzle_, [this](int k) { return slotOfTile(k); })) return;
  tickButton_->stopAllActions();
  setTickImages(tickButton_, kTickOn);
  tickButton_->setOpacity(255);
  tickButton_->runAction(repeatForever(sequence({scaleTo(0.1, 1.05f * POSSCALE), scaleTo(0.1, POSSCALE)})));
  tickMenu_->setEnabled(true);
}

void SubtractBoard::Right_Action() {
  // A closed board, or one a drop has left incomplete, takes no check.
  if (closed_ || !puzzle_ || !subtract_rules::allPlaced(*puzzle_, [this](int k) { return slotOfTile(k); })) return;
  director().audio().playEffect("button.mp3");
  tickButton_->stopAllActions();
  tickButton_->setScale(0);
  Check_Level_Complete();
}

void SubtractBoard::Check_Level_Complete() {
  const std::vector<int> wrong = subtract_rules::wrongTiles(*puzzle_, [this](int k) { return slotOfTile(k); });
  for (int k : wrong) {
    Sprite* mark = marks_[k];
    mark->setVisible(true);
    mark->stopAllActions();
    mark->runAction(
        sequence({scaleTo(0.05, 1.1f), scaleTo(0.05, 1.0f), scaleTo(0.05, 1.1f), easeBounceOut(scaleTo(0.1, 1.0f))}));
  }
  log(LogLevel::Debug, "Dorudu Redi puzzle %d checked: %zu wrong", puzzle_->number, wrong.size());
  if (wrong.empty()) {
    Right_Check();
  } else {
    Wrong_Check();
  }
}

void SubtractBoard::Hint_Check() {
  RunState run;
  // The request waits while a tile is held: the tile it sends home may be the one under the finger.
  if (follower_.isDragging() || !run.hintRequested()) return;
  run.setHintRequested(false);
  unschedule(&SubtractBoard::Hint_Check);
  Hint_Action();
}

void SubtractBoard::Hint_Action() {
  if (!puzzle_) return;
  const std::optional<int> tile = subtract_rules::hintTile(*puzzle_, [this](int k) { return slotOfTile(k); });
  if (!tile) return;
  marks_[*tile]->setVisible(false);
  tiles_[*tile]->stopAllActions();
  tiles_[*tile]->runAction(moveTo(kHintMove, homes_[*tile]));
  occupancy_.place(*tile + 1, std::nullopt);
}

float SubtractBoard::hopDelay() const {
  return static_cast<float>(0.05 +
                            0.15 * static_cast<double>(static_cast<float>(director().random().next())) / 4294967295.0);
}

void SubtractBoard::Celebrate() {
  for (int i = 0; i < kCells; ++i) {
    // A tile still moving into its slot hops there.
    if (const std::optional<int> slot = slotOfTile(i)) {
      tiles_[i]->stopAllActions();
      tiles_[i]->setScale(POSSCALE);
      tiles_[i]->setPosition(slotPosition(*slot));
    }
    JellyEffects::Jumping_Circle(tiles_[i], kHopStep, hopDelay());
    JellyEffects::Jumping_Circle(cells_[i], kHopStep, hopDelay());
    slots_[i]->setVisible(false);
  }
  if (mode_.slidesAway) {
    const Vec2 to = playArea_->position() + Vec2{kSlide.x * POSX, kSlide.y};
    playArea_->runAction(sequence({delay(1.0), easeBackOut(moveTo(0.5, to))}));
  }
}
