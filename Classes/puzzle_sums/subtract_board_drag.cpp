#include "eng/action.h"
#include "eng/director.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "puzzle_sums/board_geometry.h"
#include "puzzle_sums/subtract_board.h"

using namespace eng;
using subtract_rules::kCells;
using tile_drop::DropCase;

namespace {

// A picked tile shows 70 left of and 10 above the finger.
constexpr Vec2 kFingerOffset{-70, 10};
constexpr double kAnimatedMove = 0.2;
constexpr double kHomeMove = 0.1;
constexpr float kShakeStep = 0.05f;
constexpr char kSlotImage[] = "Sub_Learn_Move_Shedow.png";
constexpr char kShineImage[] = "Sub_Learn_Move_Shedow_Shine.png";

void playEffect(const char* file) { director().audio().playEffect(file); }

void showImage(Sprite* sprite, const char* file) {
  if (sprite->image() != file) sprite->setImage(file);
}

}  // namespace

std::optional<int> SubtractBoard::slotOfTile(int tile) const {
  const std::optional<int> slot = occupancy_.slotOf(tile + 1);
  if (!slot) return std::nullopt;
  return *slot - 1;
}

Vec2 SubtractBoard::homeOf(int tile) const {
  return subtract_rules::isCell(tile) ? homes_[tile] : subtract_board::kFarPoint;
}

Vec2 SubtractBoard::slotPosition(int slot) const { return answerSlot(slot)->position(); }

Vec2 SubtractBoard::fingerPoint(const Touch& touch) const {
  const Vec2 at = playArea_->convertTouchToNodeSpace(touch);
  return {at.x + kFingerOffset.x * POSX, at.y + kFingerOffset.y * POSY};
}

int SubtractBoard::tileAt(Vec2 point) const {
  for (int k = 0; k < kCells; ++k) {
    if (tiles_[k]->boundingBox().containsPoint(point)) return k + 1;
  }
  return 0;
}

void SubtractBoard::touchesBegan(const TouchSet& touches) {
  if (closed_) return;
  const int picked = follower_.began(
      touches, [this](const Touch& touch) { return tileAt(playArea_->convertTouchToNodeSpace(touch)); });
  if (!picked) return;
  if (const Touch* touch = follower_.moved(touches)) pick(picked - 1, fingerPoint(*touch));
}

void SubtractBoard::pick(int tile, Vec2 point) {
  Sprite* node = tiles_[tile];
  playEffect("tap.mp3");
  playArea_->reorderChild(node, kTileZ);
  // A tile still on its way home after a hint follows the finger from now on.
  node->stopAllActions();
  node->setPosition(point);
  marks_[tile]->setVisible(false);
  resetTick();
  JellyEffects::BouncingJelly_Circle(node, 0, 0);
}

void SubtractBoard::touchesMoved(const TouchSet& touches) {
  const Touch* touch = follower_.moved(touches);
  if (!touch || closed_) return;
  const int tile = follower_.tile() - 1;
  tiles_[tile]->setPosition(fingerPoint(*touch));
  const std::optional<int> lit = slotMeeting(tile);
  for (int j = 0; j < kCells; ++j) showImage(slots_[j], lit == j ? kShineImage : kSlotImage);
}

void SubtractBoard::touchesEnded(const TouchSet& touches) {
  const DragFollower::End end = follower_.ended(touches);
  if (end.kind != DragFollower::EndKind::Drop) return;
  drop(end.tile - 1, slotMeeting(end.tile - 1));
}

void SubtractBoard::touchesCancelled(const TouchSet& touches) {
  // A cancelled touch drops the tile on nothing: it goes home.
  const DragFollower::End end = follower_.ended(touches);
  if (end.kind == DragFollower::EndKind::Drop) drop(end.tile - 1, std::nullopt);
}

std::optional<int> SubtractBoard::slotMeeting(int tile) const {
  const Rect box = tiles_[tile]->boundingBox();
  for (int j = 0; j < kCells; ++j) {
    if (slots_[j]->boundingBox().intersects(box)) return j;
  }
  return std::nullopt;
}

void SubtractBoard::drop(int q, std::optional<int> target) {
  setTouchEnabled(false);
  scheduleOnce(&SubtractBoard::TouchOn, kTouchLock);
  for (Sprite* slot : slots_) showImage(slot, kSlotImage);
  const std::optional<tile_drop::Drop> result =
      tile_drop::resolveDrop(occupancy_, q + 1, target ? std::optional<int>(*target + 1) : std::nullopt);
  if (!result) return;
  occupancy_ = result->after;
  const bool animated = mode_.drops == SubtractBoardMode::Drops::Animated;
  switch (result->kind) {
    case DropCase::Home: sendHome(q, kHomeMove); break;
    case DropCase::Swap: {
      const int other = result->displaced->tile - 1;
      const Vec2 into = slotPosition(*target);
      const Vec2 left = slotPosition(*result->picked.from - 1);
      playEffect("sparkle.mp3");
      place(other, left, true);
      Box_Attach_Particle(left);
      JellyEffects::ShakingJelly_Circle(tiles_[other], kShakeStep, 0);
      marks_[other]->setVisible(false);
      place(q, into, true);
      Box_Attach_Particle_2(into);
      break;
    }
    case DropCase::BumpOccupant: {
      const int other = result->displaced->tile - 1;
      const Vec2 into = slotPosition(*target);
      playEffect("sparkle.mp3");
      // The learning screen's bumped tile keeps its size on its way home.
      place(other, homes_[other], !animated);
      marks_[other]->setVisible(false);
      place(q, into, true);
      coinFlower(animated ? homes_[other] : into);
      break;
    }
    case DropCase::FreeSlot: {
      const Vec2 into = slotPosition(*target);
      playEffect("sparkle.mp3");
      place(q, into, true);
      coinFlower(into);
      JellyEffects::ShakingJelly_Circle(tiles_[q], kShakeStep, 0);
      marks_[q]->setVisible(false);
      break;
    }
  }
  Check_All_Number_Placed();
}

void SubtractBoard::place(int tile, Vec2 at, bool resetScale) {
  Sprite* node = tiles_[tile];
  node->stopAllActions();
  if (resetScale) node->setScale(POSSCALE);
  if (mode_.drops == SubtractBoardMode::Drops::Animated) {
    node->runAction(moveTo(kAnimatedMove, at));
  } else {
    node->setPosition(at);
  }
}

void SubtractBoard::sendHome(int tile, double seconds) {
  Sprite* node = tiles_[tile];
  node->stopAllActions();
  node->setScale(POSSCALE);
  node->runAction(moveTo(seconds, homes_[tile]));
}

void SubtractBoard::Box_Attach_Particle(Vec2 at) {
  ParticleSystem* flower = flowers_[director().random().next() & 1u ? 1 : 0];
  flower->setPosition(at);
  flower->resetSystem();
}

void SubtractBoard::Box_Attach_Particle_2(Vec2 at) {
  ParticleSystem* flower = flowers_[director().random().next() & 1u ? 3 : 2];
  flower->setPosition(at);
  flower->resetSystem();
}

void SubtractBoard::coinFlower(Vec2 at) {
  if (director().random().next() & 1u) {
    Box_Attach_Particle_2(at);
  } else {
    Box_Attach_Particle(at);
  }
}
