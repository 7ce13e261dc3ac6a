// The Zuza Viva learning series played as a child plays it: from the level grid, level after level through
// the result popup, with the stars and unlocks read back from the store.
#include "engine/service_fixtures.h"
#include "frame/complete_screen.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/level_screen_2.h"
#include "frame/settings_keys.h"
#include "frame/voice_tables.h"
#include "path_fixture.h"
#include "path_sums/learning_puzzles.h"
#include "voice_plays.h"

using namespace path_test;

namespace {

constexpr int kZuzaViva = 2;
constexpr int kLearning = 1;

struct LearningSeries : PathFixture {
  int bestStars(int level) const { return BoardDriver::bestStars(kLearning, level); }

  // The popup of the level just ended, once it has swung in and its buttons can be hit.
  CompleteScreen* unfoldedPopup() {
    CompleteScreen* popup = learning()->resultPopup();
    h.advance(1.5);
    return popup;
  }
  void press(eng::MenuItem* item) {
    h.tap(item);
    h.advance(1.2);
  }
  int startVoices() const { return test::playsFrom(h, voices::kStartup); }
  // A wrong full board of the level: the free boxes filled in reverse solution order, which misses row 1
  // on every learning level.
  std::vector<int> wrongFill() const {
    const path_rules::PathPuzzle& p = board()->puzzle();
    std::vector<int> numbers;
    for (int k = p.tileCount; k >= 1; --k) numbers.push_back(p.tileNumber(k));
    return numbers;
  }
};

}  // namespace

TEST_F(LearningSeries, SixLevelsFromTheGridToTheSetCompletedPopup) {
  h.run(FinalLevelsToOpenGame::scene());
  h.advance(1.0);
  auto* grid = dynamic_cast<FinalLevelsToOpenGame*>(h.layer());
  ASSERT_NE(grid, nullptr);
  h.tap(grid->Level_Buttons[0]);
  h.advance(2.2);  // the pick's second, then the fade

  for (int level = 1; level <= path_rules::kLearningLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(learning(), nullptr);
    EXPECT_EQ(learning()->level(), level);
    EXPECT_EQ(Pass_View_No, level - 1);
    EXPECT_EQ(which_main_view, kZuzaViva);
    EXPECT_EQ(board()->puzzle().sums, path_rules::learningPuzzle(level)->sums);
    EXPECT_EQ(startVoices(), 1) << "every level greets";
    h.audio().clearCalls();
    popIn();
    ASSERT_NO_FATAL_FAILURE(solve());
    check();
    ASSERT_TRUE(board()->isClosed());

    CompleteScreen* popup = unfoldedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Opened);
    EXPECT_EQ(Pass_Bunch_No, 5);
    EXPECT_EQ(Pass_View_No, level);
    EXPECT_EQ(popup->Stars, 3) << "solved within 20 s, no wrong check";
    EXPECT_EQ(bestStars(level), 3);
    EXPECT_TRUE(lockOpen(level + 1)) << "level 6 opens lock 7, the time challenge";
    EXPECT_FALSE(lockOpen(level + 2));
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    // The popup shows the level's own counter.
    EXPECT_EQ(popup->Minutes_Label->string(), "0 :");
    const int seconds = board()->stopwatchSeconds();
    EXPECT_EQ(popup->Seconds_Label->string(), (seconds <= 9 ? "0" : "") + std::to_string(seconds));
    press(popup->Next_Item);
  }
  // After level 6 the set-completed popup opens over the last level.
  ASSERT_NE(learning(), nullptr);
  EXPECT_EQ(learning()->level(), 6);
  EXPECT_NE(childOf<LevelCompleted_GlimberyQuest>(learning()), nullptr);
}

