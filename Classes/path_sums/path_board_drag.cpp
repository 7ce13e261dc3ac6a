#include "eng/director.h"
#include "frame/design_units.h"
#include "frame/jelly_effects.h"
#include "frame/left_panel.h"
#include "path_sums/path_board.h"

using namespace eng;
using namespace path_board;
using namespace design_units;
using tile_drop::DropCase;

namespace {

constexpr char kBlankImage[] = "Path_Stage_1_Blank_Button.png";
constexpr char kShadowImage[] = "Path_Stage_1_Blank_Button_Shadow.png";
constexpr char kTickOnImage[] = "button_correct_enabled.png";
constexpr char kTickOffImage[] = "button_correct_disbled.png";
constexpr float kLift = 100;  // a dragged tile rides this far above the finger
constexpr double kMoveSeconds = 0.2;
constexpr double kTouchLock = 0.3;

void playEffect(const char* file) { director().audio().playEffect(file); }

void setTickImage(MenuItemImage* tick, const char* image) {
  tick->setNormalImage(Sprite::create(image));
  tick->setSelectedImage(Sprite::create(image));
}

}  // namespace

Vec2 PathBoard::fingerPoint(const Touch& touch) const { return boardLayer_->convertTouchToNodeSpace(touch); }

void PathBoard::touchesBegan(const TouchSet& touches) {
  if (closed_) return;
  drag_.began(touches, [this](const Touch& touch) { return pick(touch); });
}

int PathBoard::pick(const Touch& touch) {
  const Vec2 at = fingerPoint(touch);
  int picked = 0;
  for (int k = 1; k <= puzzle_.tileCount && !picked; ++k) {
    if (tiles_[k - 1]->boundingBox().containsPoint(at)) picked = k;
  }
  if (!picked) return 0;
  dragMoved_ = false;
  playEffect("tap.mp3");
  collapseChecks();
  if (style_.hintButton && panel_) panel_->Hint_Off();
  resetTick();
  Sprite* tile = tiles_[picked - 1];
  tile->stopAllActions();  // a tile still on its way somewhere follows the finger from here
  if (style_.pickAtFinger) tile->setPosition(at);
  JellyEffects::BouncingJelly_Square(tile, 0.03f, 0);
  return picked;
}

void PathBoard::touchesMoved(const TouchSet& touches) {
  const Touch* touch = drag_.moved(touches);
  if (!touch) return;
  dragMoved_ = true;
  Sprite* tile = tiles_[drag_.tile() - 1];
  boardLayer_->reorderChild(tile, kDraggedTileZ);
  const Vec2 at = fingerPoint(*touch);
  tile->setPosition(at.x, at.y + kLift * POSY);
  shadowBoxUnder(drag_.tile());
}

void PathBoard::shadowBoxUnder(int tile) {
  const Rect held = tiles_[tile - 1]->boundingBox();
  bool shadowed = false;
  for (Sprite* box : blankBoxes_) {
    const bool under = !shadowed && box->boundingBox().intersects(held);
    box->setImage(under ? kShadowImage : kBlankImage);
    shadowed = shadowed || under;
  }
}

void PathBoard::touchesEnded(const TouchSet& touches) { endTouch(touches, true); }

void PathBoard::touchesCancelled(const TouchSet& touches) { endTouch(touches, false); }

void PathBoard::endTouch(const TouchSet& touches, bool released) {
  const DragFollower::End end = drag_.ended(touches);
  if (end.kind != DragFollower::EndKind::Drop) return;
  drop(end.tile, released ? boxUnder(end.tile) : std::nullopt);
}

std::optional<int> PathBoard::boxUnder(int tile) const {
  const Rect held = tiles_[tile - 1]->boundingBox();
  for (int box = 1; box <= path_rules::kBoxes; ++box) {
    if (!puzzle_.isLocked(box) && blankBoxes_[box - 1]->boundingBox().intersects(held)) return box;
  }
  return std::nullopt;
}

void PathBoard::drop(int tile, std::optional<int> box) {
  const std::optional<tile_drop::Drop> result = tile_drop::resolveDrop(occupancy_, tile, box);
  if (!result) return;
  occupancy_ = result->after;
  Sprite* held = tiles_[tile - 1];
  if (result->kind == DropCase::Home) {
    boardLayer_->reorderChild(held, kTileZ);
    held->setPosition(trayPosition(tile));
    for (Sprite* blank : blankBoxes_) blank->setImage(kBlankImage);
  } else {
    const Vec2 into = boxPosition(*result->picked.to);
    // Until its first move a tile taken from a box still holds it: released there, it swaps with itself.
    const bool selfSwap = !dragMoved_ && result->kind == DropCase::FreeSlot && result->picked.from == result->picked.to;
    if (result->kind == DropCase::Swap || selfSwap) {
      const Vec2 from = boxPosition(*result->picked.from);
      Sprite* other = selfSwap ? held : tiles_[result->displaced->tile - 1];
      held->setPosition(into);
      other->stopAllActions();
      other->runAction(moveTo(kMoveSeconds, from));
      JellyEffects::ShakingJelly_Square(other, 0.05f, 0);
      Box_Attach_Particle(from);
    } else if (result->kind == DropCase::BumpOccupant) {
      sendHome(result->displaced->tile, kMoveSeconds);
    }
    playEffect("sparkle.mp3");
    Box_Attach_Particle_2(into);
    JellyEffects::ShakingJelly_Square(held, 0.05f, 0);
    settouch_off();
    held->setRotation(0);
    held->runAction(moveTo(kMoveSeconds, into));
  }
  if (occupancy_.isComplete()) {
    lightTick();
  } else {
    resetTick();
  }
}

void PathBoard::sendHome(int tile, double seconds) {
  Sprite* node = tiles_[tile - 1];
  boardLayer_->reorderChild(node, kTileZ);
  node->stopAllActions();
  node->runAction(moveTo(seconds, trayPosition(tile)));
}

void PathBoard::settouch_off() {
  setTouchEnabled(false);
  scheduleOnce(&PathBoard::settouch_on, kTouchLock);
}

void PathBoard::settouch_on() { setTouchEnabled(true); }

void PathBoard::Box_Attach_Particle(Vec2 at) { burstFlower(1, at); }

void PathBoard::Box_Attach_Particle_2(Vec2 at) { burstFlower(3, at); }

void PathBoard::burstFlower(int even, Vec2 at) {
  ParticleSystem* burst = flower(even + static_cast<int>(director().random().next() & 1u));
  if (!burst) return;
  burst->setPosition(convertToNodeSpace(boardLayer_->convertToWorldSpace(at)));
  burst->resetSystem();
}

void PathBoard::resetTick() {
  tickButton_->setEnabled(false);
  tickButton_->stopAllActions();
  setDesignScale(tickButton_, 1, 1);
  setTickImage(tickButton_, kTickOffImage);
  tickButton_->setOpacity(150);
}

void PathBoard::lightTick() {
  if (closed_) return;
  setTickImage(tickButton_, kTickOnImage);
  tickButton_->setOpacity(255);
  tickButton_->stopAllActions();
  tickButton_->runAction(repeatForever(sequence({scaleToDesign(0.1, 1.05f, 1.05f), scaleToDesign(0.1, 1, 1)})));
  tickButton_->setEnabled(true);
}

void PathBoard::collapseChecks() {
  for (int i = 0; i < 4; ++i) {
    for (Sprite* node : {sumPanels_[i], crossBadges_[i]}) {
      node->stopAllActions();
      node->setScaleY(0);
    }
  }
  hintPanel_->stopAllActions();
  hintPanel_->setScaleY(0);
}
