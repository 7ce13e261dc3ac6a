/*
 * Shows the shell's pick, drag and drop steps on the board. A pick lifts the tile to the finger
 * and takes the tick button away, a drag lights the slot the tile meets, and a drop acts out the
 * case the shell has already decided. Slot moves go through place, which glides or jumps as the
 * mode asks, and each drop ends by testing whether the board is complete.
 */
#include "eng/action.h"
#include "eng/director.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/off_screen.h"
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

// showDrag calls this for every slot on every finger move, so an image already showing is not set
// again.
void showImage(Sprite* sprite, const char* file) {
  if (sprite->image() != file) sprite->setImage(file);
}

}  // namespace

// A number outside the tiles gets a point off the screen instead of a read past the array.
Vec2 SubtractBoard::homeOf(int tile) const {
  return subtract_rules::isCell(tile - 1) ? homes_[tile - 1] : off_screen::kFarther;
}

Vec2 SubtractBoard::slotPosition(int slot) const { return dropSlot(slot)->position(); }

// The offset scales with the layout: with POSX and POSY at 1, a finger at (300, 200) puts the tile
// at (230, 210).
Vec2 SubtractBoard::fingerPoint(const Touch& touch) const {
  const Vec2 at = fingerAt(touch);
  return {at.x + kFingerOffset.x * POSX, at.y + kFingerOffset.y * POSY};
}

void SubtractBoard::showPick(int tile, const Touch& touch) {
  Sprite* node = numberTile(tile);
  playEffect("tap.mp3");
  playArea_->reorderChild(node, kTileZ);
  // A tile still on its way home after a hint follows the finger from now on.
  node->stopAllActions();
  node->setPosition(fingerPoint(touch));
  wrongMark(tile)->setVisible(false);
  // The lifted tile may leave a blank open; Check_All_Number_Placed brings the button back after
  // the drop if the board is still complete.
  tickOff();
  JellyEffects::BouncingJelly_Circle(node, 0, 0);
}

void SubtractBoard::showDrag(int tile, const Touch& touch) {
  numberTile(tile)->setPosition(fingerPoint(touch));
  const std::optional<int> lit = slotMeeting(tile);
  // With no slot met, lit is empty and equals no j, so every slot goes back to its plain image.
  for (int j = 1; j <= kCells; ++j) showImage(dropSlot(j), lit == j ? kShineImage : kSlotImage);
}

void SubtractBoard::showDrop(const tile_drop::Drop& drop) {
  // A board closing under a drag leaves the touch and the slots as they are.
  if (!isClosed()) {
    lockTouch(kTouchLock);
    for (Sprite* slot : dropSlots()) showImage(slot, kSlotImage);
  }
  const int q = drop.picked.tile;
  const bool animated = mode_.drops == SubtractBoardMode::Drops::Animated;
  switch (drop.kind) {
    case DropCase::Home: sendHome(q, kHomeMove); break;
    // Both tiles lie in slots and trade them: tile 3 dragged from slot 2 onto tile 7 in slot 5
    // sends tile 7 to slot 2. The two bursts use separate flower pairs, so neither restarts the
    // other's.
    case DropCase::Swap: {
      const int other = drop.displaced->tile;
      const Vec2 into = slotPosition(*drop.picked.to);
      const Vec2 left = slotPosition(*drop.picked.from);
      playEffect("sparkle.mp3");
      place(other, left, true);
      Box_Attach_Particle(left);
      // Has to follow place, which stops the tile's actions and would end the shake at once.
      JellyEffects::ShakingJelly_Circle(numberTile(other), kShakeStep, 0);
      wrongMark(other)->setVisible(false);
      place(q, into, true);
      Box_Attach_Particle_2(into);
      break;
    }
    // The occupant goes back to its tray home, not to another slot, so this case doesn't read
    // picked.from.
    case DropCase::BumpOccupant: {
      const int other = drop.displaced->tile;
      const Vec2 into = slotPosition(*drop.picked.to);
      playEffect("sparkle.mp3");
      // The learning screen's bumped tile keeps its size on its way home.
      place(other, homeOf(other), !animated);
      wrongMark(other)->setVisible(false);
      place(q, into, true);
      coinFlower(animated ? homeOf(other) : into);
      break;
    }
    case DropCase::FreeSlot: {
      const Vec2 into = slotPosition(*drop.picked.to);
      playEffect("sparkle.mp3");
      place(q, into, true);
      coinFlower(into);
      JellyEffects::ShakingJelly_Circle(numberTile(q), kShakeStep, 0);
      wrongMark(q)->setVisible(false);
      break;
    }
  }
  // Needed after every case, since the pick took the tick button away: a swap on a full board
  // leaves it full.
  Check_All_Number_Placed();
}

void SubtractBoard::place(int tile, Vec2 at, bool resetScale) {
  Sprite* node = numberTile(tile);
  // An earlier move would otherwise pull the tile off its new spot. Stopping a jelly effect can
  // leave the scale part way, which resetScale puts right.
  node->stopAllActions();
  if (resetScale) node->setScale(POSSCALE);
  if (mode_.drops == SubtractBoardMode::Drops::Animated) {
    node->runAction(moveTo(kAnimatedMove, at));
  } else {
    node->setPosition(at);
  }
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

// One draw picks the pair and a second the flower in it, so each of the four is about equally
// likely.
void SubtractBoard::coinFlower(Vec2 at) {
  if (director().random().next() & 1u) {
    Box_Attach_Particle_2(at);
  } else {
    Box_Attach_Particle(at);
  }
}
