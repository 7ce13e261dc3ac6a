// The Zuza Viva play series played as a child plays it: hearts, the lost level and its popup, the stars of
// the counter that runs ahead of the panel clock, and the unlocks, read back from the store.
#include "engine/service_fixtures.h"
#include "frame/button_sound.h"
#include "frame/complete_screen.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/level_screen_2.h"
#include "frame/pause_screen.h"
#include "frame/settings_keys.h"
#include "path_fixture.h"
#include "path_sums/path_stage_3.h"
#include "path_sums/puzzle_bank.h"

using namespace path_test;

namespace {

constexpr int kZuzaViva = 2;
constexpr int kPlay = 3;

// Opens play levels by number and reads back what a run stores: stars, hearts, clock and level
// counter. Each value is read afresh from the settings, so the tests see what was written and not
// a copy held by the screen.
struct PlaySeries : PathFixture {
  // Null when the running scene is not a play level, which is why the tests assert it after each
  // scene change.
  Path_Stage_3* play() const { return dynamic_cast<Path_Stage_3*>(h.layer()); }
  LeftPanel* panel() const { return Path_Stage_3_Left_Panel; }

  void openPlay(int level) {
    // Pass_View_No counts from 0 and has to be set before the scene is built, because the scene
    // takes its level from it.
    Pass_View_No = level - 1;
    h.run(Path_Stage_3::scene());
    ASSERT_NE(play(), nullptr);
    popIn();
  }
  int bestStars(int level) const { return BoardDriver::bestStars(kPlay, level); }
  int panelClock() const { return RunState(h.settings()).totalSeconds(); }
  int hearts() const { return RunState(h.settings()).hearts(); }
  int levelCount() const { return RunState(h.settings()).level(); }

  // Checks the wrong board, then drops a placed tile again so the tick button lights for the next check.
  void checkWrongAgain() {
    check();
    h.tap(board()->numberTile(1));
    settle();
  }
  void press(eng::MenuItem* item) {
    h.tap(item);
    h.advance(1.2);
  }
  // Labels 1, 3 and 5 hold the two terms and the total; the signs are added here so that a test
  // can compare the whole equation as one string.
  std::string hintShown() const {
    return board()->hintLabel(1)->string() + " + " + board()->hintLabel(3)->string() + " = " +
           board()->hintLabel(5)->string();
  }
};

}  // namespace

TEST_F(PlaySeries, FourteenLevelsThroughNextWithTheirLocksAndTheLevelCounter) {
  ASSERT_NO_FATAL_FAILURE(openPlay(1));
  for (int level = 1; level <= path_rules::kPlayLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(play()->level(), level);
    EXPECT_EQ(which_main_view, kZuzaViva);
    EXPECT_EQ(board()->puzzle().sums, path_rules::playLevel(level)->sums);
    EXPECT_EQ(board()->puzzle().tiles, path_rules::playLevel(level)->tiles);
    expectAt(board()->sumBox(2), {756, 478});
    h.audio().clearCalls();
    // Taken before the check, since the check itself raises the counter.
    const int counted = levelCount();
    ASSERT_NO_FATAL_FAILURE(solve());
    check();
    ASSERT_TRUE(board()->isClosed());
    EXPECT_EQ(board()->stars(), 3);
    EXPECT_EQ(bestStars(level), 3);
    // Level n opens lock n + 8: level 1 opens lock 9, and level 14 opens lock 22. The next lock
    // must still be closed, so a solved level opens one step and no more.
    EXPECT_TRUE(lockOpen(level + 8)) << "level 14 opens lock 22, the lightning challenge";
    EXPECT_FALSE(lockOpen(level + 9));
    EXPECT_EQ(levelCount(), counted + 1);
    // Stars, lock and counter must already be flushed here, before the popup is used, so leaving
    // at this point loses nothing.
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    EXPECT_GE(h.plays(kButtonSound), 1);

    const int stopped = panelClock();
    h.advance(1.5);
    EXPECT_EQ(panelClock(), stopped) << "the clock stops at the solution";
    CompleteScreen* popup = play()->resultPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Opened);
    EXPECT_EQ(Pass_Bunch_No, 7);
    // Because Pass_View_No counts from 0, the number of the level just solved already names the
    // next one: after level 3 it is 3, which opens level 4.
    EXPECT_EQ(Pass_View_No, level);
    EXPECT_EQ(popup->Stars, 3);
    press(popup->Next_Item);
    // Only a new board needs time for its tiles to pop in; after the last level the same screen
    // stays.
    if (level < path_rules::kPlayLevels) popIn();
  }
  // After level 14 Next opens the set-completed popup over the last level.
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(play()->level(), 14);
  EXPECT_NE(childOf<LevelCompleted_GlimberyQuest>(play()), nullptr);
}

