// Zuza Viva's challenges at every tick around their delayed changes: a back key (or the pause popup's Replay)
// in any of them either comes first and leaves, or comes after; the board it leaves runs nothing more, so
// no next board, clock or run end ever runs on the keys the next screen has reset.
#include <gtest/gtest.h>

#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_screen_2.h"
#include "frame/pause_screen.h"
#include "path_fixture.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_4.h"
#include "sweep.h"

using namespace path_test;

namespace {

constexpr int kZuzaViva = 2;
constexpr int kTimeChallenge = 2;
constexpr int kLightning = 4;
constexpr double kClockStarts = 3.0;  // after a board's build
constexpr double kNextTimeBoard = 6.0;
constexpr double kNextLightningBoard = 5.0;
constexpr double kLastHeartEnds = 3.0;

struct AroundAChange : PathFixture, test::TickSweep {
  // A board of the challenge, as the mode menu and the help page leave things for it.
  template <class Board>
  Board* start(int mode) {
    OpenSixOrFourTeenLevelScreen = mode;
    Which_HelpScreen_Selected = modeCode(Game::ZuzaViva, static_cast<Mode>(mode));
    IsTimeChallengeFirstTime = IsLightingChallengeFirstTime = 1;
    RunState run(h.settings());
    if (mode == kLightning) {
      run.startLightningRun();
    } else {
      run.startNewRun();
    }
    const bool replacing = h.scene() != nullptr;
    h.run(Board::scene());
    if (replacing) h.advanceTicks(1);
    return dynamic_cast<Board*>(h.layer());
  }
  void solveAndCheck() {
    popIn();
    ASSERT_NO_FATAL_FAILURE(solve());
    check();
    ASSERT_TRUE(board()->isClosed());
  }
  // Solves the run's first board, then presses the back key around the tick the next one is due in,
  // `nextBoard` seconds after the check, and waits out the fade.
  template <class Board>
  void solveThenBack(int mode, double nextBoard) {
    solved = start<Board>(mode);
    ASSERT_NE(solved, nullptr);
    ASSERT_NO_FATAL_FAILURE(solveAndCheck());
    stars = board()->stars();
    clock = runKeys().totalSeconds();
    h.backInTick(eng::ticksFor(nextBoard) + offset());
    h.advance(1.5);
  }

  const eng::Layer* solved = nullptr;  // compared only: it may be gone
  // The board's stars and the run clock at the check.
  int stars = 0;
  int clock = 0;
};

}  // namespace

TEST_P(AroundAChange, TheBackKeyLeavesTheTimeChallengeOrComesInTheFadeToItsNextBoard) {
  ASSERT_NO_FATAL_FAILURE(solveThenBack<Path_Stage_2>(kTimeChallenge, kNextTimeBoard));
  if (inputFirst()) {
    EXPECT_TRUE(onModeMenu());
    EXPECT_EQ(runKeys().stars(), 0);
  } else {
    auto* next = dynamic_cast<Path_Stage_2*>(h.layer());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, solved);
    EXPECT_EQ(next->round(), 2);
    EXPECT_EQ(runKeys().level(), 2);
    EXPECT_EQ(runKeys().stars(), stars);
    EXPECT_EQ(runKeys().totalSeconds(), clock);
  }
  EXPECT_EQ(runBestStars(kTimeChallenge), 0);
}

TEST_P(AroundAChange, TheBackKeyLeavesTheLightningRunOrComesInTheFadeToItsNextBoard) {
  ASSERT_NO_FATAL_FAILURE(solveThenBack<Path_Stage_4>(kLightning, kNextLightningBoard));
  if (inputFirst()) {
    EXPECT_TRUE(onModeMenu());
    EXPECT_EQ(runKeys().stars(), 0);
    return;
  }
  auto* next = dynamic_cast<Path_Stage_4*>(h.layer());
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, solved);
  EXPECT_EQ(runKeys().level(), 2);
  EXPECT_EQ(runKeys().stars(), stars);
  EXPECT_EQ(runKeys().totalSeconds(), clock);
  h.advance(kClockStarts + 1.0);
  EXPECT_LT(runKeys().totalSeconds(), clock) << "the count-down goes on";
}

// The pause popup's Replay in the ticks around the old board's clock start (which the popup holds back):
// the replayed run starts at 0:00, or 1:00 in lightning, whatever the old board was about to do.
TEST_P(AroundAChange, APauseReplayAroundTheClockStartGivesTheOldClockNoTickOfTheNewRun) {
  struct Case {
    int mode;
    int startsAt;  // the new run's clock, in seconds
  } const cases[] = {{kTimeChallenge, 0}, {kLightning, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    const eng::Layer* old = c.mode == kLightning ? static_cast<eng::Layer*>(start<Path_Stage_4>(c.mode))
                                                 : static_cast<eng::Layer*>(start<Path_Stage_2>(c.mode));
    ASSERT_NE(old, nullptr);
    const int64_t clockStart = eng::director().ticks() + eng::ticksFor(kClockStarts);
    h.advance(1.1);  // the panel's buttons have popped in
    LeftPanel* panel = childOf<LeftPanel>(old);
    ASSERT_NE(panel, nullptr);
    h.tap(panel->Pause_Button);
    PauseScreen* pause = childOf<PauseScreen>(panel);
    ASSERT_NE(pause, nullptr);
    h.tapReleasedInTick(pause->Replay_Item, clockStart + offset() - eng::director().ticks());
    h.advance(1.5);  // the fade
    ASSERT_NE(board(), nullptr);
    EXPECT_NE(h.layer(), old);
    EXPECT_EQ(runKeys().totalSeconds(), c.startsAt);
    EXPECT_FALSE(Pause_Screen_Active);
  }
}

// The back key in the ticks around the end of a lightning run lost by its last heart: before it the run is
// left and never ends; after it the end has kept the run's own stars.
TEST_P(AroundAChange, TheBackKeyLeavesTheRunOrComesAfterTheLastHeartEndedItWithItsStars) {
  h.settings().setInt(keys::runBestStars(kZuzaViva, kLightning), 1);
  ASSERT_NE(start<Path_Stage_4>(kLightning), nullptr);
  ASSERT_NO_FATAL_FAILURE(solveAndCheck());
  const int stars = board()->stars();
  ASSERT_GT(stars, 1);
  h.advance(kNextLightningBoard + 1.2);
  eng::Ref<eng::Layer> lost(board());
  ASSERT_NE(lost, nullptr);
  popIn();
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  for (int wrong = 1; wrong <= 2; ++wrong) {
    check();
    settle();
    h.tap(board()->numberTile(1));  // drops it again: the tick button lights for the next check
    settle();
  }
  check();
  ASSERT_EQ(runKeys().hearts(), 0);
  // The panel ends the run on the tick after its last-heart timer.
  h.backInTick(eng::ticksFor(kLastHeartEnds) + 1 + offset());
  h.advance(1.0);
  EXPECT_TRUE(onModeMenu());
  const size_t popups = childrenOf<LevelCompleted_LightingChallenge>(lost).size();
  if (inputFirst()) {
    EXPECT_EQ(popups, 0u) << "a run the player left never ends";
    EXPECT_EQ(runBestStars(kLightning), 1);
  } else {
    ASSERT_EQ(popups, 1u);
    EXPECT_EQ(childOf<LevelCompleted_LightingChallenge>(lost)->Stars_Label->string(), std::to_string(stars));
    EXPECT_EQ(runBestStars(kLightning), stars);
  }
}

INSTANTIATE_TEST_SUITE_P(Ticks, AroundAChange, test::ticksAroundChange(), test::sweepName);
