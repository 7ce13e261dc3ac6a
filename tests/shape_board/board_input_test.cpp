/*
 * Plays the hexagon stage through simulated touches and checks when the board accepts them, which
 * touch owns a drag, and what stops once the board is solved or closed. Touches enter through the
 * headless host with an id and a point, a tick runs, and the tests then read the board's state,
 * occupancy and tile positions. Time is counted in ticks, 60 to the second, so an extra tick in a
 * helper would shift the touch lock test. Where a tile has to travel home, settle() runs before
 * its position is read.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "frame/settings_keys.h"

using namespace shape_test;
using eng::Vec2;

namespace {

// Stage 6, a hexagon board of three tiles: 5, 15, 20 in slots 1, 2, 3 is right.
constexpr int kHexagon = 6;

struct BoardInput : BoardFixture {
  eng::HeadlessHost& host() { return h.host(); }
  void press(int id, Vec2 at) {
    host().touchDown(id, at);
    h.advanceTicks(1);
  }
  void move(int id, Vec2 to) {
    host().touchMove(id, to);
    h.advanceTicks(1);
  }
  void release(int id, Vec2 at) {
    host().touchUp(id, at);
    h.advanceTicks(1);
  }
  void solve() { arrange(board->stage().solutions.front()); }
  // Not simply the opposite of tickDimmed(): each demands the menu state, the opacity and the
  // image together, so a half-updated button fails both.
  bool tickUsable() const {
    return board->tickMenu()->isEnabled() && board->tickButton()->opacity() == 255 &&
           board->tickButton()->normalImage()->image() == "button_correct_enabled.png";
  }
  bool tickDimmed() const {
    return !board->tickMenu()->isEnabled() && board->tickButton()->opacity() == 150 &&
           board->tickButton()->normalImage()->image() == "button_correct_disabled.png";
  }
};

}  // namespace

TEST_F(BoardInput, TheTickIsUsableOnlyWhileEveryTileLiesInASlot) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  EXPECT_TRUE(tickDimmed());
  put(1, 5);
  EXPECT_TRUE(tickDimmed());
  put(2, 15);
  EXPECT_TRUE(tickDimmed());
  put(3, 20);
  EXPECT_TRUE(tickUsable());

  // Picking any tile dims it at once; putting the tile back makes it usable again.
  const Vec2 tile = centre(board->numberTile(2));
  press(1, tile);
  EXPECT_TRUE(tickDimmed());
  move(1, releaseOver(2));
  release(1, releaseOver(2));
  EXPECT_TRUE(tickUsable());

  // A tile taken out to empty space leaves the board incomplete; a tap on the dimmed tick checks nothing.
  settle();
  dropAt(2, {520, 700});
  EXPECT_TRUE(tickDimmed());
  const int taps = h.plays("tap.mp3");
  h.tap(board->tickButton());
  EXPECT_EQ(h.plays("tap.mp3"), taps);
  EXPECT_EQ(board->wrongSteps + board->rightSteps, 0);
}

TEST_F(BoardInput, TouchIsLockedForAQuarterSecondAfterEveryTouchEnd) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  // A touch on nothing ends, and locks touch too.
  h.tap(Vec2{520, 700});
  EXPECT_FALSE(board->isTouchEnabled());
  h.advanceTicks(13);  // 14 ticks after the end: still locked
  // This touch goes down on tick 14, inside the lock, and is ignored. The tick that press() runs
  // is the 15th and ends the lock; the release after it must not start a new one, because the
  // board never took the touch.
  press(1, centre(board->numberTile(1)));
  EXPECT_FALSE(board->isDragging());
  release(1, centre(board->numberTile(1)));
  EXPECT_TRUE(board->isTouchEnabled());  // back on 15 ticks (0.25 s) after the end
  press(2, centre(board->numberTile(1)));
  EXPECT_TRUE(board->isDragging());
}

TEST_F(BoardInput, ADragFollowsTheTouchThatStartedItAndIgnoresOthers) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  const Vec2 otherHome = board->numberTile(2)->position();
  press(1, centre(board->numberTile(1)));
  move(1, {500, 500});
  press(2, centre(board->numberTile(2)));
  move(2, {300, 300});
  expectAt(board->numberTile(1), {500, 550}, "the first touch's tile, 50 above its finger");
  expectAt(board->numberTile(2), otherHome, "the second touch picks nothing");
  release(2, {300, 300});
  // If this release did lock the board, the first finger's drag could be disturbed by a touch that
  // picked nothing.
  EXPECT_TRUE(board->isTouchEnabled()) << "an ignored touch does not lock the board";
  move(1, releaseOver(3));
  release(1, releaseOver(3));
  EXPECT_EQ(board->occupancy().tileIn(3), 1);
  EXPECT_FALSE(board->occupancy().slotOf(2));
}

TEST_F(BoardInput, AFingerRestingOffTheTilesDoesNotBlockThePickOfAnother) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  press(1, {520, 700});  // on no tile, and it stays down
  EXPECT_FALSE(board->isDragging());
  press(2, centre(board->numberTile(2)));
  EXPECT_TRUE(board->isDragging());
  move(2, releaseOver(1));
  // Touch 1 began before the drag but does not own it, so only the release of touch 2 may drop the
  // tile.
  release(1, {520, 700});
  EXPECT_TRUE(board->isDragging()) << "the resting finger lifts without ending the drag";
  release(2, releaseOver(1));
  EXPECT_FALSE(board->isDragging());
  EXPECT_EQ(board->occupancy().tileIn(1), 2);
}

TEST_F(BoardInput, ACancelledDragSendsTheTileHome) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  put(1, 5);
  press(1, centre(board->numberTile(1)));
  move(1, releaseOver(2));
  // The cancel comes over free slot 2, where an ordinary release would place the tile. The tile
  // must go back to its tray, and not to slot 1, from which it was picked.
  host().touchCancel(1, releaseOver(2));
  h.advanceTicks(1);
  EXPECT_FALSE(board->isDragging());
  settle();
  EXPECT_FALSE(board->occupancy().slotOf(1));
  expectAt(board->numberTile(1), board->layout().trays[0]);
  EXPECT_TRUE(tickDimmed());
}

TEST_F(BoardInput, ASolvedBoardTakesNoMoreTouchesChecksOrHints) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  solve();
  h.tap(board->tickButton());
  ASSERT_EQ(board->rightSteps, 1);
  EXPECT_TRUE(tickDimmed());

  const int taps = h.plays("tap.mp3");
  h.tap(board->tickButton());
  board->Final_Sum();  // even called directly
  EXPECT_EQ(board->rightSteps, 1);
  EXPECT_EQ(h.plays("tap.mp3"), taps);

  // One second is well past the 0.25 s lock, so a re-enable still pending from the tap would have
  // fired by now.
  h.advance(1);
  EXPECT_FALSE(board->isTouchEnabled()) << "no touch lock switches it back on";
  const Vec2 rest = board->numberTile(1)->position();
  h.drag(board->numberTile(1), {520, 700}, 0.5);
  EXPECT_EQ(board->occupancy().tileIn(1), 1);
  // Solved tiles keep hopping in their slots, so only x is compared, with one unit of tolerance.
  EXPECT_NEAR(board->numberTile(1)->position().x, rest.x, 1);

  h.settings().setBool(keys::kTimeChallengeHintOn, true);
  // A running poll would have consumed the flag within these ticks; it must stay set and the
  // bubble stay folded.
  h.advanceTicks(2);
  EXPECT_TRUE(h.settings().getBool(keys::kTimeChallengeHintOn)) << "the hint poll has stopped";
  EXPECT_FLOAT_EQ(board->shortHintBubble()->scaleY(), 0);

  const int seconds = board->stopwatchSeconds();
  h.advance(3);
  EXPECT_EQ(board->stopwatchSeconds(), seconds) << "the level clock has stopped";
}

TEST_F(BoardInput, ABoardClosedDuringItsIntroNeverSwitchesTouchOn) {
  // The board is built by hand because start() hands it over ready for touches, and this test has
  // to close it before that point.
  eng::Ref<TestBoard> made = TestBoard::create(Mode::Play, kHexagon);
  ASSERT_NE(made.get(), nullptr);
  board = made;
  eng::Ref<eng::Scene> scene = eng::Scene::create();
  scene->addChild(made);
  h.run(scene);
  h.advance(2);
  board->Close_Board();
  h.advance(5);
  EXPECT_FALSE(board->isTouchEnabled());
  // A count of 0 shows that the step which turns touch on never ran, which a disabled state alone
  // would not prove.
  EXPECT_EQ(board->touchOnSteps, 0);
}

TEST_F(BoardInput, ClosingDuringADragSendsTheTileHome) {
  ASSERT_NO_FATAL_FAILURE(start(kHexagon));
  put(1, 5);
  press(1, centre(board->numberTile(1)));
  move(1, {500, 500});
  board->Close_Board();
  // The drag ends and the slot is freed at once, before the tile has travelled; only the position
  // needs settle().
  EXPECT_FALSE(board->isDragging());
  EXPECT_FALSE(board->occupancy().slotOf(1));
  settle();
  expectAt(board->numberTile(1), board->layout().trays[0]);
  // The finger lifts after the close, and this late release must not bring touch back.
  release(1, {500, 500});
  EXPECT_FALSE(board->isTouchEnabled());
}