TEST_F(PlaySeries, TheClockStartsAt3SecondsAndTheCounterRatesTheBoard3SecondsAhead) {
  struct Case {
    int wrongChecks;
    int panelSeconds;  // the panel clock at the right check
    int stars;         // of the counter, 3 s ahead
  };
  // The expected stars follow the play rule at the panel time plus 3. Two wrong checks at 0:30 are
  // rated at 0:33 and give 2 stars; at 0:45 they are rated at 0:48 and give 1.
  const Case cases[] = {
      {0, 38, 2},              // 0:38 shown, rated 0:41
      {0, 37, 3},              // rated 0:40
      {1, 35, 3},              // rated 0:38
      {2, 30, 2}, {2, 45, 1},  // rated 0:48 with two wrong checks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wrongChecks) + " wrong, the clock at 0:" + std::to_string(c.panelSeconds));
    // Refills the hearts for each case. Wrong checks add up over the cases, one in the third and
    // two in the fourth, so without this the fourth case would lose its level before it is solved.
    RunState(h.settings()).startNewRun();
    h.settings().setInt(keys::kTimeChallengeS, 25);  // a run's earlier clock: Timer_Start sets 0:00
    Pass_View_No = 0;
    h.run(Path_Stage_3::scene());
    ASSERT_NE(play(), nullptr);
    // 2.9 s and then 0.2 s more lie on either side of the start at 3.0 s, so the stale 25 must
    // still show first and 0 right after.
    h.advance(2.9);
    EXPECT_EQ(panelClock(), 25) << "the clock waits for its start";
    h.advance(0.2);
    EXPECT_EQ(panelClock(), 0);
    if (c.wrongChecks > 0) {
      ASSERT_NO_FATAL_FAILURE(fillWrong());
      for (int w = 1; w <= c.wrongChecks; ++w) checkWrongAgain();
      // The wrong tiles go back to the tray so that solve starts from free boxes.
      clearBoxes();
    }
    ASSERT_NO_FATAL_FAILURE(solve());
    // The loop below can only wait forwards. If placing the tiles had already used up the time,
    // the case would rate a later second than the one it names.
    ASSERT_LT(panelClock(), c.panelSeconds);
    while (panelClock() < c.panelSeconds) h.advanceTicks(1);
    EXPECT_EQ(stopwatchTotal(), c.panelSeconds + 3);
    check();
    ASSERT_TRUE(board()->isClosed());
    EXPECT_EQ(board()->stars(), c.stars);
    EXPECT_EQ(play()->resultPopup()->Stars, c.stars);
    EXPECT_EQ(play()->resultPopup()->Seconds_Label->string(), std::to_string(c.panelSeconds + 3))
        << "the popup shows the counter";
    EXPECT_EQ(bestStars(1), c.stars);
    // A stored best is not lowered, so the 3 stars of the third case would hide the 2 of the
    // fourth if the store were not cleared.
    h.settings().setInt(keys::levelBestStars(kZuzaViva, kPlay, 1), 0);
  }
}

