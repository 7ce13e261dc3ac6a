// The Shape Sums time challenge played through its three levels to its popup, as a child plays it.
#include <gtest/gtest.h>

#include <string>

#include "challenge_fixture.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen_2.h"
#include "frame/text_format.h"
#include "shape_challenges/shapes_time_challenge.h"

using namespace shape_test;

namespace {

constexpr int kTimeChallenge = 2;
constexpr int kPlaySeriesLock = 8;

struct TimeChallenge : ChallengeFixture {
  void SetUp() override {
    ChallengeFixture::SetUp();
    enter(kTimeChallenge);
    Shape_Time_Which_Level = 1;  // as the help page's Play leaves it
  }

  Shapes_Time_Challenge* challenge() const { return running<Shapes_Time_Challenge>(); }
  void storeBestTotal(int total) { h.settings().setInt(keys::runBestStars(kShapeSums, kTimeChallenge), total); }

  // The level shown on the panel, its run total and its furniture, as each level starts.
  void expectLevelStart(int level, int total) {
    Shapes_Time_Challenge* scene = challenge();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->level(), level);
    EXPECT_EQ(left_panel->PanelType, LeftPanel::Panel_TimeChallenge);
    EXPECT_EQ(left_panel->Level_Label->string(), textf("%d/3", level));
    EXPECT_EQ(left_panel->First_Label->string(), textf("x %d", total));
    EXPECT_GE(scene->stage().number, 1);
    EXPECT_LE(scene->stage().number, 6);
    EXPECT_EQ(shape_which_stage, scene->stage().number);
    expectAt(scene->targetBoard(), {480, 800}, "target board");
    expectAt(scene->tickMenu(), {605, 704}, "tick menu");
  }

  // Waits until just before the moment, checks the level is still there, then until the next level runs.
  void expectNextLevelAfter(double seconds, Shapes_Time_Challenge* solved) {
    h.advance(seconds - 1.0 / 60);
    EXPECT_EQ(challenge(), solved);
    EXPECT_FALSE(eng::director().isFading());
    h.advance(1.0 / 60 + 1.0 + 1.0 / 60);  // the fade
    ASSERT_NE(challenge(), nullptr);
    EXPECT_NE(challenge(), solved);
    EXPECT_FALSE(eng::director().isFading());
  }
};

}  // namespace

TEST_F(TimeChallenge, ThreeLevelsEndInThePopupWithTheBestTotalAndThePlaySeriesOpen) {
  storeBestTotal(4);
  h.run(Shapes_Time_Challenge::scene());
  struct Plan {
    int wrongChecks;
    int seconds;  // the stopwatch at the right check, at least
    int stars;
  } const plans[] = {{0, 0, 3}, {1, 0, 2}, {0, 30, 1}};
  int total = 0;
  int runClock = 0;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Plan& plan = plans[level - 1];
    ASSERT_NO_FATAL_FAILURE(expectLevelStart(level, total));
    EXPECT_EQ(stored(keys::kTimeChallengeStar), total);  // every star of the levels before has landed
    EXPECT_EQ(runSeconds(), runClock);                   // the clock stood still between the levels
    Shapes_Time_Challenge* scene = challenge();
    ASSERT_NO_FATAL_FAILURE(solveAfter(plan.wrongChecks, 0, plan.seconds));
    EXPECT_EQ(scene->levelStars(), plan.stars);
    total += plan.stars;
    EXPECT_EQ(Total_Stars_Shape_Level_2, total);
    EXPECT_EQ(Shape_Time_Which_Level, level + 1);
    // The panel's clock counted the level from its touch-on, like the level's stopwatch.
    runClock += stopwatchTotal();
    EXPECT_EQ(runSeconds(), runClock);
    if (level < 3) {
      ASSERT_NO_FATAL_FAILURE(expectNextLevelAfter(plan.stars, scene));
    }
  }

  Shapes_Time_Challenge* last = challenge();
  h.advance(4.0 - 1.0 / 60);
  EXPECT_EQ(runBestStars(kTimeChallenge), 4);
  h.advance(1.0 / 60);
  EXPECT_EQ(runBestStars(kTimeChallenge), 6);
  EXPECT_FALSE(lockOpen(kPlaySeriesLock));
  EXPECT_EQ(last->resultPopup(), nullptr);
  h.advance(0.5);
  EXPECT_TRUE(lockOpen(kPlaySeriesLock));
  EXPECT_EQ(Shape_Time_Which_Level, 1);
  LevelCompleted_TimeChallenge* popup = last->resultPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parent(), last);
  EXPECT_EQ(popup->zOrder(), 1410065408);
  EXPECT_TRUE(popup->Is_Result_Page);
  EXPECT_EQ(popup->Stars_Label->string(), "6/9");
  EXPECT_EQ(popup->Levels_Label->string(), "3/3");
  EXPECT_EQ(popup->Run_Time_Label->string(), textf("%d:%d", runClock / 60, runClock % 60));
  EXPECT_EQ(stored(keys::kTimeChallengeStar), 6);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());  // the best total, the lock and the best time
  h.tap(left_panel->Pause_Button);
  EXPECT_FALSE(Pause_Screen_Active) << "the panel takes no taps under the result page";
  // The last level stays under the popup, closed.
  h.advance(2);
  EXPECT_EQ(challenge(), last);
  EXPECT_FALSE(last->isTouchEnabled());
  EXPECT_FALSE(last->tickMenu()->isEnabled());
}

