/*
 * Judges a full board when the tick is pressed and shows the outcome. Final_Sum raises the badges,
 * gets the wrong groups from checkAnswer, then either pops those groups' badges or starts the
 * rings and hops, and ends with the mode's rightCheck or wrongCheck. The visuals start before the
 * mode step, so a mode finds them already under way.
 */
#include "eng/director.h"
#include "eng/log.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "shape_board/board_units.h"
#include "shape_board/group_sums.h"
#include "shape_board/shape_board.h"

using namespace eng;
using namespace shape_board;

namespace {

constexpr int kSumBadgeCheckZ = 500;
constexpr int kCrossBadgeCheckZ = 400;
constexpr int kRings = 3;
constexpr int kHoppers = 5;

}  // namespace

void ShapeBoard::Final_Sum() {
  // Only a complete board of a running level is judged.
  if (isClosed() || !occupancy().isComplete()) return;
  director().audio().playEffect("tap.mp3");
  tickButton()->stopAllActions();
  tickButton()->runAction(sequence({scaleTo(0.1, 0.7f * POSSCALE), scaleTo(0.1, POSSCALE)}));
  // Tiles that were dragged stay at z 100, so 400 and 500 put the badges above them, with the sums
  // above the crosses.
  for (int k = 1; k <= kBadgePairs; ++k) {
    if (Sprite* sum = sumBadge(k)) reorderChild(sum, kSumBadgeCheckZ);
    if (Sprite* cross = crossBadge(k)) reorderChild(cross, kCrossBadgeCheckZ);
  }
  if (layout_.hintAtEveryCheck) Show_Hint();
  const shape_rules::CheckResult result = shape_rules::checkAnswer(stage(), occupancy());
  log(LogLevel::Debug, "Shape stage %d checked: %s", stage().number, result.right ? "right" : "wrong");
  if (!result.right) showWrongBadges(result.wrongGroups);
  if (result.right) {
    celebrate();
  } else if (panel_ && !layout_.hintAtEveryCheck) {
    panel_->Hint_On();
  }
  // Blocks a second check of the same placement; a later drop turns the tick on again through
  // tickOnWhenFull.
  tickOff();
  if (result.right) {
    rightCheck();
  } else {
    wrongCheck();
  }
}

void ShapeBoard::popBadge(Node* badge) {
  if (!badge) return;
  badge->stopAllActions();
  badge->runAction(easeBackOut(scaleToDesign(0.2, 1, 1)));
}

void ShapeBoard::showWrongBadges(const std::vector<int>& wrongGroups) {
  for (int group : wrongGroups) {
    popBadge(crossBadge(group));
    // sumBadgeOfGroup holds badge numbers counted from 1, at index group - 1; the cross badge goes
    // by the group number itself.
    popBadge(sumBadge(layout_.sumBadgeOfGroup[group - 1]));
  }
}

void ShapeBoard::celebrate() {
  if (stage().layout == shape_rules::Layout::CircleChain) {
    // The three circles fill with green together.
    for (int k = 1; k <= kRings; ++k) {
      Ref<ProgressTimer> ring = ProgressTimer::create(Sprite::create("Shape_stage1_green_circle.png"));
      if (!ring) continue;
      ring->setType(ProgressTimer::Type::Radial);
      ring->setMidpoint({0.5f, 0.5f});
      ring->setPercentage(1);
      ring->setScale(POSSCALE);
      // A circle chain must have built at least three shapes, as groupShape(k) is null beyond the
      // list.
      ring->setPosition(groupShape(k)->position());
      addChild(ring, 0);
      ring->runAction(progressFromTo(1.0, 1, 100));
      greenRings_.push_back(ring);
    }
  }
  for (int i = 1; i <= kHoppers; ++i) {
    // Numbers above the slot count have no slot, so those pieces skip the reset and hop where they
    // are parked.
    Sprite* tile = numberTile(i);
    // A tile still moving into its slot hops there, not where the move left it.
    if (const std::optional<int> slot = occupancy().slotOf(i)) {
      resetTile(tile);
      tile->setPosition(slotPosition(*slot));
    }
    JellyEffects::Jumping_Circle(tile, 0.3f, 0.2f);
    JellyEffects::Jumping_Circle(dropSlot(i), 0.3f, 0.2f);
  }
}
