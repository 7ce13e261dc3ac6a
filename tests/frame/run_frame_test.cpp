// The run frame on a board of its own, for each game: what the three games' challenge runs take from it.
#include "frame/run_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/settings.h"
#include "frame/draw_orders.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen_2.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "harness.h"
#include "scene_queries.h"
#include "shell_board.h"

using shell_test::ShellBoard;

namespace {

constexpr Game kGames[] = {Game::ShapeSums, Game::ZuzaViva, Game::DoruduRedi};

std::string nameOf(Game game) { return "game " + std::to_string(number(game)); }

// A stored best below, equal to and above a run's stars, and the best the run leaves.
struct StoredBest {
  const char* name;
  int stored;
  int kept;
};
std::vector<StoredBest> storedBestsAround(int runStars) {
  return {
      {"below the run", runStars - 1, runStars}, {"equal", runStars, runStars}, {"above", runStars + 2, runStars + 2}};
}

// A run's board on the shell board, its run frame built for the game and mode as a run's screen builds it.
struct RunFrameTest : ::testing::Test {
  test::Harness h;
  ShellBoard* board = nullptr;
  LeftPanel* kept = nullptr;  // the run's panel variable
  std::unique_ptr<RunFrame> frame;

  void start(Game game, Mode mode) {
    game_state::reset();
    kept = nullptr;
    eng::Ref<ShellBoard> made = ShellBoard::create();
    board = made;
    frame = std::make_unique<RunFrame>(RunFrame::Run{game, mode, &kept});
    ASSERT_TRUE(frame->build(*made));
    h.run(eng::Scene::holding(made));
    h.advanceTicks(1);
  }
  // The run's board of the game and mode over a store that holds the best of the mode.
  void startOver(Game game, Mode mode, const StoredBest& best) {
    start(game, mode);
    h.settings().setInt(keys::runBestStars(number(game), number(mode)), best.stored);
  }
  // What the store file holds: a value that reached it was flushed.
  int saved(const std::string& key) const { return eng::Settings(h.settings().path()).getInt(key); }
  bool savedBool(const std::string& key) const { return eng::Settings(h.settings().path()).getBool(key); }
};

}  // namespace

TEST_F(RunFrameTest, TheRunsPanelIsOfItsModeAtTheGamesDrawingOrderKeptInTheRunsVariable) {
  for (Game game : kGames) {
    for (Mode mode : {Mode::TimeChallenge, Mode::Lightning}) {
      SCOPED_TRACE(nameOf(game) + " mode " + std::to_string(number(mode)));
      start(game, mode);
      ASSERT_NE(frame->panel(), nullptr);
      EXPECT_EQ(kept, frame->panel());
      EXPECT_EQ(frame->panel()->parent(), board);
      EXPECT_EQ(frame->panel()->zOrder(), drawOrders(game).sidePanel);
      EXPECT_EQ(frame->panel()->PanelType, number(mode));
      EXPECT_TRUE(board->isBackKeyEnabled());
    }
  }
}

TEST_F(RunFrameTest, TheBackKeyStopsTheSoundsAndOpensTheModeMenu) {
  start(Game::ZuzaViva, Mode::Lightning);
  frame->backKey();
  EXPECT_FALSE(board->isBackKeyEnabled());
  const auto& calls = h.audio().calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const auto& call) { return call.kind == eng::RecordingAudio::Kind::StopAllEffects; }),
            1);
  h.advanceTicks(1);
  EXPECT_TRUE(test::is<LevelScreen_2>(h.layer()));
}

TEST_F(RunFrameTest, TheNextStepComesAfterItsTimeUnlessTheLightningRunEndsFirst) {
  for (bool endsFirst : {false, true}) {
    SCOPED_TRACE(endsFirst);
    start(Game::DoruduRedi, Mode::Lightning);
    int steps = 0;
    frame->nextStepAfter(5.0, [&] { ++steps; });
    h.advanceTicks(eng::ticksFor(5.0) - 1);
    EXPECT_EQ(steps, 0);
    if (endsFirst) frame->endLightningRun(*board);
    h.advanceTicks(1);
    EXPECT_EQ(steps, endsFirst ? 0 : 1);
  }
}

