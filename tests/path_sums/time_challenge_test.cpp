// The Zuza Viva time challenge played as a child plays it: three boards of distinct bank entries, each
// solved, the next one 6 s later through a fade, and after the third the best total, the play series' lock
// and the time-challenge popup.
#include <set>

#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen_2.h"
#include "frame/pause_screen.h"
#include "path_fixture.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/puzzle_bank.h"

using namespace path_test;

namespace {

constexpr int kZuzaViva = 2;
constexpr int kTimeChallenge = 2;

// Starts and reads a run of three boards. The round is not passed in: the scene works it out from
// Path_Stage_2_Completed, which a test can set before starting.
struct TimeChallenge : PathFixture {
  void SetUp() override {
    PathFixture::SetUp();
    IsTimeChallengeFirstTime = 1;  // the intro page has been seen: the popup shows the run
  }
  // Null once the run has left for another scene, such as the mode menu.
  Path_Stage_2* screen() const { return dynamic_cast<Path_Stage_2*>(h.layer()); }
  void start() {
    h.run(Path_Stage_2::scene());
    ASSERT_NE(screen(), nullptr);
    popIn();
  }
  int clock() const { return RunState(h.settings()).totalSeconds(); }
};

}  // namespace

TEST_F(TimeChallenge, ARunOfThreeDistinctBoardsEndsInItsPopupWithTheBestTotal) {
  // The run earns 8 stars, so a best of 7 must rise to 8 and a best of 9 must stay.
  for (int storedBest : {7, 9}) {
    SCOPED_TRACE("best so far " + std::to_string(storedBest));
    RunState(h.settings()).startNewRun();
    Path_Stage_2_Completed = 0;
    h.settings().setInt(keys::runBestStars(kZuzaViva, kTimeChallenge), storedBest);
    ASSERT_NO_FATAL_FAILURE(start());
    std::set<int> entries;
    int runTime = 0;
    // The first board is held until 0:21, one second past the band that gives 3 stars with no
    // wrong check. A 0 means checking as soon as the tiles are placed.
    const int solvedAt[] = {21, 0, 0};  // the counter at the check: 2, 3 and 3 stars
    for (int round = 1; round <= Path_Stage_2::kRounds; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      Path_Stage_2* level = screen();
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->round(), round);
      // The scene has already raised the counter to the round it is showing, so the next scene
      // built reads it as the rounds behind it.
      EXPECT_EQ(Path_Stage_2_Completed, round);
      EXPECT_EQ(Path_Stage_2_Level[round - 1], level->bankEntry());
      entries.insert(level->bankEntry());
      // The sums of an entry do not depend on the draw, so a source that returns only 0 is enough
      // here. The tiles may differ and are not compared.
      EXPECT_EQ(board()->puzzle().sums, path_rules::bankEntry(level->bankEntry(), [] { return 0u; })->sums);
      EXPECT_EQ(Path_Stage_2_Left_Panel->PanelType, LeftPanel::Panel_TimeChallenge);
      EXPECT_EQ(RunState(h.settings()).level(), round);
      expectAt(board()->sumBox(2), {756, 478});

      ASSERT_NO_FATAL_FAILURE(solve());
      while (stopwatchTotal() < solvedAt[round - 1]) h.advanceTicks(1);
      // A board checked at 21 on its counter adds 18 s to the run. The wait between boards and the
      // 3 s before each start must not be counted.
      runTime += stopwatchTotal() - 3;  // the clock starts 3.0 s after the build
      check();
      ASSERT_TRUE(board()->isClosed());
      EXPECT_EQ(board()->stars(), round == 1 ? 2 : 3);
      EXPECT_EQ(clock(), runTime) << "the run's clock counts only from each start to each solution";
      h.advance(2.0);
      expectAt(board()->boardLayer(), {0, 0}, "no slide");
      EXPECT_EQ(clock(), runTime);
      // Together with the 2.0 s above this makes 5.9 s, just before the change. The 1.2 s that
      // follow cover the change and its fade.
      h.advance(3.9);
      EXPECT_EQ(screen(), level) << "Navigate comes 6.0 s after the solution";
      EXPECT_EQ(childrenOf<LevelCompleted_TimeChallenge>(level).size(), 0u);
      h.advance(1.2);
      // After the third round the same screen stays and shows the popup, so there is no new board
      // to wait for.
      if (round < Path_Stage_2::kRounds) popIn();
    }
    EXPECT_EQ(entries.size(), 3u);
    Path_Stage_2* last = screen();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->round(), 3);
    EXPECT_EQ(childrenOf<LevelCompleted_TimeChallenge>(last).size(), 1u);
    auto* popup = childOf<LevelCompleted_TimeChallenge>(last);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Is_Result_Page);
    ASSERT_NE(popup->Stars_Label, nullptr);
    // The stars of the three rounds, 2 + 3 + 3, out of a possible 9.
    EXPECT_EQ(popup->Stars_Label->string(), "8/9");
    EXPECT_EQ(popup->Levels_Label->string(), "3/3");
    const RunState run(h.settings());
    EXPECT_EQ(run.stars(), 8);
    EXPECT_EQ(run.level(), 3) << "not raised after the last board";
    EXPECT_EQ(runBestStars(kTimeChallenge), std::max(storedBest, 8));
    EXPECT_TRUE(lockOpen(8));
    EXPECT_EQ(Path_Stage_2_Completed, 0);
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    h.tap(Path_Stage_2_Left_Panel->Pause_Button);
    EXPECT_FALSE(Pause_Screen_Active) << "the panel takes no taps under the result page";
    // Long enough for a second ending, if one were still scheduled, to add another popup.
    h.advance(10.0);
    EXPECT_EQ(childrenOf<LevelCompleted_TimeChallenge>(last).size(), 1u) << "the run ends once";
    // Closed again for the second pass, which would otherwise find the lock open from the first
    // and prove nothing.
    h.settings().setBool(keys::levelLock(kZuzaViva, 8), false);
  }
}

