// Placing numbers: the drop cases made by real drags, the touch lock after a drop, the tick button, and
// the touches a child makes besides a clean drag.
#include "path_fixture.h"
#include "path_sums/path_layout.h"

using namespace path_test;
using eng::Vec2;

namespace {

// Each test starts on a fresh level 1 board and drives it with touches, then compares three
// things: the box on record, the tile's position and whether touches are on. A carried tile rides
// 100 above the finger, so releaseOver(box) is the finger point that brings the tile onto that
// box.
struct BoardDrop : PathFixture {
  void SetUp() override {
    PathFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openLevel(1));  // two rows: 20 + 30 = 50, 55 + 15 = 70
  }
  Vec2 home(int tile) const {
    // The tray order is shuffled for each board, so a tile's home has to be looked up and cannot
    // be taken from its number.
    const int slot = board()->traySlotOf(tile);
    return {float(array_point[slot][0]), float(array_point[slot][1])};
  }
  // Boxes count from 1 but this table starts at 0, whereas array_point is read with the tray slot
  // number as it is.
  Vec2 boxAt(int box) const { return path_board::kBlankBoxes[box - 1]; }
  // Empty when the tile stands in no box, which is how the tests tell a tile that went back to the
  // tray.
  std::optional<int> boxOf(int tile) const { return board()->occupancy().slotOf(tile); }
};

}  // namespace

TEST_F(BoardDrop, ATrayTileDroppedOnAFreeBoxLandsThereWithSparkleAndLock) {
  h.drag(board()->numberTile(1), releaseOver(1), 0.2);
  EXPECT_EQ(boxOf(1), 1);
  EXPECT_EQ(board()->dropSlot(1)->tag(), 0) << "the box's own node is not where the record lives";
  EXPECT_EQ(h.plays("sparkle.mp3"), 1);
  EXPECT_FALSE(board()->isTouchEnabled()) << "touches pause after a drop";
  // The two steps stand on either side of the 0.3 s lock: touches are still off at 0.28 s and on
  // again at 0.33 s.
  h.advance(0.28);
  EXPECT_FALSE(board()->isTouchEnabled());
  h.advance(0.05);
  EXPECT_TRUE(board()->isTouchEnabled());
  expectAt(board()->numberTile(1), boxAt(1), "moved onto the box");
  EXPECT_EQ(board()->numberTile(1)->zOrder(), path_board::kDraggedTileZ) << "a dropped tile keeps its drag order";
}

TEST_F(BoardDrop, ADragDuringTheLockPicksNothing) {
  h.drag(board()->numberTile(1), releaseOver(1), 0.2);
  // Tile 2 is touched while touches are off, so the whole drag is lost, including the release over
  // a free box. The same drop works once the lock has run out.
  h.drag(board()->numberTile(2), releaseOver(2), 0.1);  // within the 0.3 s
  EXPECT_FALSE(boxOf(2).has_value());
  expectAt(board()->numberTile(2), home(2));
  settle();
  dropOn(2, 2);
  EXPECT_EQ(boxOf(2), 2);
}

TEST_F(BoardDrop, AQuickDragReleasedOffCentreStillLandsAndSnaps) {
  // The first offset takes the 20 to box 1 and the second takes the 30 to box 2. Both tiles must
  // end exactly on the box centre and not where they were let go.
  for (const Vec2 off : {Vec2{45, 30}, Vec2{-50, -40}}) {
    const int tile = trayTileShowing(off.x > 0 ? 20 : 30);
    h.drag(board()->numberTile(tile), releaseOver(off.x > 0 ? 1 : 2) + off, 0.1);
    settle();
    EXPECT_EQ(boxOf(tile), off.x > 0 ? 1 : 2);
    expectAt(board()->numberTile(tile), boxAt(off.x > 0 ? 1 : 2));
  }
}