TEST_F(TimeChallenge, ALastLevelBelowTheBestKeepsTheBestAndLevelTwoAndThreeShowTheRunSoFar) {
  storeBestTotal(7);
  Shape_Time_Which_Level = 3;
  Total_Stars_Shape_Level_2 = 2;
  h.settings().setInt(keys::kTimeChallengeM, 1);
  h.settings().setInt(keys::kTimeChallengeS, 5);
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(expectLevelStart(3, 2));
  ASSERT_NO_FATAL_FAILURE(solveAfter(0));
  const int runClock = 65 + stopwatchTotal();
  h.advance(4.5);
  EXPECT_EQ(runBestStars(kTimeChallenge), 7);
  ASSERT_NE(challenge()->resultPopup(), nullptr);
  EXPECT_EQ(challenge()->resultPopup()->Stars_Label->string(), "5/9");
  EXPECT_EQ(challenge()->resultPopup()->Run_Time_Label->string(), textf("%d:%d", runClock / 60, runClock % 60));
}

// The run keys hold minutes past 99: the result page and the record show the run's own time.
TEST_F(TimeChallenge, ARunPastNinetyNineMinutesIsRecordedAndShownAsItsTime) {
  Shape_Time_Which_Level = 3;
  h.settings().setInt(keys::kTimeChallengeM, 99);
  h.settings().setInt(keys::kTimeChallengeS, 58);
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(solveAfter(0, 0, 7));
  const int runClock = 99 * 60 + 58 + stopwatchTotal();
  ASSERT_GE(runClock, 100 * 60 + 5);
  EXPECT_EQ(runSeconds(), runClock);
  h.advance(4.5);
  LevelCompleted_TimeChallenge* popup = challenge()->resultPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Run_Time_Label->string(), textf("%d:%d", runClock / 60, runClock % 60));
  EXPECT_EQ(popup->Best_Time_Label->string(), textf("%d:%02d", runClock / 60, runClock % 60));
  EXPECT_EQ(stored(keys::timeHighScoreMinutes(kShapeSums).c_str()), runClock / 60);
  EXPECT_EQ(stored(keys::timeHighScoreSeconds(kShapeSums).c_str()), runClock % 60);
}

TEST_F(TimeChallenge, NoStarsOpenTheNextLevelAtOnce) {
  h.run(Shapes_Time_Challenge::scene());
  Shapes_Time_Challenge* first = challenge();
  ASSERT_NO_FATAL_FAILURE(solveAfter(4));
  EXPECT_EQ(first->levelStars(), 0);
  EXPECT_EQ(Total_Stars_Shape_Level_2, 0);
  h.advanceTicks(2);
  EXPECT_TRUE(eng::director().isFading());
  h.advance(1.0);
  ASSERT_NE(challenge(), nullptr);
  EXPECT_EQ(challenge()->level(), 2);
}

