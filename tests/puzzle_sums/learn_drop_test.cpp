// Tiles placed by real drags on the learning board: free slot, own slot, replace, swap, nothing, and the
// touches a child makes besides (a second finger, a cancelled touch, a tap without a move).
#include <gtest/gtest.h>

#include "learn_fixture.h"

using namespace subtract_test;

namespace {

// Level 1: blanks 0, 4, 10, 14.
struct LearnDrop : LearnFixture {
  // Each test starts with touch on and all four tiles in the tray, since open waits out the entry
  // timeline.
  void SetUp() override {
    LearnFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(open(1));
  }
  eng::Vec2 slotAt(int k) const { return slotOf(screen(), k)->position(); }
  // The tile's place in the tray, which differs with the deal, so tests ask for it instead of
  // using fixed coordinates.
  eng::Vec2 homeOf(int k) const { return homeOfCell(screen(), k); }
  eng::Vec2 at(int k) const { return tileOf(screen(), k)->position(); }
};

}  // namespace

TEST_F(LearnDrop, ATileDroppedOnAFreeSlotLiesExactlyThere) {
  h.audio().clearCalls();
  // The offset shows that the tile snaps to the slot's centre rather than staying where the finger
  // let go.
  dropOn(4, 10, {14, -9});  // released off centre
  EXPECT_EQ(slotOfTile(screen(), 4), 10);
  expectAt(tileOf(screen(), 4), slotAt(10));
  EXPECT_EQ(h.plays("tap.mp3"), 1);
  EXPECT_EQ(h.plays("sparkle.mp3"), 1);
  // Only one of the four blanks is filled, so the tick must stay inert.
  EXPECT_FALSE(screen()->tickMenu()->isEnabled());
}

// A tile's own slot must count as free to it: the drop lands and sparkles again instead of being
// treated as a replace or a swap.
TEST_F(LearnDrop, ATileBackOnItsOwnSlotLandsThereAgain) {
  dropOn(0, 0);
  h.audio().clearCalls();
  dropOn(0, 0, {-10, 10});
  EXPECT_EQ(slotOfTile(screen(), 0), 0);
  expectAt(tileOf(screen(), 0), slotAt(0));
  EXPECT_EQ(h.plays("sparkle.mp3"), 1);
}

// A tile from the tray has no slot to give in exchange, so the occupant goes back to the tray.
TEST_F(LearnDrop, ATrayTileOnAnOccupiedSlotSendsTheOccupantHome) {
  dropOn(0, 4);
  dropOn(10, 4);
  EXPECT_EQ(slotOfTile(screen(), 10), 4);
  EXPECT_EQ(slotOfTile(screen(), 0), std::nullopt);
  expectAt(tileOf(screen(), 10), slotAt(4));
  expectAt(tileOf(screen(), 0), homeOf(0));
}

// Here the dragged tile does leave a slot behind. Tile 0 moves from slot 4 to 14, and tile 10,
// which lay in 14, takes over slot 4.
TEST_F(LearnDrop, APlacedTileOnAnotherOccupiedSlotSwapsTheTwo) {
  dropOn(0, 4);
  dropOn(10, 14);
  dropOn(0, 14);
  EXPECT_EQ(slotOfTile(screen(), 0), 14);
  EXPECT_EQ(slotOfTile(screen(), 10), 4);
  expectAt(tileOf(screen(), 0), slotAt(14));
  expectAt(tileOf(screen(), 10), slotAt(4));
}

TEST_F(LearnDrop, ATileDroppedOnNothingGoesHomeAndFreesItsSlot) {
  dropOn(14, 0);
  h.audio().clearCalls();
  // This point meets no answer slot. Home means the tray, not slot 0 where the tile lay before the
  // drag.
  dropAt(14, {600, 300});
  EXPECT_EQ(slotOfTile(screen(), 14), std::nullopt);
  expectAt(tileOf(screen(), 14), homeOf(14));
  EXPECT_EQ(h.plays("sparkle.mp3"), 0);
  // The freed slot takes another tile.
  dropOn(0, 0);
  EXPECT_EQ(slotOfTile(screen(), 0), 0);
}

TEST_F(LearnDrop, DropsMoveTilesOverAFifthOfASecond) {
  // Released off centre to leave the tile some way to travel. The record changes at the release,
  // before the move ends, so code that reads it need not wait for the animation.
  h.drag(tileOf(screen(), 4), releaseOver(10, {20, -20}), 0.25);
  EXPECT_NE(at(4), slotAt(10)) << "still on its way";
  EXPECT_EQ(slotOfTile(screen(), 4), 10) << "but the record has it in the slot";
  h.advance(0.2);
  expectAt(tileOf(screen(), 4), slotAt(10));
}

TEST_F(LearnDrop, TouchIsLockedForAFifthOfASecondAfterEachDrop) {
  h.drag(tileOf(screen(), 4), releaseOver(10), 0.25);
  EXPECT_FALSE(screen()->isTouchEnabled());
  // One tick before the lock ends touch must still be off, and the next tick must bring it back,
  // which fixes the length of the lock to the tick.
  h.advanceTicks(eng::ticksFor(SubtractBoard::kTouchLock) - 1);
  EXPECT_FALSE(screen()->isTouchEnabled());
  h.advanceTicks(1);
  EXPECT_TRUE(screen()->isTouchEnabled());
}