TEST_F(PlaySeries, EachWrongCheckTakesAHeartAndTheLastOneLosesTheLevelAtOnce) {
  ASSERT_NO_FATAL_FAILURE(openPlay(2));
  const int counted = levelCount();
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  // The same wrong board is checked again each time. Two checks take the hearts from 3 to 1 and
  // leave the level running, so the third is the one that loses it.
  for (int left : {2, 1}) {
    checkWrongAgain();
    EXPECT_EQ(hearts(), left);
    EXPECT_FALSE(play()->resultPopup()->Opened);
    EXPECT_FALSE(board()->isClosed());
  }
  // Gives the panel clock time to move off 0, so that the later comparison shows a clock that
  // stopped and not one that never started.
  h.advance(5.0);
  const int shownAtLoss = stopwatchTotal();
  const int clockAtLoss = panelClock();
  ASSERT_GT(clockAtLoss, 0);
  check();
  EXPECT_EQ(hearts(), 0);
  EXPECT_EQ(board()->wrongChecks(), 3);
  EXPECT_TRUE(board()->isClosed());
  EXPECT_FALSE(board()->isTouchEnabled());
  EXPECT_FALSE(board()->tickButton()->isEnabled());
  CompleteScreen* popup = play()->resultPopup();
  EXPECT_TRUE(popup->Opened);
  EXPECT_EQ(popup->Stars, 0);
  // The popup pads a single digit with a zero, so 9 seconds reads 09.
  EXPECT_EQ(popup->Seconds_Label->string(), (shownAtLoss <= 9 ? "0" : "") + std::to_string(shownAtLoss))
      << "the counter's time";
  // The praise is in a bitmap label or, when that is null, in a plain one, and each has its own
  // wording, so either text is accepted.
  const std::string praise = popup->Praise_Bitmap ? popup->Praise_Bitmap->string() : popup->Praise_Label->string();
  EXPECT_TRUE(praise == "Lost it..!" || praise == "lost it") << praise;
  EXPECT_FLOAT_EQ(popup->Next_Item->scaleX(), 0) << "a lost level has no Next";

  EXPECT_FALSE(h.settings().hasUnflushedChanges());

  // Everything stands still under the popup: clock, counter, hint poll, touches and the tick button.
  h.settings().setBool(keys::kTimeChallengeHintOn, true);
  const eng::Vec2 home = board()->numberTile(2)->position();
  h.drag(board()->numberTile(2), releaseOver(2), 0.2);
  h.advance(3.0);
  EXPECT_EQ(board()->numberTile(2)->position(), home);
  EXPECT_EQ(stopwatchTotal(), shownAtLoss);
  EXPECT_EQ(panelClock(), clockAtLoss);
  EXPECT_FALSE(isOpen(board()->hintPanel()));
  // Calls the check directly, past the disabled tick button, to show that a closed board itself
  // refuses to count another wrong check or take a heart.
  board()->Done_Action();
  EXPECT_EQ(board()->wrongChecks(), 3);
  EXPECT_EQ(hearts(), 0);

  // Solving level 2 would have opened lock 10, stored its stars and raised the counter; a loss
  // does none of these.
  EXPECT_FALSE(lockOpen(10));
  EXPECT_EQ(bestStars(2), 0);
  EXPECT_EQ(levelCount(), counted);

  press(popup->Replay_Item);
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(play()->level(), 2) << "the same level again";
  EXPECT_EQ(hearts(), 3);
  EXPECT_EQ(levelCount(), counted);
}

TEST_F(PlaySeries, AClockStartDueAfterTheLossKeepsTheClockStopped) {
  // With one heart left the first wrong check loses the level. It is set before opening, which
  // does not refill the hearts.
  RunState(h.settings()).setHearts(1);
  ASSERT_NO_FATAL_FAILURE(openPlay(1));
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  check();
  ASSERT_TRUE(play()->resultPopup()->Opened);
  const int clock = panelClock();
  // Stands for a start that was due when the level was lost. It must not set the clock going again
  // under the popup.
  play()->Timer_Start();
  h.advance(3.0);
  EXPECT_EQ(panelClock(), clock);
}

