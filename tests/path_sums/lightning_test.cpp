// The Zuza Viva lightning challenge played as a child plays it: boards drawn against the history, the
// one-minute count-down standing still between boards, a heart per wrong check, and the run ended once,
// at 0:00 or by hearts, with the best stars and the lightning popup.
#include <set>

#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_screen_2.h"
#include "path_fixture.h"
#include "path_sums/path_stage_4.h"
#include "path_sums/puzzle_bank.h"

using namespace path_test;

namespace {

constexpr int kZuzaViva = 2;
constexpr int kLightning = 4;

struct Lightning : PathFixture {
  // The base set-up comes first because it prepares the settings that the run's keys are then
  // written to.
  void SetUp() override {
    PathFixture::SetUp();
    IsLightingChallengeFirstTime = 1;  // the intro page has been seen: the popup shows the run
    RunState(h.settings()).startLightningRun();
  }
  Path_Stage_4* screen() const { return dynamic_cast<Path_Stage_4*>(h.layer()); }
  // A failed assertion here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well.
  void start() {
    h.run(Path_Stage_4::scene());
    ASSERT_NE(screen(), nullptr);
    popIn();
  }
  int clock() const { return RunState(h.settings()).totalSeconds(); }
  int bestStars() const { return runBestStars(kLightning); }
  // Counting the popups, rather than finding one, is what lets a test notice a run that ended
  // twice.
  int popups() const { return static_cast<int>(childrenOf<LevelCompleted_LightingChallenge>(h.layer()).size()); }
  LevelCompleted_LightingChallenge* popup() const { return childOf<LevelCompleted_LightingChallenge>(h.layer()); }
};

}  // namespace

TEST_F(Lightning, TheNextBoardIsAskedForFiveSecondsAfterASolve) {
  ASSERT_NO_FATAL_FAILURE(start());
  // The clock starts 3.0 s after the board is built, so the solve happens with the count-down
  // running.
  h.advance(3.1);
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  ASSERT_TRUE(board()->isClosed());
  expectNextScreenAfter(5.0);
}

TEST_F(Lightning, ARunEndsAtZeroWithItsPopupOnce) {
  // The stored best of 2 lies below the 3 stars this run earns, so the end of the run has to raise
  // it.
  h.settings().setInt(keys::runBestStars(kZuzaViva, kLightning), 2);
  h.run(Path_Stage_4::scene());
  Path_Stage_4* first = screen();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Path_Stage_4_Left_Panel->PanelType, LeftPanel::Panel_Lightning);
  const int firstEntry = first->bankEntry();
  EXPECT_EQ(Path_TimeChallenge_View[0], firstEntry);
  h.advance(2.9);
  EXPECT_EQ(clock(), 60) << "the count-down waits for its start";
  EXPECT_EQ(stopwatchTotal(), 0) << "and so does the puzzle counter";
  h.advance(0.2);
  ASSERT_NO_FATAL_FAILURE(solve());
  h.advanceTicks(1);
  // Both clocks start together, one counting down from 60 and the other up from 0, so at any tick
  // before the check they add up to 60.
  EXPECT_EQ(stopwatchTotal(), 60 - clock()) << "the counter runs from the clock start";
  check();
  ASSERT_TRUE(board()->isClosed());
  EXPECT_EQ(board()->stars(), 3);
  const int standing = clock();
  // Stopping at 4.9 s and going on by 1.2 s brackets the change at 5.0 s and leaves time for the
  // fade.
  h.advance(4.9);
  EXPECT_EQ(screen(), first) << "the next board comes 5.0 s after the solve";
  first = nullptr;  // the fade ends its scene
  EXPECT_EQ(RunState(h.settings()).stars(), 3) << "its stars have landed";
  h.advance(1.2);
  Path_Stage_4* second = screen();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->bankEntry(), firstEntry);
  EXPECT_EQ(RunState(h.settings()).level(), 2);
  // The second board is still waiting for its own clock start, so no second may have been taken
  // yet.
  h.advance(2.5);
  EXPECT_EQ(clock(), standing) << "the count-down stands still between boards";

  // The second board is left alone until the time is up.
  h.advance(standing + 0.6);
  EXPECT_EQ(clock(), 0);
  EXPECT_TRUE(board()->isClosed());
  ASSERT_EQ(popups(), 1);
  LevelCompleted_LightingChallenge* shown = popup();
  EXPECT_TRUE(shown->Is_Result_Page);
  EXPECT_EQ(shown->Hearts_Label->string(), "3/3");
  // The level counts boards reached, not boards solved: the second one was never filled in.
  EXPECT_EQ(shown->Levels_Label->string(), "2");
  EXPECT_EQ(shown->Stars_Label->string(), "3");
  EXPECT_EQ(bestStars(), 3);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  // Long enough for a next board, due 5.0 s after a solve, or a second popup to show up if the
  // ended run still had one pending.
  h.advance(10.0);
  EXPECT_EQ(screen(), second);
  EXPECT_EQ(popups(), 1) << "the run ends once";
}

