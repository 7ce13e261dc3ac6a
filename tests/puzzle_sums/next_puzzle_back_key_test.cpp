// A solved Dorudu Redi challenge puzzle opens the next one 5 s later; a back key in any tick around that change
// either leaves the run for the mode menu before it, or comes in the fade after it and changes nothing: the
// run never goes on with the keys the mode menu reset.
#include <gtest/gtest.h>

#include "frame/level_screen_2.h"
#include "learn_fixture.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "sweep.h"

using namespace subtract_test;

namespace {

constexpr double kNextPuzzle = 5.0;
constexpr int kTimeChallenge = 2;
constexpr int kLightning = 4;

struct BackAroundTheNextPuzzle : LearnFixture, test::TickSweep {
  // Solves the first puzzle of the run, then presses the back key around the tick the next one is due in.
  template <class Screen>
  void solveThenBack() {
    h.run(Screen::scene());
    auto* screen = dynamic_cast<Screen*>(h.layer());
    ASSERT_NE(screen, nullptr);
    solved = screen;
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    ASSERT_NO_FATAL_FAILURE(solve());
    check();
    ASSERT_TRUE(board()->isClosed());
    stars = screen->stars();
    h.backInTick(eng::ticksFor(kNextPuzzle) + offset());
    h.advance(1.5);
  }

  const eng::Layer* solved = nullptr;  // compared only: it may be gone
  int stars = 0;
};

}  // namespace

TEST_P(BackAroundTheNextPuzzle, TheTimeChallengeIsLeftOrGoesOnToPuzzleTwoWithItsStarsAndClock) {
  ASSERT_NO_FATAL_FAILURE(solveThenBack<Subtract_TimeChallenge>());
  if (inputFirst()) {
    EXPECT_TRUE(onModeMenu());
    EXPECT_EQ(runKeys().stars(), 0);
    EXPECT_EQ(runKeys().totalSeconds(), 0);
  } else {
    auto* next = dynamic_cast<Subtract_TimeChallenge*>(h.layer());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, solved);
    EXPECT_EQ(runKeys().level(), 2);
    EXPECT_EQ(runKeys().stars(), stars);
  }
  EXPECT_EQ(runBestStars(kTimeChallenge), 0);
  EXPECT_EQ(h.settings().getInt(keys::timeHighScoreSeconds(kDoruduRedi)), 0);
}

TEST_P(BackAroundTheNextPuzzle, ALightningRunIsLeftOrGoesOnCountingDownWithItsStars) {
  runKeys().startLightningRun();
  ASSERT_NO_FATAL_FAILURE(solveThenBack<Subtract_Lightning>());
  if (inputFirst()) {
    EXPECT_TRUE(onModeMenu());
    EXPECT_EQ(runKeys().stars(), 0);
    return;
  }
  auto* next = dynamic_cast<Subtract_Lightning*>(h.layer());
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, solved);
  EXPECT_EQ(runKeys().level(), 2);
  EXPECT_EQ(runKeys().stars(), stars);
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  const int left = runKeys().totalSeconds();
  EXPECT_GT(left, 0);
  h.advance(2.0);
  EXPECT_LT(runKeys().totalSeconds(), left) << "the count-down goes on";
  EXPECT_EQ(runBestStars(kLightning), 0) << "nothing is kept before the run ends";
}

INSTANTIATE_TEST_SUITE_P(Ticks, BackAroundTheNextPuzzle, test::ticksAroundChange(), test::sweepName);