TEST_F(TimeChallenge, AWrongCheckWaitsForTheHintButtonAndCostsNoHeart) {
  ASSERT_NO_FATAL_FAILURE(start());
  // Unlike in the play series, a wrong check here is counted for the stars but leaves all three
  // hearts.
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  check();
  h.advance(0.5);
  EXPECT_EQ(board()->wrongChecks(), 1);
  EXPECT_EQ(RunState(h.settings()).hearts(), 3);
  EXPECT_FALSE(isOpen(board()->hintPanel()));
  h.tap(Path_Stage_2_Left_Panel->Hint_Button);
  h.advance(0.5);
  EXPECT_TRUE(isOpen(board()->hintPanel()));
  EXPECT_FALSE(board()->isClosed());
}

TEST_F(TimeChallenge, ARoundNoRunHasStartsANewRun) {
  // Values 0 to 2 lead to rounds 1 to 3. 3 and 7 lie past the last round and -2 before the first,
  // so each must fall back to round 1 and be stored as 1.
  for (int completed : {3, 7, -2}) {
    Path_Stage_2_Completed = completed;
    h.run(Path_Stage_2::scene());
    h.advanceTicks(1);
    ASSERT_NE(screen(), nullptr) << completed;
    EXPECT_EQ(screen()->round(), 1);
    EXPECT_EQ(Path_Stage_2_Completed, 1);
  }
}

TEST_F(TimeChallenge, PauseBeforeTheNextBoardKeepsTheClockStoppedAndEndsWithTheScene) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  const int stopped = clock();
  h.advance(4.0);  // the stars have landed
  LeftPanel* panel = Path_Stage_2_Left_Panel;
  h.tap(panel->Pause_Button);
  ASSERT_TRUE(Pause_Screen_Active);
  PauseScreen* pause = childOf<PauseScreen>(panel);
  ASSERT_NE(pause, nullptr);
  h.tap(pause->Play_Item);
  h.advance(0.5);
  EXPECT_FALSE(Pause_Screen_Active);
  // The board is solved and its clock stopped, so leaving the pause must not resume it; the wait
  // for the next board would then count as playing time.
  EXPECT_EQ(clock(), stopped) << "Play starts no clock that was stopped";

  h.tap(panel->Pause_Button);
  ASSERT_TRUE(Pause_Screen_Active);
  // About 7.5 s have now passed since the solution, so the change due at 6.0 s has come although
  // the pause was open. The pause flag has to be cleared with the old scene, or the new board
  // would start as paused.
  h.advance(3.0);  // Navigate replaces the scene under the popup
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->round(), 2);
  EXPECT_FALSE(Pause_Screen_Active);
  // Longer than the 3.0 s a new board waits before its clock starts.
  h.advance(3.5);
  EXPECT_GT(clock(), stopped) << "the next board's clock starts";
}

TEST_F(TimeChallenge, TheBackKeyLeavesTheRunAndStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  // Leaves after the check but before the next board is due, so a scene change is still pending.
  h.back();
  h.advanceTicks(1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  EXPECT_EQ(Path_Stage_2_Completed, 0) << "the mode menu starts the next run afresh";
  // Runs past the 6 s mark: the pending change must have ended with its scene and not pull the
  // child out of the menu. Lock and best total are stored at the end of a full run, so one solved
  // board leaves both untouched.
  h.advance(8.0);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  EXPECT_FALSE(lockOpen(8));
  EXPECT_EQ(runBestStars(kTimeChallenge), 0);
}