TEST_F(Lightning, EveryWrongCheckTakesAHeartAndShowsTheHintAndTheLastEndsTheRun) {
  // A best above anything this run can reach shows that a lost run doesn't overwrite it.
  h.settings().setInt(keys::runBestStars(kZuzaViva, kLightning), 5);
  ASSERT_NO_FATAL_FAILURE(start());
  h.advance(0.2);
  ASSERT_NO_FATAL_FAILURE(fillWrong());
  // The third check stays outside the loop because it closes the board, after which no tile can be
  // dropped for another try.
  for (int left : {2, 1}) {
    check();
    h.advance(0.3);
    EXPECT_EQ(RunState(h.settings()).hearts(), left);
    EXPECT_TRUE(isOpen(board()->hintPanel())) << "the hint at once";
    EXPECT_FALSE(board()->isClosed());
    h.tap(board()->numberTile(1));  // drops it again: the tick button lights for the next check
    settle();
    EXPECT_FALSE(isOpen(board()->hintPanel()));
  }
  check();
  EXPECT_EQ(RunState(h.settings()).hearts(), 0);
  EXPECT_EQ(board()->wrongChecks(), 3);
  EXPECT_TRUE(board()->isClosed()) << "the last heart ends input at once";
  EXPECT_FALSE(board()->isTouchEnabled());
  EXPECT_FALSE(board()->tickButton()->isEnabled());
  const int left = clock();
  // 2.8 s and then 0.4 s more bracket the 3.0 s between the last heart and the popup.
  h.advance(2.8);
  EXPECT_EQ(clock(), left) << "the clock stops with the last heart";
  EXPECT_EQ(popups(), 0);
  h.advance(0.4);
  ASSERT_EQ(popups(), 1) << "3.0 s after the last heart";
  EXPECT_EQ(popup()->Hearts_Label->string(), "0/3");
  EXPECT_EQ(popup()->Levels_Label->string(), "1") << "lost on the first board";
  EXPECT_EQ(popup()->Stars_Label->string(), "0");
  EXPECT_EQ(bestStars(), 5) << "a lower result leaves the best alone";
  // A whole minute is as long as the full count-down, so a clock still running would reach 0:00
  // and end the run a second time.
  h.advance(60.0);
  EXPECT_EQ(popups(), 1);
}

TEST_F(Lightning, TwentyBoardsShowTheWholeBankOnceThenTheHistoryStartsAgain) {
  // Starting from an empty history makes the first twenty boards exactly one round of the bank.
  Path_TimeChallenge_View.fill(0);
  std::set<int> shown;
  int last = 0;
  for (int n = 1; n <= 21; ++n) {
    // The entry is drawn when the screen is built, so opening it again moves the history on
    // without solving anything.
    h.run(Path_Stage_4::scene());
    h.advanceTicks(1);
    ASSERT_NE(screen(), nullptr) << n;
    last = screen()->bankEntry();
    // The source passed here isn't the one the board used, so only the sums are compared.
    EXPECT_EQ(board()->puzzle().sums, path_rules::bankEntry(last, [] { return 0u; })->sums);
    if (n <= path_rules::kBankEntries) {
      EXPECT_TRUE(shown.insert(last).second) << "board " << n << " repeats " << last;
    }
    // The twentieth draw clears the history at once, before the 21st board asks for an entry.
    if (n == path_rules::kBankEntries) {
      EXPECT_EQ(std::count(Path_TimeChallenge_View.begin(), Path_TimeChallenge_View.end(), 0), 20);
    }
  }
  EXPECT_EQ(shown.size(), 20u);
  EXPECT_EQ(Path_TimeChallenge_View[0], last) << "the 21st board starts the history again";
}

TEST_F(Lightning, TheBackKeyLeavesTheRunAndStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(start());
  const int entry = screen()->bankEntry();
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  h.back();
  h.advanceTicks(1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  // Eight seconds go past the 5.0 s at which the solved board would have asked for the next one,
  // so a change left pending would replace the menu by now.
  h.advance(8.0);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  EXPECT_EQ(bestStars(), 0);
  EXPECT_EQ(Path_TimeChallenge_View[0], entry) << "the history stays";
}