TEST_F(LearnDrop, ATapWithoutAMoveDropsTheTileWhereThePickPutIt) {
  // The tile jumps 70 left: from its tray slot that meets no answer slot, so it goes home.
  h.tap(tileOf(screen(), 0));
  settle();
  EXPECT_EQ(slotOfTile(screen(), 0), std::nullopt);
  expectAt(tileOf(screen(), 0), homeOf(0));
  // From a slot it meets that slot again and stays.
  dropOn(0, 4);
  h.tap(tileOf(screen(), 0));
  settle();
  EXPECT_EQ(slotOfTile(screen(), 0), 4);
}

// The finger that picked a tile owns the drag. The second one goes through a whole touch on tile
// 10 and must neither pick that tile nor end the drag of tile 0.
TEST_F(LearnDrop, ASecondFingerDuringADragIsIgnored) {
  const eng::Vec2 first = design(tileOf(screen(), 0));
  const eng::Vec2 second = design(tileOf(screen(), 10));
  h.host().touchDown(1, first);
  h.advanceTicks(1);
  h.host().touchDown(2, second);
  h.advanceTicks(1);
  h.host().touchMove(2, releaseOver(14));
  h.advanceTicks(1);
  h.host().touchUp(2, releaseOver(14));
  h.advanceTicks(1);
  // Finger 2 has been lifted by now, yet the drag goes on because finger 1 is still down.
  EXPECT_TRUE(screen()->isDragging());
  EXPECT_EQ(slotOfTile(screen(), 10), std::nullopt);
  h.host().touchMove(1, releaseOver(4));
  h.advanceTicks(1);
  h.host().touchUp(1, releaseOver(4));
  settle();
  EXPECT_EQ(slotOfTile(screen(), 0), 4);
  EXPECT_EQ(slotOfTile(screen(), 10), std::nullopt);
  expectAt(tileOf(screen(), 10), homeOf(10));
}

// The tile starts in slot 4 and hovers over slot 10 when the touch is cancelled. It ends in
// neither: a cancel is no drop, and it does not restore the old slot.
TEST_F(LearnDrop, ACancelledTouchSendsTheTileHome) {
  dropOn(0, 4);
  h.host().touchDown(5, design(tileOf(screen(), 0)));
  h.advanceTicks(1);
  h.host().touchMove(5, releaseOver(10));
  h.advanceTicks(1);
  h.host().touchCancel(5, releaseOver(10));
  settle();
  EXPECT_FALSE(screen()->isDragging());
  EXPECT_EQ(slotOfTile(screen(), 0), std::nullopt);
  expectAt(tileOf(screen(), 0), homeOf(0));
  // The next touch picks normally.
  dropOn(0, 10);
  EXPECT_EQ(slotOfTile(screen(), 0), 10);
}

TEST_F(LearnDrop, AFingerOnNoTileBlocksNothing) {
  // This finger rests on an empty spot and stays down during the whole drop. Having picked
  // nothing, it must not count as the finger that owns a drag.
  h.host().touchDown(7, {500, 50});
  h.advanceTicks(1);
  dropOn(4, 4);
  EXPECT_EQ(slotOfTile(screen(), 4), 4);
  h.host().touchUp(7, {500, 50});
  h.advanceTicks(1);
}

TEST_F(LearnDrop, ADragLightsTheSlotUnderTheTile) {
  h.host().touchDown(3, design(tileOf(screen(), 14)));
  h.advanceTicks(1);
  h.host().touchMove(3, releaseOver(10));
  h.advanceTicks(1);
  for (int k : screen()->puzzle()->blanks()) {
    // Just the slot under the tile is lit; the other blanks keep the plain image.
    EXPECT_EQ(slotOf(screen(), k)->image(), k == 10 ? "Sub_Learn_Move_Shedow_Shine.png" : "Sub_Learn_Move_Shedow.png")
        << k;
  }
  h.host().touchUp(3, releaseOver(10));
  h.advanceTicks(1);
  // The light goes out on release even though the tile was dropped on that very slot.
  for (int k : screen()->puzzle()->blanks()) EXPECT_EQ(slotOf(screen(), k)->image(), "Sub_Learn_Move_Shedow.png");
}

namespace {

// A flower bursting at a point, whichever of the four the coin chose.
bool flowerAt(const SubtractBoard* board, eng::Vec2 at) {
  for (int i = 1; i <= 4; ++i) {
    // Stopped flowers keep a position too, so only active ones count.
    if (board->flower(i)->isActive() && board->flower(i)->position() == at) return true;
  }
  return false;
}

}  // namespace

TEST_F(LearnDrop, AReplaceFiresItsFlowerWhereTheTileSentHomeLands) {
  dropOn(0, 4);
  // The first drop fired a flower of its own on slot 4. Without stopping it, the check that
  // nothing bursts there after the replace could fail.
  for (int i = 1; i <= 4; ++i) screen()->flower(i)->stopSystem();
  dropOn(10, 4);
  EXPECT_TRUE(flowerAt(screen(), homeOf(0)));
  EXPECT_FALSE(flowerAt(screen(), slotAt(4)));
}

TEST_F(LearnDrop, ASwapFiresAFlowerOnEachTile) {
  dropOn(0, 4);
  dropOn(10, 14);
  // Clears the flowers of the two setup drops, which burst on the same slots and would let the
  // checks pass without a swap.
  for (int i = 1; i <= 4; ++i) screen()->flower(i)->stopSystem();
  dropOn(0, 14);
  // Both points must have an active flower at once, so the swap needs two different flowers, not
  // one fired twice.
  EXPECT_TRUE(flowerAt(screen(), slotAt(4)));
  EXPECT_TRUE(flowerAt(screen(), slotAt(14)));
}