TEST_F(BoardDrop, ATrayTileOnAnOccupiedBoxSendsTheOccupantHome) {
  dropOn(1, 1);
  dropOn(3, 1);
  EXPECT_EQ(boxOf(3), 1);
  EXPECT_FALSE(boxOf(1).has_value());
  expectAt(board()->numberTile(1), home(1), "the occupant went back to its own slot");
  // Going home also puts the tile back to its resting order, while a tile dropped into a box keeps
  // the drag order.
  EXPECT_EQ(board()->numberTile(1)->zOrder(), path_board::kTileZ);
  expectAt(board()->numberTile(3), boxAt(1));
}

TEST_F(BoardDrop, ABoxTileOnAnOccupiedBoxSwapsAndBothStayOnTheBoard) {
  dropOn(1, 1);
  dropOn(2, 2);
  dropOn(1, 2);
  EXPECT_EQ(boxOf(1), 2);
  // Tile 1 came from box 1, so the occupant has a box to move to. When the newcomer comes from the
  // tray, the occupant goes to the tray instead.
  EXPECT_EQ(boxOf(2), 1);
  expectAt(board()->numberTile(1), boxAt(2));
  expectAt(board()->numberTile(2), boxAt(1));
  // One sparkle for each of the three drops: the swap moves two tiles but plays a single sound.
  EXPECT_EQ(h.plays("sparkle.mp3"), 3);
}

TEST_F(BoardDrop, ATileDroppedOnNothingGoesHomeAtOnceWithNoLock) {
  dropOn(1, 1);
  // The first drop has already played a sparkle, so the count is taken here and must stay the
  // same.
  const int sparkles = h.plays("sparkle.mp3");
  h.drag(board()->numberTile(1), {400, 200}, 0.2);
  EXPECT_FALSE(boxOf(1).has_value());
  // There is no wait before this check. Going home is a direct placement, and touches stay on
  // because no lock starts.
  expectAt(board()->numberTile(1), home(1), "at once");
  EXPECT_TRUE(board()->isTouchEnabled());
  EXPECT_EQ(h.plays("sparkle.mp3"), sparkles);
  EXPECT_EQ(board()->dropSlot(1)->image(), "Path_Stage_1_Blank_Button.png");
}

TEST_F(BoardDrop, ATapOnAPlacedTileDropsItIntoItsBoxAgain) {
  dropOn(1, 3);
  // A tap is a pick and a release on the same spot, so it counts as a full drop, with a second
  // sparkle and a new lock.
  h.tap(board()->numberTile(1));
  EXPECT_EQ(boxOf(1), 3);
  EXPECT_EQ(h.plays("sparkle.mp3"), 2);
  EXPECT_FALSE(board()->isTouchEnabled());
  settle();
  expectAt(board()->numberTile(1), boxAt(3));
}

