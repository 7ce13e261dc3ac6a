/*
 * Shows what happens to a tile from the pick to the drop, and updates the sums afterwards.
 * showPick closes the bubbles and badges and turns the tick off, showDrag moves the tile with the
 * finger, and showDrop animates the outcome that the shell hands over as a Drop. Outcomes other
 * than Home then go on to the tick button and the sum labels. The sums are read from the shell's
 * record, so it must already hold the drop when showDrop runs.
 */
#include <string>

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
using tile_drop::DropCase;

namespace {

constexpr float kLift = 50;     // a dragged tile shows this far above the finger
constexpr int kDraggedZ = 100;  // and above the tiles never dragged, also after its drop
constexpr double kHomeSeconds = 0.1;
constexpr double kTouchLock = 0.25;
constexpr float kPickStep = 0.1f;
constexpr float kShakeStep = 0.05f;
constexpr float kJellyStep = 0.1f;

void playEffect(const char* file) { director().audio().playEffect(file); }

}  // namespace

int ShapeBoard::tileUnder(const Touch& touch) const {
  const std::vector<int> under = tilesUnder(touch);
  // 0 stands for no tile, as tile numbers start at 1.
  return under.empty() ? 0 : under.back();
}

void ShapeBoard::showPick(int, const Touch& touch) {
  // Every tile under the finger jellies; the last of them is the one picked.
  const std::vector<int> under = tilesUnder(touch);
  for (int i : under) {
    Sprite* tile = numberTile(i);
    // Has to come before the effects below, or it would also cancel the jelly just started.
    if (i == under.back()) tile->stopAllActions();  // a tile still on its way somewhere follows the finger now
    ShapeJellyEffects::BouncingJelly_Square(tile, kPickStep, 0);
    playEffect("tap.mp3");
    ShapeJellyEffects::BouncingJelly_Hexagon(tile, kPickStep, 0);
    if (layout_.pickEndsWithHexagon) {
      ShapeJellyEffects::BouncingJelly_Hexagon(tile, kPickStep, 0);
    } else {
      ShapeJellyEffects::ShakingJelly_Circle(tile, kPickStep, 0);
    }
  }
  tickOff();
  // With hintAtEveryCheck the panel's button is left alone here, as Final_Sum then opens the hint
  // itself.
  if (panel_ && !layout_.hintAtEveryCheck) panel_->Hint_Off();
  collapseBubbles();
  collapseBadges();
}

void ShapeBoard::showDrag(int picked, const Touch& touch) {
  const Vec2 at = locationOf(touch);
  Sprite* tile = numberTile(picked);
  tile->setPosition(at.x, at.y + kLift * POSY);
  reorderChild(tile, kDraggedZ);
}

void ShapeBoard::afterTouchEnd(const Touch& touch) {
  lockTouch(kTouchLock);
  const Vec2 point = locationOf(touch);
  log(LogLevel::Debug, "Location  x:%f, y:%f", point.x, point.y);
}