// The side panel closes before the lost page opens: a tap where its pause button stood reaches the page.
TEST_F(PlaySeries, TheLostPageTakesTheTapsWhereThePanelStood) {
  RunState(h.settings()).setHearts(1);
  ASSERT_NO_FATAL_FAILURE(openPlay(1));
  // Read while the panel is still in place. After the loss the panel is parked far off the screen,
  // and its button's centre would no longer be the spot a child taps.
  const eng::Vec2 pauseAt = centre(panel()->Pause_Button);
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  check();
  CompleteScreen* popup = play()->resultPopup();
  ASSERT_TRUE(popup->Opened);
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_TRUE(isParked(panel()));
  h.advance(2.5);  // the lost page is up
  h.tap(pauseAt);
  h.advance(0.5);
  EXPECT_EQ(childOf<PauseScreen>(panel()), nullptr);
  EXPECT_FALSE(Pause_Screen_Active);
  // The first tap must not have opened a pause or blocked the page, so the page's own button still
  // has to work.
  h.tap(popup->Level_Item);
  h.advance(1.2);
  EXPECT_NE(dynamic_cast<FinalLevelsToOpenGame*>(h.layer()), nullptr) << "the lost page's Level button";
}

TEST_F(PlaySeries, AWrongGridCheckWaitsForTheHintButtonAndShowsTheGivenBoxRules) {
  struct Case {
    int level;
    std::vector<int> numbers;  // the free boxes, in box order
    const char* hint;
  };
  // Row 1 is b1 + b2 and column 1 is b1 + b3. In the first case 150 + 450 misses 700, so b1 is
  // hidden. In the second the row is right but 250 + 400 misses the column's 400, so b3 is hidden.
  // In the third 300 + 375 misses 700, and in the last 15 + 25 misses 60.
  const Case cases[] = {
      {3, {150, 250, 400}, "? + 450 = 700"},  // b2 given, row 1 wrong
      {3, {250, 400, 150}, "250 + ? = 400"},  // row 1 right, column 1 wrong
      {5, {300, 325, 375}, "? + 375 = 700"},  // b4 given, column 1 wrong
      {9, {15, 25, 55, 35}, "? + 25 = 60"},   // no given box, 25 in b2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.hint);
    ASSERT_NO_FATAL_FAILURE(openPlay(c.level));
    ASSERT_NO_FATAL_FAILURE(fill(c.numbers));
    check();
    h.advance(0.5);
    EXPECT_EQ(hintShown(), c.hint);
    EXPECT_FALSE(isOpen(board()->hintPanel())) << "the hint waits for its button";
    h.tap(panel()->Hint_Button);
    h.advance(0.5);
    EXPECT_TRUE(isOpen(board()->hintPanel()));
    EXPECT_EQ(hearts(), 2);
    // Each case costs a heart and opening a level gives none back, so without the refill the third
    // case would lose its level.
    RunState(h.settings()).setHearts(3);
  }
}

TEST_F(PlaySeries, AStoredBestIsNeverLowered) {
  h.settings().setInt(keys::levelBestStars(kZuzaViva, kPlay, 4), 3);
  ASSERT_NO_FATAL_FAILURE(openPlay(4));
  // Two wrong checks bring the rating down to 2 stars and leave one heart, so the level can still
  // be solved with a result below the stored 3.
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  checkWrongAgain();
  checkWrongAgain();
  clearBoxes();
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  EXPECT_EQ(board()->stars(), 2);
  EXPECT_EQ(bestStars(4), 3);
}

TEST_F(PlaySeries, TheLastLevelLogsTheSeriesEnd) {
  // Has to exist before the level is solved so that it catches the line when it is written.
  test::CapturedLog captured;
  ASSERT_NO_FATAL_FAILURE(openPlay(14));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  EXPECT_TRUE(lockOpen(22));
  const char* line = "Zuza Viva play series completed";
  // The line is due about 8 s after the check, and the two waits lie on either side of it. The
  // lock above is open at once and does not wait for it.
  h.advance(7.9);
  EXPECT_FALSE(captured.has(eng::LogLevel::Debug, line));
  h.advance(0.2);
  EXPECT_TRUE(captured.has(eng::LogLevel::Debug, line));
}

TEST_F(PlaySeries, TheBackKeyLeavesForTheModeMenuAndStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(openPlay(6));
  // The board is solved but not checked. Lock 14 and the stars of level 6 depend on the check, so
  // leaving now must store neither.
  ASSERT_NO_FATAL_FAILURE(solve());
  h.back();
  h.advanceTicks(1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  EXPECT_FALSE(lockOpen(14));
  EXPECT_EQ(bestStars(6), 0);
}