// A tile released without a move still holds its box: it swaps with itself, so both flower pairs burst
// there. Carried off and back, it has left the box first and lands as a plain drop, with one burst.
TEST_F(BoardDrop, APlacedTileReleasedWithoutAMoveSwapsWithItself) {
  struct Case {
    const char* name;
    bool moves;
    int swapBursts;  // of flowers 1 and 2; every drop into a box bursts one of 3 and 4
  } cases[] = {{"tapped", false, 1}, {"carried off and back", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is opened again for each case, so that the flowers are parked and tile 1 is back
    // in the tray.
    ASSERT_NO_FATAL_FAILURE(openLevel(1));
    dropOn(1, 3);
    ASSERT_TRUE(isParked(board()->flower(1)) && isParked(board()->flower(2))) << "a drop from the tray";
    // A drop bursts either flower 3 or flower 4, so the test takes whichever is not parked.
    const eng::ParticleSystem* dropBurst = board()->flower(isParked(board()->flower(3)) ? 4 : 3);
    // The first drop's burst marks the place at box 3 where a swap's burst is expected too.
    const Vec2 atBox = dropBurst->position();
    const int sparkles = h.plays("sparkle.mp3");
    if (c.moves) {
      h.drag(board()->numberTile(1), releaseOver(3), 0.2);
    } else {
      h.tap(board()->numberTile(1));
    }
    EXPECT_EQ(boxOf(1), 3);
    EXPECT_EQ(h.plays("sparkle.mp3"), sparkles + 1);
    int swapBursts = 0;
    for (int f : {1, 2}) {
      // A parked flower has not burst. Exactly one of the pair may be out after the tap, and none
      // after the tile was carried off and back.
      if (isParked(board()->flower(f))) continue;
      ++swapBursts;
      expectAt(board()->flower(f), atBox, "the swap's burst");
    }
    EXPECT_EQ(swapBursts, c.swapBursts);
    settle();
    expectAt(board()->numberTile(1), boxAt(3));
  }
}

// The touch is sent step by step, because the shadow has to be seen while the finger is still
// down. Each event needs a tick before its effect can be read.
TEST_F(BoardDrop, TheBoxUnderTheCarriedTileIsShadowed) {
  eng::HeadlessHost& host = h.host();
  host.touchDown(7, centre(board()->numberTile(1)));
  h.advanceTicks(1);
  host.touchMove(7, releaseOver(2));
  h.advanceTicks(1);
  EXPECT_EQ(board()->dropSlot(2)->image(), "Path_Stage_1_Blank_Button_Shadow.png");
  EXPECT_EQ(board()->dropSlot(1)->image(), "Path_Stage_1_Blank_Button.png");
  expectAt(board()->numberTile(1), boxAt(2), "100 above the finger");
  host.touchUp(7, releaseOver(2));
  h.advanceTicks(1);
  EXPECT_EQ(boxOf(1), 2);
  EXPECT_EQ(board()->dropSlot(2)->image(), "Path_Stage_1_Blank_Button_Shadow.png") << "a drop keeps the images";
}

TEST_F(BoardDrop, ALearningTileWaitsForTheFirstMoveBeforeItRises) {
  // The finger lands 20 right of and below the centre, so a tile that jumped to it, as in the run
  // modes, would show a changed position.
  const Vec2 before = board()->numberTile(2)->position();
  h.host().touchDown(3, centre(board()->numberTile(2)) + Vec2{20, -20});
  h.advanceTicks(1);
  EXPECT_TRUE(board()->isDragging());
  expectAt(board()->numberTile(2), before);
  // The cancel ends the drag, so no finger is left down when the test finishes.
  h.host().touchCancel(3, centre(board()->numberTile(2)));
  h.advanceTicks(1);
}

TEST_F(BoardDrop, ACancelledDragSendsTheTileHome) {
  dropOn(1, 1);
  h.host().touchDown(5, centre(board()->numberTile(1)));
  h.advanceTicks(1);
  h.host().touchMove(5, releaseOver(4));
  h.advanceTicks(1);
  // The tile hangs over free box 4 at this moment. A cancel is not a drop, so it goes neither into
  // that box nor back into box 1, but to its tray slot.
  h.host().touchCancel(5, releaseOver(4));
  h.advanceTicks(1);
  EXPECT_FALSE(boxOf(1).has_value());
  expectAt(board()->numberTile(1), home(1));
  EXPECT_FALSE(board()->isDragging());
}

TEST_F(BoardDrop, ASecondFingerIsIgnoredWhileADragIsOn) {
  eng::HeadlessHost& host = h.host();
  const Vec2 tile2 = board()->numberTile(2)->position();
  host.touchDown(1, centre(board()->numberTile(1)));
  h.advanceTicks(1);
  host.touchDown(2, centre(board()->numberTile(2)));
  h.advanceTicks(1);
  // Both moves arrive in the same tick, the ignored finger's first, so the board has to tell them
  // apart by touch id and not by order.
  host.touchMove(2, releaseOver(3));
  host.touchMove(1, releaseOver(4));
  h.advanceTicks(1);
  host.touchUp(2, releaseOver(3));
  h.advanceTicks(1);
  EXPECT_TRUE(board()->isDragging()) << "the second finger's release ends nothing";
  expectAt(board()->numberTile(2), tile2, "the second tile never moved");
  host.touchUp(1, releaseOver(4));
  h.advanceTicks(1);
  EXPECT_EQ(boxOf(1), 4);
  EXPECT_FALSE(boxOf(2).has_value());
}

TEST_F(BoardDrop, AFingerRestingOffTheTilesDoesNotBlockTheNextPick) {
  // This finger stays down through the whole drop below. It hit no tile, so it must not be taken
  // as the dragging finger.
  h.host().touchDown(1, {400, 100});
  h.advanceTicks(1);
  EXPECT_FALSE(board()->isDragging());
  EXPECT_EQ(h.plays("tap.mp3"), 0);
  dropOn(2, 1);
  EXPECT_EQ(boxOf(2), 1);
  h.host().touchUp(1, {400, 100});
  h.advanceTicks(1);
}

TEST_F(BoardDrop, TheTickButtonLightsOnlyWhileEveryBoxHoldsATile) {
  for (int tile = 1; tile <= 3; ++tile) {
    // Tile and box numbers match only for convenience. The button asks whether the boxes are full,
    // not whether the sums are right.
    dropOn(tile, tile);
    EXPECT_FALSE(board()->tickButton()->isEnabled()) << tile << " boxes";
  }
  dropOn(4, 4);
  EXPECT_TRUE(board()->tickButton()->isEnabled());
  EXPECT_EQ(board()->tickButton()->opacity(), 255);
  EXPECT_EQ(board()->tickButton()->numberOfRunningActions(), 1u) << "the pulse";

  // A pick dims it; a drop on nothing leaves the board short of a tile.
  h.host().touchDown(9, centre(board()->numberTile(2)));
  h.advanceTicks(1);
  EXPECT_FALSE(board()->tickButton()->isEnabled());
  EXPECT_EQ(board()->tickButton()->opacity(), 150);
  h.host().touchMove(9, {400, 150});
  // The tile is carried to a place with no box, so the release sends it home and leaves three
  // boxes full.
  h.advanceTicks(1);
  h.host().touchUp(9, {400, 150});
  h.advanceTicks(1);
  EXPECT_FALSE(board()->tickButton()->isEnabled());
  dropOn(2, 2);
  EXPECT_TRUE(board()->tickButton()->isEnabled());
}

struct GridDrop : PathFixture {};

// Box 1 is full from the start, so the button lights after three drops. A tile released on the
// given box goes home without a lock, just as it does over empty space.
TEST_F(GridDrop, TheGivenBoxTakesNoTileAndCountsAsFull) {
  ASSERT_NO_FATAL_FAILURE(openLevel(2));  // b1 given 40; tiles 10, 30, 30
  h.drag(board()->numberTile(1), releaseOver(1), 0.2);
  EXPECT_FALSE(board()->occupancy().slotOf(1).has_value()) << "back to the tray";
  EXPECT_TRUE(board()->isTouchEnabled());
  // A tile meeting the given box and the box below it goes into that one.
  h.drag(board()->numberTile(1), releaseOver(1) + Vec2{0, -103}, 0.2);
  settle();
  // The finger is 103 lower than for box 1, so the tile overlaps boxes 1 and 3. The given box is
  // passed over and box 3 takes it.
  EXPECT_EQ(board()->occupancy().slotOf(1), 3);
  dropOn(2, 2);
  EXPECT_FALSE(board()->tickButton()->isEnabled());
  dropOn(3, 4);
  EXPECT_TRUE(board()->tickButton()->isEnabled()) << "three free boxes filled";
}

TEST_F(GridDrop, ATileMeetingTwoFreeBoxesGoesIntoTheFirst) {
  ASSERT_NO_FATAL_FAILURE(openLevel(3));  // b4 given
  // The same offset as in the given-box test, but here boxes 1 and 3 are both free, and the lower
  // number wins.
  h.drag(board()->numberTile(2), releaseOver(1) + Vec2{0, -103}, 0.2);
  settle();
  EXPECT_EQ(board()->occupancy().slotOf(2), 1);
}