// The run keys as a lightning run leaves them: 0:07 left, two hearts, the fifth level, four stars.
TEST_F(RunFrameTest, ALightningRunEndsOnceWithItsKeysOnThePopupAndTheHigherBestKept) {
  for (Game game : kGames) {
    for (const StoredBest& c : storedBestsAround(4)) {
      SCOPED_TRACE(nameOf(game) + ", the stored best " + c.name);
      startOver(game, Mode::Lightning, c);
      RunState run(h.settings());
      run.setClock(0, 7);
      run.setHearts(2);
      run.setLevel(5);
      run.setStars(4);
      IsLightingChallengeFirstTime = 1;  // a run's end is never the intro page

      LevelCompleted_LightingChallenge* popup = frame->endLightningRun(*board);
      ASSERT_NE(popup, nullptr);
      EXPECT_TRUE(frame->isOver());
      EXPECT_TRUE(board->isClosed());
      EXPECT_TRUE(frame->panel()->Run_Ended);
      EXPECT_EQ(popup->parent(), board);
      EXPECT_EQ(popup->zOrder(), drawOrders(game).lightningResult);
      EXPECT_EQ(popup->Time_Left_Label->string(), "0:7");
      EXPECT_EQ(popup->Hearts_Label->string(), "2/3");
      EXPECT_EQ(popup->Levels_Label->string(), "5");
      EXPECT_EQ(popup->Stars_Label->string(), "4");
      EXPECT_EQ(saved(keys::runBestStars(number(game), number(Mode::Lightning))), c.kept);
      EXPECT_FALSE(h.settings().hasUnflushedChanges());

      EXPECT_EQ(frame->endLightningRun(*board), nullptr) << "a run ends once";
      EXPECT_EQ(test::childrenOf<LevelCompleted_LightingChallenge>(board).size(), 1u);
    }
  }
}

TEST_F(RunFrameTest, ATimeChallengeEndsWithThePanelClosedThePlaySeriesOpenAndTheHigherBestTotal) {
  for (Game game : kGames) {
    for (const StoredBest& c : storedBestsAround(8)) {
      SCOPED_TRACE(nameOf(game) + ", the stored best " + c.name);
      startOver(game, Mode::TimeChallenge, c);
      RunState(h.settings()).setClock(2, 5);
      IsTimeChallengeFirstTime = 1;

      LevelCompleted_TimeChallenge* popup = frame->endTimeChallenge(8, 3);
      ASSERT_NE(popup, nullptr);
      EXPECT_TRUE(frame->isOver());
      EXPECT_TRUE(frame->panel()->Run_Ended) << "the panel under the result page takes no taps";
      EXPECT_EQ(popup->parent(), board);
      EXPECT_EQ(popup->zOrder(), drawOrders(game).timeChallengeResult);
      EXPECT_EQ(popup->Run_Time_Label->string(), "2:5");
      EXPECT_EQ(popup->Stars_Label->string(), "8/9");
      EXPECT_EQ(popup->Levels_Label->string(), "3/3");
      EXPECT_EQ(saved(keys::runBestStars(number(game), number(Mode::TimeChallenge))), c.kept);
      EXPECT_TRUE(savedBool(keys::levelLock(number(game), keys::lockNumber(number(Mode::Play), 1))));
      EXPECT_FALSE(h.settings().hasUnflushedChanges());
    }
  }
}

// A run whose stars are the run keys' ends with the last board's stars, landed or still in flight.
TEST_F(RunFrameTest, ATimeChallengeOnTheRunKeysCountsTheLastBoardsStarsStillInFlight) {
  for (int inFlight : {0, 3}) {
    SCOPED_TRACE(inFlight);
    start(Game::DoruduRedi, Mode::TimeChallenge);
    RunState(h.settings()).setStars(5);
    IsTimeChallengeFirstTime = 1;
    LevelCompleted_TimeChallenge* popup = frame->endTimeChallengeOnKeys(inFlight, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Stars_Label->string(), std::to_string(5 + inFlight) + "/9");
    EXPECT_EQ(saved(keys::runBestStars(number(Game::DoruduRedi), number(Mode::TimeChallenge))), 5 + inFlight);
    EXPECT_TRUE(frame->panel()->Run_Ended);
    h.advance(4.5);
    EXPECT_EQ(RunState(h.settings()).stars(), 5 + inFlight) << "the last board's stars have landed";
  }
}

TEST_F(RunFrameTest, ThePanelClockStartsOnAnOpenBoardOnly) {
  struct Case {
    const char* name;
    ClockStart start;
    bool closed;
    int clock;  // the clock keys after the start, in seconds, from 1:40
    bool running;
  } cases[] = {
      {"a run's clock goes on", ClockStart::RunOn, false, 100, true},
      {"a play level's clock from 0:00", ClockStart::FromZero, false, 0, true},
      {"a closed board", ClockStart::RunOn, true, 100, false},
      {"a closed play level", ClockStart::FromZero, true, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(Game::ZuzaViva, Mode::TimeChallenge);
    RunState(h.settings()).setClock(1, 40);
    if (c.closed) board->Close_Board();
    EXPECT_EQ(startPanelClock(*board, *frame->panel(), c.start), c.running);
    EXPECT_EQ(RunState(h.settings()).totalSeconds(), c.clock);
    h.advance(1.0);
    EXPECT_EQ(RunState(h.settings()).totalSeconds(), c.clock + (c.running ? 1 : 0));
  }
}