TEST_F(LearningSeries, StarsFollowTheCounterAndTheWrongChecksAndTheBestIsKept) {
  struct Case {
    int wrongChecks;
    int minutes, seconds;  // the puzzle counter at the right check
    int stars;
  };
  const Case cases[] = {
      {0, 0, 20, 3}, {1, 0, 40, 3}, {0, 1, 30, 1},
      {0, 1, 50, 2}, {0, 5, 10, 3}, {2, 0, 30, 0},  // minute 0 with two wrong checks: none
      {3, 0, 30, 1},                                // and with three: one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wrongChecks) + " wrong at " + std::to_string(c.minutes) + ":" +
                 std::to_string(c.seconds));
    h.settings().setInt(keys::levelBestStars(kZuzaViva, kLearning, 1), 2);
    ASSERT_NO_FATAL_FAILURE(openLevel(1));
    if (c.wrongChecks > 0) {
      ASSERT_NO_FATAL_FAILURE(fill(wrongFill()));
      for (int w = 1; w <= c.wrongChecks; ++w) {
        check();
        // A tap on a placed tile drops it again and lights the tick button for the next check.
        h.tap(board()->numberTile(1));
        settle();
      }
      ASSERT_EQ(board()->wrongChecks(), c.wrongChecks);
      // Back to the tray, then the solution.
      for (int k = 1; k <= board()->puzzle().tileCount; ++k) {
        h.drag(board()->numberTile(k), {420, 120}, 0.1);
        h.advanceTicks(1);
      }
    }
    ASSERT_NO_FATAL_FAILURE(solve());
    const int target = c.minutes * 60 + c.seconds;
    ASSERT_LE(stopwatchTotal(), target);
    while (stopwatchTotal() < target) h.advanceTicks(1);
    check();
    ASSERT_TRUE(board()->isClosed());
    EXPECT_EQ(board()->stars(), c.stars);
    EXPECT_EQ(learning()->resultPopup()->Stars, c.stars);
    EXPECT_EQ(learning()->resultPopup()->Minutes_Label->string(), std::to_string(c.minutes) + " :");
    EXPECT_EQ(bestStars(1), std::max(2, c.stars)) << "never lowered, rewritten when equal or higher";
  }
}

TEST_F(LearningSeries, TheLastLevelOpensTheTimeChallengeAndLogsTheSeriesEnd) {
  test::CapturedLog captured;
  ASSERT_NO_FATAL_FAILURE(openLevel(6));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  EXPECT_TRUE(lockOpen(7));
  EXPECT_EQ(Pass_View_No, 6);
  const char* line = "Zuza Viva learning series completed";
  h.advance(7.9);
  EXPECT_FALSE(captured.has(eng::LogLevel::Debug, line));
  h.advance(0.2);
  EXPECT_TRUE(captured.has(eng::LogLevel::Debug, line));
}

TEST_F(LearningSeries, ReplayAndLevelLeaveThePopup) {
  ASSERT_NO_FATAL_FAILURE(openLevel(4));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  CompleteScreen* popup = unfoldedPopup();
  press(popup->Replay_Item);
  ASSERT_NE(learning(), nullptr);
  EXPECT_EQ(learning()->level(), 4) << "the same level again";

  popIn();
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  press(unfoldedPopup()->Level_Item);
  EXPECT_NE(dynamic_cast<FinalLevelsToOpenGame*>(h.layer()), nullptr);
}

TEST_F(LearningSeries, TheBackKeyDuringThePopInLeavesAtOnceAndStoresNothing) {
  Pass_View_No = 2;
  h.run(Path_Stage_1::scene());
  h.advance(0.5);
  h.audio().clearCalls();
  h.back();
  h.advanceTicks(1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  ASSERT_FALSE(h.audio().calls().empty());
  EXPECT_EQ(h.audio().calls().front().kind, eng::RecordingAudio::Kind::StopAllEffects);
  EXPECT_FALSE(lockOpen(4));
  EXPECT_EQ(bestStars(3), 0);
}

TEST_F(LearningSeries, ALevelNoOpenerLeavesPlaysTheFirst) {
  for (int passViewNo : {6, -3, 40}) {
    Pass_View_No = passViewNo;
    h.run(Path_Stage_1::scene());
    h.advanceTicks(1);
    ASSERT_NE(learning(), nullptr) << passViewNo;
    EXPECT_EQ(learning()->level(), 1);
    EXPECT_EQ(board()->puzzle().sums, path_rules::learningPuzzle(1)->sums);
  }
}
