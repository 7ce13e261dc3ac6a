/*
 * Draws what the player sees while a tile is picked up, dragged and released; the outcome itself
 * is already decided and arrives as a Drop. showPick, showDrag and showDrop follow one another
 * through a gesture and share dragMoved_, which the pick clears, a drag sets and the drop reads to
 * tell a tap from a move. The pick turns the tick off, and showDrop ends with tickOnWhenFull.
 */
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
constexpr float kLift = 100;  // a dragged tile rides this far above the finger
constexpr double kMoveSeconds = 0.2;
constexpr double kTouchLock = 0.3;

void playEffect(const char* file) { director().audio().playEffect(file); }

}  // namespace

void PathBoard::showPick(int picked, const Touch& touch) {
  const Vec2 at = fingerAt(touch);
  dragMoved_ = false;
  playEffect("tap.mp3");
  collapseChecks();
  if (style_.hintButton && panel_) panel_->Hint_Off();
  tickOff();
  Sprite* tile = numberTile(picked);
  tile->stopAllActions();  // a tile still on its way somewhere follows the finger from here
  if (style_.pickAtFinger) tile->setPosition(at);
  JellyEffects::BouncingJelly_Square(tile, 0.03f, 0);
}

void PathBoard::showDrag(int picked, const Touch& touch) {
  dragMoved_ = true;
  Sprite* tile = numberTile(picked);
  boardLayer_->reorderChild(tile, kDraggedTileZ);
  const Vec2 at = fingerAt(touch);
  tile->setPosition(at.x, at.y + kLift * POSY);
  shadowBoxUnder(picked);
}

// Measures the tile where it is drawn, lifted clear of the finger, so showDrag must move it before
// this call. The first box in dropSlots() order that it overlaps gets the shadow and the others go
// blank, so a tile lying across two boxes marks only one.
void PathBoard::shadowBoxUnder(int tile) {
  const Rect held = numberTile(tile)->boundingBox();
  bool shadowed = false;
  for (Sprite* box : dropSlots()) {
    const bool under = !shadowed && box->boundingBox().intersects(held);
    box->setImage(under ? kShadowImage : kBlankImage);
    shadowed = shadowed || under;
  }
}

void PathBoard::showDrop(const tile_drop::Drop& drop) {
  const int tile = drop.picked.tile;
  Sprite* held = numberTile(tile);
  if (drop.kind == DropCase::Home) {
    boardLayer_->reorderChild(held, kTileZ);
    held->setPosition(trayPosition(tile));
    for (Sprite* blank : dropSlots()) blank->setImage(kBlankImage);
  } else {
    const Vec2 into = boxPosition(*drop.picked.to);
    // Until its first move a tile taken from a box still holds it: released there, it swaps with itself.
    const bool selfSwap = !dragMoved_ && drop.kind == DropCase::FreeSlot && drop.picked.from == drop.picked.to;
    if (drop.kind == DropCase::Swap || selfSwap) {
      const Vec2 from = boxPosition(*drop.picked.from);
      // In a self-swap the held tile plays both parts and drop.displaced is not read.
      Sprite* other = selfSwap ? held : numberTile(drop.displaced->tile);
      held->setPosition(into);
      other->stopAllActions();
      other->runAction(moveTo(kMoveSeconds, from));
      JellyEffects::ShakingJelly_Square(other, 0.05f, 0);
      Box_Attach_Particle(from);
    } else if (drop.kind == DropCase::BumpOccupant) {
      boardLayer_->reorderChild(numberTile(drop.displaced->tile), kTileZ);
      sendHome(drop.displaced->tile, kMoveSeconds);
    }
    playEffect("sparkle.mp3");
    Box_Attach_Particle_2(into);
    JellyEffects::ShakingJelly_Square(held, 0.05f, 0);
    // The 0.3 s lock outlasts the 0.2 s slide started below.
    lockTouch(kTouchLock);
    held->setRotation(0);
    held->runAction(moveTo(kMoveSeconds, into));
  }
  tickOnWhenFull();
}

void PathBoard::Box_Attach_Particle(Vec2 at) { burstFlower(1, at); }

void PathBoard::Box_Attach_Particle_2(Vec2 at) { burstFlower(3, at); }

// The random low bit picks one of two neighbouring flowers: even = 1 gives flower 1 or 2, even = 3
// gives 3 or 4.
void PathBoard::burstFlower(int even, Vec2 at) {
  ParticleSystem* burst = flower(even + static_cast<int>(director().random().next() & 1u));
  if (!burst) return;
  // The point is in board layer coordinates; going through world space keeps the burst on its box
  // when the layer itself has moved.
  burst->setPosition(convertToNodeSpace(boardLayer_->convertToWorldSpace(at)));
  burst->resetSystem();
}

// Actions stop before the scale is set, otherwise a panel still opening would go on growing after
// the collapse.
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