TEST_F(TimeChallenge, ACheckRightAfterTheLastDropKeepsTouchOff) {
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  const std::vector<int> solution = driven()->stage().solutions.front();
  ASSERT_NO_FATAL_FAILURE(arrange({solution.begin(), solution.end() - 1}));
  // The last tile goes in with a quick drag and the tick is pressed before the touch lock is over.
  const shape_rules::Stage& stage = driven()->stage();
  int tile = 0;
  for (int t = 1; t <= stage.slotCount() && !tile; ++t) {
    if (stage.tileNumber(t) == solution.back() && !driven()->occupancy().slotOf(t)) tile = t;
  }
  ASSERT_NE(tile, 0);
  const eng::Vec2 at = releaseOver(stage.slotCount());
  h.drag(driven()->numberTile(tile), {at.x - 12, at.y + 8}, 0.15);
  ASSERT_FALSE(driven()->isTouchEnabled());
  check();
  ASSERT_TRUE(driven()->isClosed());
  h.advance(0.5);
  EXPECT_FALSE(driven()->isTouchEnabled());
  // A finger on the board now moves nothing.
  const eng::Vec2 before = driven()->numberTile(1)->position();
  h.drag(driven()->numberTile(1), {100, 100}, 0.3);
  EXPECT_FLOAT_EQ(driven()->numberTile(1)->position().x, before.x);
}

TEST_F(TimeChallenge, WrongChecksKeepTheClockRunningAndSwitchTheHintOn) {
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  ASSERT_NO_FATAL_FAILURE(arrange(wrongBoard()));
  const int before = runSeconds();
  check();
  EXPECT_FALSE(driven()->isClosed());
  EXPECT_EQ(driven()->wrongChecks(), 1);
  EXPECT_EQ(left_panel->Hint_Active, 1);
  EXPECT_FALSE(driven()->tickMenu()->isEnabled());
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);  // no hearts in this mode
  h.advance(2.0);
  EXPECT_EQ(runSeconds(), before + 2);
  // The hint button opens the bubble of a wrong group.
  h.tap(left_panel->Hint_Button);
  h.advance(0.3);
  EXPECT_TRUE(isOpen(driven()->shortHintBubble()) || isOpen(driven()->equationHintBubble()));
  EXPECT_EQ(left_panel->Hint_Active, 0);
}

TEST_F(TimeChallenge, LeavingBeforeThePopupKeepsNoRecordAndTheNextRunStartsAtLevelOne) {
  storeBestTotal(1);
  Shape_Time_Which_Level = 3;
  Total_Stars_Shape_Level_2 = 6;
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(solveAfter(0));
  h.advance(2.0);
  h.back();
  h.advance(5.0);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  EXPECT_EQ(runBestStars(kTimeChallenge), 1);
  EXPECT_FALSE(lockOpen(kPlaySeriesLock));

  // Opened again (say through a replay that sets nothing), the run starts over.
  h.settings().setInt(keys::kTimeChallengeS, 40);
  eng::director().replaceScene(Shapes_Time_Challenge::scene());
  h.advanceTicks(1);
  ASSERT_NO_FATAL_FAILURE(expectLevelStart(1, 0));
  EXPECT_EQ(Total_Stars_Shape_Level_2, 0);
  EXPECT_EQ(runSeconds(), 0);
}

// Fingers on the screen while the next level fades in, and a second finger during a drag, change nothing.
TEST_F(TimeChallenge, TapsDuringTheFadeAndASecondFingerDoNothing) {
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(solveAfter(0));
  Shapes_Time_Challenge* first = challenge();
  const int stars = first->levelStars();
  h.advance(stars + 0.3);
  ASSERT_TRUE(eng::director().isFading());
  h.tap(first->numberTile(1));
  h.tap(first->tickButton());
  h.back();
  h.advance(1.0);
  ASSERT_NE(challenge(), nullptr);
  ASSERT_NE(challenge(), first);
  EXPECT_EQ(challenge()->level(), 2);
  EXPECT_EQ(Total_Stars_Shape_Level_2, stars);

  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  const eng::Vec2 secondHome = driven()->numberTile(2)->position();
  // Tile 1 is dragged by one finger while another presses and lifts on tile 2.
  const eng::Vec2 from = centre(driven()->numberTile(1));
  const eng::Vec2 to = releaseOver(1);
  h.host().touchDown(41, from);
  h.advanceTicks(1);
  h.host().touchMove(41, (from + to) * 0.5f);
  h.host().touchDown(42, centre(driven()->numberTile(2)));
  h.advanceTicks(1);
  h.host().touchMove(42, releaseOver(2));
  h.host().touchUp(42, releaseOver(2));
  h.advanceTicks(1);
  h.host().touchMove(41, to);
  h.advanceTicks(1);
  h.host().touchUp(41, to);
  h.advanceTicks(1);
  settle();
  EXPECT_EQ(driven()->occupancy().tileIn(1), 1);
  EXPECT_FALSE(driven()->occupancy().slotOf(2));
  expectAt(driven()->numberTile(2), secondHome, "the second finger's tile");
}
