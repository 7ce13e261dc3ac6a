// A solved challenge board opens the next one a few seconds later; a back key in any tick around that change
// either leaves the run for the mode menu before it, or comes in the fade after it and changes nothing: the
// run never goes on with the keys the mode menu reset.
#include <gtest/gtest.h>

#include "challenge_fixture.h"
#include "frame/level_screen_2.h"
#include "frame/run_state.h"
#include "scene_queries.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"
#include "sweep.h"

using namespace shape_test;

namespace {

constexpr int kTimeChallenge = 2;
constexpr int kLightning = 4;
constexpr int kPlaySeriesLock = 8;

struct BackAroundTheNextBoard : ChallengeFixture, test::TickSweep {
  // The back key `offset` ticks from the tick the next board is due in: `seconds` after the solve.
  void backAroundTheNextBoard(int seconds) { h.backInTick(eng::ticksFor(seconds) + offset()); }
};

}  // namespace

TEST_P(BackAroundTheNextBoard, TheTimeChallengeIsLeftOrGoesOnToLevelTwoWithItsStarsAndClock) {
  enter(kTimeChallenge);
  Shape_Time_Which_Level = 1;
  h.run(Shapes_Time_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(solveAfter(0));
  auto* solved = running<Shapes_Time_Challenge>();
  const int stars = solved->levelStars(), clock = runSeconds();
  backAroundTheNextBoard(stars);
  h.advance(1.5);
  if (inputFirst()) {
    EXPECT_TRUE(onModeMenu());
    EXPECT_EQ(runSeconds(), 0);
    EXPECT_EQ(stored(keys::kTimeChallengeStar), 0);
  } else {
    auto* next = running<Shapes_Time_Challenge>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, solved);
    EXPECT_EQ(next->level(), 2);
    EXPECT_EQ(Total_Stars_Shape_Level_2, stars);
    EXPECT_EQ(stored(keys::kTimeChallengeStar), stars);
    EXPECT_EQ(runSeconds(), clock);  // the clock has not started again yet
  }
  // No record of an unfinished run.
  EXPECT_EQ(runBestStars(kTimeChallenge), 0);
  EXPECT_EQ(stored(keys::timeHighScoreSeconds(kShapeSums).c_str()), 0);
  EXPECT_FALSE(lockOpen(kPlaySeriesLock));
}

TEST_P(BackAroundTheNextBoard, ALightningRunIsLeftOrGoesOnCountingDownWithItsStars) {
  enter(kLightning);
  Pass_View_No = 0;
  Shape_Lightining_Which_Level = 1;
  RunState(h.settings()).startLightningRun();
  h.run(Shapes_Lightning_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(solveAfter(0));
  auto* solved = running<Shapes_Lightning_Challenge>();
  const int stars = solved->boardStars();
  backAroundTheNextBoard(stars);
  h.advance(1.5);
  if (inputFirst()) {
    EXPECT_TRUE(onModeMenu());
    EXPECT_EQ(runKeys().stars(), 0);
  } else {
    auto* next = running<Shapes_Lightning_Challenge>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->stage().number, 2);
    EXPECT_EQ(Total_Stars_Shape_Level_4, stars);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    const int left = runKeys().totalSeconds();
    EXPECT_GT(left, 0);
    h.advance(2.0);
    EXPECT_LT(runKeys().totalSeconds(), left);  // the count-down runs
  }
  // The run's best stars were kept when the board was solved.
  EXPECT_EQ(runBestStars(kLightning), stars);
}

INSTANTIATE_TEST_SUITE_P(Ticks, BackAroundTheNextBoard, test::ticksAroundChange(), test::sweepName);