void ShapeBoard::showDrop(const tile_drop::Drop& drop) {
  const int picked = drop.picked.tile;
  Sprite* tile = numberTile(picked);
  const bool hexagon = stage().layout == shape_rules::Layout::Hexagon;
  // The kind decides which optionals may be read: Swap needs displaced, from and to; BumpOccupant
  // needs displaced and to; FreeSlot needs only to.
  switch (drop.kind) {
    case DropCase::Home:
      sendHome(picked, kHomeSeconds);
      if (layout_.hexagonJelly) {
        ShapeJellyEffects::BouncingJelly_Hexagon(tile, kJellyStep, 0);
      } else {
        ShapeJellyEffects::ShakingJelly_Circle(tile, kJellyStep, 0);
      }
      return;  // no sound, and nothing to recount
    case DropCase::Swap: {
      const int other = drop.displaced->tile;
      Sprite* otherTile = numberTile(other);
      // Kept as members because Show_Particle1 runs 0.3 s later, after this call has returned. A
      // tile dragged from slot 2 to slot 4 makes swapFrom_ slot 2, where the displaced tile goes,
      // and swapTo_ slot 4.
      swapFrom_ = slotPosition(*drop.picked.from);
      swapTo_ = slotPosition(*drop.picked.to);
      resetTile(otherTile);
      otherTile->runAction(moveTo(layout_.swapSeconds, swapFrom_));
      ShapeJellyEffects::ShakingJelly_Circle(otherTile, kShakeStep, 0);
      if (hexagon) ShapeJellyEffects::BouncingJelly_Hexagon(otherTile, kJellyStep, 0);
      resetTile(tile);
      tile->runAction(moveTo(layout_.swapSeconds, swapTo_));
      if (hexagon) ShapeJellyEffects::BouncingJelly_Hexagon(tile, kJellyStep, 0);
      log(LogLevel::Debug, "Swapped no:%s with:%s", numberLabel(picked)->string().c_str(),
          numberLabel(other)->string().c_str());
      scheduleOnce(&ShapeBoard::Show_Particle1, 0.3);
      break;
    }
    case DropCase::BumpOccupant: {
      const Vec2 into = slotPosition(*drop.picked.to);
      sendHome(drop.displaced->tile, layout_.bumpedHomeSeconds);
      resetTile(tile);
      tile->runAction(moveTo(layout_.bumpInSeconds, into));
      playEffect("sparkle.mp3");
      burst(particle(1), into);
      break;
    }
    case DropCase::FreeSlot: {
      const Vec2 into = slotPosition(*drop.picked.to);
      resetTile(tile);
      tile->setPosition(into);
      playEffect("sparkle.mp3");
      burst(particle(2), into);
      ShapeJellyEffects::ShakingJelly_Circle(tile, kShakeStep, 0);
      if (layout_.hexagonJellyOnFreeDrop && layout_.hexagonJelly) {
        ShapeJellyEffects::BouncingJelly_Hexagon(tile, kJellyStep, 0);
      }
      break;
    }
  }
  tickOnWhenFull();
  Check_Total_Sum();
}

void ShapeBoard::resetTile(Sprite* tile) const {
  // Stopping an unfinished action can leave the tile at an in-between scale, so the full scale is
  // set again before a new move starts.
  tile->stopAllActions();
  tile->setScale(POSSCALE);
}

void ShapeBoard::Check_Total_Sum() {
  const std::vector<int> sums = shape_rules::groupSums(stage(), occupancy());
  // The labels are children of the sum badges, so totals written while the badges are collapsed
  // come into view only when a wrong check pops them.
  for (int g = 1; g <= static_cast<int>(sums.size()); ++g) {
    if (Label* label = sumLabel(layout_.sumBadgeOfGroup[g - 1])) label->setString(std::to_string(sums[g - 1]));
  }
}

void ShapeBoard::collapseBubbles() {
  shortHint_->stopAllActions();
  shortHint_->runAction(scaleToDesign(0.2, 2, 0));
  equationHint_->stopAllActions();
  equationHint_->runAction(scaleToDesign(0.2, 3.5f, 0));
}

void ShapeBoard::collapseBadges() {
  for (int k = 1; k <= kBadgePairs; ++k) {
    if (Sprite* sum = sumBadge(k)) {
      sum->stopAllActions();
      // The sum badge also narrows to half width, so popBadge widens it again from 0.5 to 1; the
      // cross keeps its full width.
      sum->runAction(easeBackOut(scaleToDesign(0.2, 0.5f, 0)));
    }
    if (Sprite* cross = crossBadge(k)) {
      cross->stopAllActions();
      cross->runAction(easeBackOut(scaleToDesign(0.2, 1, 0)));
    }
  }
}

void ShapeBoard::burst(ParticleSystem* particles, Vec2 at) const {
  particles->setPosition(at);
  // Stopping and then resetting starts the effect afresh at the new point, even if an earlier
  // burst is still running.
  particles->stopSystem();
  particles->resetSystem();
}

void ShapeBoard::Show_Particle1() {
  // One sound covers both bursts of a swap, since Show_Particle2 plays none.
  burst(particle(1), swapFrom_);
  playEffect("sparkle.mp3");
  Show_Particle2();
}

void ShapeBoard::Show_Particle2() { burst(particle(2), swapTo_); }
