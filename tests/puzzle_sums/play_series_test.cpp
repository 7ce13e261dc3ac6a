// The Dorudu Redi play series: fourteen levels from the first to the set-completed popup, a level lost by
// its hearts, and a double tick after a solve.
#include <gtest/gtest.h>

#include "frame/level_completed_glimbery_quest.h"
#include "learn_fixture.h"
#include "puzzle_sums/subtract_play.h"

using namespace subtract_test;

namespace {

// The play series' number, used both to choose the series for the level screen and in the key of a
// level's best stars.
constexpr int kPlay = 3;

struct PlaySeries : LearnFixture {
  Subtract_Play* play() const { return dynamic_cast<Subtract_Play*>(h.layer()); }

  // The level goes into Pass_View_No and into the saved run state before the scene is built, so
  // both agree when the screen opens. Call it inside ASSERT_NO_FATAL_FAILURE, since a failed
  // ASSERT in here ends just this helper.
  void openPlay(int level) {
    OpenSixOrFourTeenLevelScreen = kPlay;
    Pass_View_No = level;
    RunState(h.settings()).setLevel(level);
    h.run(Subtract_Play::scene());
    ASSERT_NE(play(), nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
  }
  int playBest(int level) const { return h.settings().getInt(keys::levelBestStars(kDoruduRedi, kPlay, level)); }
  int hearts() const { return RunState(h.settings()).hearts(); }
};

}  // namespace

TEST_F(PlaySeries, FourteenLevelsWithStarsAndUnlocks) {
  ASSERT_NO_FATAL_FAILURE(openPlay(1));
  for (int level = 1; level <= subtract_rules::kPlayLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(play(), nullptr);
    ASSERT_EQ(play()->level(), level);
    // Play levels begin at puzzle 7: level 1 plays 7 and level 14 plays 20, the last of the table.
    ASSERT_EQ(play()->puzzle()->number, level + 6);
    EXPECT_EQ(Sub_Play_LeftPanel->PanelType, LeftPanel::Panel_Play);
    EXPECT_EQ(play()->tickMenu()->zOrder(), 20);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    ASSERT_NO_FATAL_FAILURE(solve());
    // Instant drops: every placed tile lies exactly on its slot at once.
    for (int k : play()->puzzle()->blanks()) EXPECT_EQ(tileOf(play(), k)->position(), slotOf(play(), k)->position());
    check();
    ASSERT_TRUE(play()->isClosed());
    // Time for the popup to unfold; its Next button cannot be hit earlier.
    h.advance(1.6);
    ASSERT_NE(CS_Play, nullptr);
    EXPECT_EQ(CS_Play->Stars, 3);
    EXPECT_EQ(Pass_Bunch_No, 11);
    // After level 14 this is 15, a level that does not exist; Next must then bring the
    // set-completed popup instead of another board.
    EXPECT_EQ(Pass_View_No, level + 1);
    EXPECT_EQ(playBest(level), 3);
    EXPECT_TRUE(lockOpen(level + 8));  // after level 14: lock 22, the lightning challenge
    EXPECT_EQ(RunState(h.settings()).level(), level + 1);
    // The result is already written out while the popup is still open, before any button is
    // pressed.
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    h.tap(CS_Play->Next_Item);
    h.advance(1.2);
  }
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(play()->level(), subtract_rules::kPlayLevels);
  EXPECT_NE(childOf<LevelCompleted_GlimberyQuest>(play()), nullptr);
}

TEST_F(PlaySeries, TheClockStartsFromZeroAtSevenAndGivesTheStars) {
  // A clock left over from an earlier level. The screen has to reset it, or the stars would be
  // rated from 2:30 onwards.
  RunState(h.settings()).setClock(2, 30);
  ASSERT_NO_FATAL_FAILURE(openPlay(2));
  EXPECT_EQ(RunState(h.settings()).totalSeconds(), 0);
  // A solve without wrong checks earns 3 stars up to :20. From :21 the middle band rates just one
  // or two wrong checks, so minute 0 gives 1 star.
  h.advance(25.0);  // the panel clock past :20
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  EXPECT_EQ(CS_Play->Stars, 1);  // 0:2x with no wrong check: the minutes rule, minute 0
}

TEST_F(PlaySeries, EveryWrongCheckCostsAHeartAndTheThirdLosesTheLevel) {
  ASSERT_NO_FATAL_FAILURE(openPlay(1));  // puzzle 7: blanks 1, 4, 11, 12
  // Tiles 1 and 4 lie on each other's slots and stay there through the test. The taps on tile 11
  // change the board between checks without putting that pair right.
  ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
  check();
  EXPECT_EQ(hearts(), 2);
  EXPECT_EQ(play()->wrongChecks(), 1);
  EXPECT_EQ(Sub_Play_LeftPanel->Hint_Active, 1);
  h.tap(tileOf(play(), 11));
  settle();
  check();
  EXPECT_EQ(hearts(), 1);
  EXPECT_EQ(play()->wrongChecks(), 2);
  h.tap(tileOf(play(), 11));
  settle();
  check();
  // The last heart: the level is lost at once, touch and tick off, the clock stopped, 0 stars.
  EXPECT_EQ(hearts(), 0);
  // The third wrong check takes the last heart but is not added to the count, which stays at 2.
  EXPECT_EQ(play()->wrongChecks(), 2);
  EXPECT_TRUE(play()->isClosed());
  EXPECT_FALSE(play()->isTouchEnabled());
  EXPECT_FALSE(play()->tickMenu()->isEnabled());
  // Taken at the moment of the loss; the same value two seconds later shows that the clock stands.
  const int clock = RunState(h.settings()).totalSeconds();
  h.advance(2.0);
  EXPECT_EQ(RunState(h.settings()).totalSeconds(), clock);
  EXPECT_TRUE(CS_Play->Opened);
  EXPECT_EQ(CS_Play->Stars, 0);
  EXPECT_EQ(CS_Play->Praise_Index, 0);  // a lost level
  EXPECT_EQ(playBest(1), 0);
  // Lock 9 is the one a solved level 1 opens.
  EXPECT_FALSE(lockOpen(9));
}

// The lost page's Replay plays the lost level again, with its hearts back.
TEST_F(PlaySeries, ReplayAfterALostLevelPlaysThatLevelAgain) {
  ASSERT_NO_FATAL_FAILURE(openPlay(2));
  ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
  for (int wrong = 1; wrong <= 3; ++wrong) {
    check();
    // The third check closes the board, so no tile is tapped after it.
    if (wrong == 3) break;
    h.tap(tileOf(play(), play()->puzzle()->blanks().back()));
    settle();
  }
  ASSERT_TRUE(play()->isClosed());
  h.advance(1.6);
  ASSERT_TRUE(CS_Play->Opened);
  ASSERT_EQ(CS_Play->Stars, 0);
  h.tap(CS_Play->Replay_Item);
  h.advance(1.2);
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(play()->level(), 2);
  // Level 2 plus 6: the lost level's puzzle again, not puzzle 9 of the level after it.
  EXPECT_EQ(play()->puzzle()->number, 8);
  EXPECT_EQ(hearts(), 3);
}

TEST_F(PlaySeries, AReplaceFiresItsFlowerOnTheSlotAndTheTileSentHomeIsThereAtOnce) {
  ASSERT_NO_FATAL_FAILURE(openPlay(1));  // puzzle 7: blanks 1, 4, 11, 12
  dropOn(1, 4);
  // Tile 1's own drop has just fired a flower on slot 4. Stopping all four leaves the second drop
  // as the sole cause of whatever is active below.
  for (int i = 1; i <= 4; ++i) play()->flower(i)->stopSystem();
  // Slot 4 is taken, so tile 11 replaces tile 1, which goes home. The flower may mark the slot but
  // not that return.
  dropOn(11, 4);
  const eng::Vec2 slot = slotOf(play(), 4)->position();
  bool atSlot = false, atHome = false;
  for (int i = 1; i <= 4; ++i) {
    atSlot |= play()->flower(i)->isActive() && play()->flower(i)->position() == slot;
    atHome |= play()->flower(i)->isActive() && play()->flower(i)->position() == homeOfCell(play(), 1);
  }
  EXPECT_TRUE(atSlot);
  EXPECT_FALSE(atHome);
  // Checked without letting time pass: a tile that glided home would still be on its way.
  EXPECT_EQ(tileOf(play(), 1)->position(), homeOfCell(play(), 1));
  EXPECT_EQ(slotOfTile(play(), 1), std::nullopt);
}

TEST_F(PlaySeries, ADoubleTickAfterASolveChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(openPlay(3));
  const std::vector<int> blanks = play()->puzzle()->blanks();
  // All blanks but the last. Writing n + 1 on the left keeps the unsigned size from wrapping if
  // the list were empty.
  for (size_t n = 0; n + 1 < blanks.size(); ++n) dropOn(blanks[n], blanks[n]);
  h.drag(tileOf(play(), blanks.back()), releaseOver(blanks.back()), 0.2);
  // Ticked straight after the drag with no settle(), while the drop's delayed touch-on is still
  // pending. The solve has to cancel it, or the closed board would take touches again.
  check();
  ASSERT_TRUE(play()->isClosed());
  const int level = RunState(h.settings()).level();
  check();
  // Calls the tick's action directly, past the menu, so the closed board itself must refuse it and
  // not just a disabled button.
  play()->Right_Action();
  h.advance(0.5);
  EXPECT_EQ(RunState(h.settings()).level(), level);
  EXPECT_FALSE(play()->isTouchEnabled()) << "the drop's touch-on was cancelled";
  EXPECT_EQ(h.plays("button.mp3"), 1);
}
