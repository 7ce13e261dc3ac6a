// The Dorudu Redi lightning run: puzzles drawn against the history, the count-down standing between
// puzzles, a run ended once by the clock or by the hearts, with its popup and the best stars.
#include <gtest/gtest.h>

#include <set>

#include "frame/level_completed_lighting_challenge.h"
#include "frame/pause_screen.h"
#include "learn_fixture.h"
#include "puzzle_sums/subtract_lightning.h"
#include "scene_queries.h"

using namespace subtract_test;

namespace {

// Every helper reads the layer on show anew, because a solve replaces the whole screen; run() is
// null once some other screen stands there, which is how leaving the run is seen.
struct Lightning : LearnFixture {
  Subtract_Lightning* run() const { return dynamic_cast<Subtract_Lightning*>(h.layer()); }

  void start(int minutes, int seconds) {
    runKeys().startLightningRun();
    // Set after the run's start and before the scene is built, so the first puzzle already counts
    // down from the test's own time.
    runKeys().setClock(minutes, seconds);
    h.run(Subtract_Lightning::scene());
    ASSERT_NE(run(), nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
  }
  int popups() const { return static_cast<int>(test::childrenOf<LevelCompleted_LightingChallenge>(run()).size()); }
  int best() const { return runBestStars(number(Mode::Lightning)); }
  // A full board, wrong: the first two tiles on each other's slots.
  void wrongCheck() {
    // The board has to be full: it is the swapped pair that makes this check wrong, not an empty
    // slot.
    ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
    check();
  }
};

}  // namespace

TEST_F(Lightning, PuzzlesComeFromTheHistoryWithoutRepeats) {
  std::set<int> seen;
  // Each create() draws one puzzle and records it in the shared Sub_Lightning_View, so twenty
  // screens in a row, none of them ever run, walk through the whole table.
  for (int n = 1; n <= subtract_rules::kPuzzleCount; ++n) {
    eng::Ref<Subtract_Lightning> screen = Subtract_Lightning::create();
    ASSERT_NE(screen.get(), nullptr);
    EXPECT_EQ(screen->puzzle(), subtract_rules::findPuzzle(screen->puzzleNumber()));
    EXPECT_TRUE(seen.insert(screen->puzzleNumber()).second) << "puzzle " << screen->puzzleNumber() << " again";
  }
  EXPECT_EQ(Sub_Lightning_View, LightningHistory{}) << "emptied once all twenty were shown";
}

TEST_F(Lightning, TheNextPuzzleIsAskedForFiveSecondsAfterASolve) {
  ASSERT_NO_FATAL_FAILURE(start(1, 0));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  ASSERT_TRUE(run()->isClosed());
  expectNextScreenAfter(5.0);
}

TEST_F(Lightning, ASolveStopsTheClockFliesTheStarsAndTheNextPuzzleFollows) {
  ASSERT_NO_FATAL_FAILURE(start(1, 0));
  EXPECT_EQ(Sub_Lightning_LeftPanel->PanelType, LeftPanel::Panel_Lightning);
  Subtract_Lightning* first = run();
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  ASSERT_TRUE(first->isClosed());
  EXPECT_EQ(first->stars(), 3);
  EXPECT_EQ(runKeys().level(), 2);
  // Read right after the solve; every later comparison with it shows that no second was lost in
  // between.
  const int left = runKeys().totalSeconds();
  // Pause during the 5 s before the next puzzle: Play does not start the stopped clock.
  h.tap(Sub_Lightning_LeftPanel->Pause_Button);
  h.advance(0.5);
  PauseScreen* pause = childOf<PauseScreen>(Sub_Lightning_LeftPanel);
  ASSERT_NE(pause, nullptr);
  h.tap(pause->Play_Item);
  // With the 0.5 s above, about 3.5 s after the solve: the stars have landed but the next puzzle
  // is not due. The 2.0 s below carry it past 5.0.
  h.advance(3.0);
  EXPECT_EQ(runKeys().totalSeconds(), left);
  EXPECT_EQ(runKeys().stars(), 3) << "the stars land before the next puzzle";
  h.advance(2.0);
  ASSERT_NE(run(), nullptr);
  EXPECT_NE(run(), first) << "the next puzzle 5.0 s after the solve";
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  EXPECT_EQ(runKeys().totalSeconds(), left) << "the count-down stood through the entry";
  // A little over one second, so that exactly one count falls whatever the rounding of the ticks.
  h.advance(1.05);
  EXPECT_EQ(runKeys().totalSeconds(), left - 1);
}

TEST_F(Lightning, ARunThatRunsOutOfTimeEndsOnceWithItsPopup) {
  // A poorer best than the 3 stars this run earns, so the end of the run has to raise it.
  h.settings().setInt(keys::runBestStars(kDoruduRedi, 4), 2);
  ASSERT_NO_FATAL_FAILURE(start(0, 10));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  // Covers the 5 s wait for the second puzzle. The 12 s further down then outlast the ten seconds
  // the run began with, so the clock must reach 0 on an unsolved board.
  h.advance(6.5);
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  h.advance(12.0);
  Subtract_Lightning* last = run();
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->isRunOver());
  EXPECT_FALSE(last->isTouchEnabled());
  EXPECT_FALSE(last->tickMenu()->isEnabled());
  EXPECT_EQ(popups(), 1);
  LevelCompleted_LightingChallenge* popup = childOf<LevelCompleted_LightingChallenge>(last);
  EXPECT_EQ(popup->zOrder(), 10000000);
  EXPECT_EQ(best(), 3);
  EXPECT_EQ(runKeys().level(), 2) << "1 + the puzzles solved";
  EXPECT_EQ(runKeys().totalSeconds(), 0);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  // A second end changes nothing.
  last->TouchOff();
  EXPECT_EQ(popups(), 1);
}

TEST_F(Lightning, ARunThatLosesItsHeartsEndsThreeSecondsAfterTheLast) {
  // A better best than the run will earn: with no puzzle solved it ends on 0 stars, and the stored
  // 1 must stay.
  h.settings().setInt(keys::runBestStars(kDoruduRedi, 4), 1);
  ASSERT_NO_FATAL_FAILURE(start(1, 0));
  ASSERT_NO_FATAL_FAILURE(wrongCheck());
  EXPECT_EQ(runKeys().hearts(), 2);
  EXPECT_EQ(run()->wrongChecks(), 1);
  EXPECT_EQ(Sub_Lightning_LeftPanel->Hint_Active, 0) << "no hint in a lightning run";
  for (int h2 = 1; h2 >= 0; --h2) {
    // The tapped tile belongs to the last blank, not to the swapped pair, so those two still make
    // the next check wrong. Hearts go from 2 to 1 and then to 0.
    h.tap(tileOf(run(), run()->puzzle()->blanks().back()));
    settle();
    check();
    EXPECT_EQ(runKeys().hearts(), h2);
  }
  // The last heart closes the board at once; the run ends 3.0 s later.
  EXPECT_TRUE(run()->isClosed());
  EXPECT_FALSE(run()->isTouchEnabled());
  EXPECT_FALSE(run()->tickMenu()->isEnabled());
  EXPECT_EQ(popups(), 0);
  // Just past the 3.0 s delay; the popup count of 0 above shows that the end did not come with the
  // last check.
  h.advance(3.1);
  EXPECT_EQ(popups(), 1);
  EXPECT_TRUE(run()->isRunOver());
  EXPECT_EQ(runKeys().hearts(), 3) << "the popup's build gives the next run its hearts";
  EXPECT_EQ(best(), 1) << "a run of no stars keeps a better best";
  // Longer than both the 3 s end and the 5 s wait for a next puzzle, so a timer still pending
  // would show up here as a second popup.
  h.advance(6.0);
  EXPECT_EQ(popups(), 1);
}

TEST_F(Lightning, BackKeyLeavesTheRunWithoutAResult) {
  h.settings().setInt(keys::runBestStars(kDoruduRedi, 4), 0);
  ASSERT_NO_FATAL_FAILURE(start(1, 0));
  // Copied after the start, so it already holds the puzzle on screen: leaving the run must neither
  // take that puzzle back nor draw another.
  const LightningHistory history = Sub_Lightning_View;
  h.back();
  h.advance(0.1);
  EXPECT_EQ(run(), nullptr);
  EXPECT_EQ(Sub_Lightning_View, history);
  EXPECT_FALSE(h.settings().getInt(keys::runBestStars(kDoruduRedi, 4)));
}
