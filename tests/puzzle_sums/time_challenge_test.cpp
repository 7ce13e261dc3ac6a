// The Dorudu Redi time challenge: three puzzles drawn without repeats (the harder 12 and 20), each solved,
// the next one 5 s later through a fade, and the popup with the total after the third.
#include <gtest/gtest.h>

#include <set>

#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen_2.h"
#include "learn_fixture.h"
#include "puzzle_sums/subtract_time_challenge.h"

using namespace subtract_test;

namespace {

// Drives the challenge scene for the tests below. They call start first, because it runs the scene
// and waits for touch, and play then works on the board that is showing.
struct TimeChallenge : LearnFixture {
  // Null when the layer on show is some other screen. The pointer is looked up at each call, so it
  // follows the run from puzzle to puzzle.
  Subtract_TimeChallenge* screen2() const { return dynamic_cast<Subtract_TimeChallenge*>(h.layer()); }

  void start() {
    h.run(Subtract_TimeChallenge::scene());
    ASSERT_NE(screen2(), nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
  }
  // Solves the puzzle with `wrong` wrong checks first and its counter at `seconds` or later.
  void play(int wrong, int seconds) {
    // With wrong checks asked for, the first one comes from a board complete but for its first two
    // blanks, whose tiles are swapped.
    if (wrong > 0) {
      ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
      check();
      // The first wrong check is already made, so wrong = 2 runs this once and wrong = 1 skips it.
      // Tapping the last blank's tile handles the board between two checks and leaves the swapped
      // pair wrong.
      for (int w = 2; w <= wrong; ++w) {
        const int k = board()->puzzle()->blanks().back();
        h.tap(tileOf(board(), k));
        settle();
        check();
      }
      // Only the first two blanks hold wrong tiles, so dropping each tile on its own slot
      // completes the solution.
      const std::vector<int> blanks = board()->puzzle()->blanks();
      dropOn(blanks[0], blanks[0]);
      dropOn(blanks[1], blanks[1]);
    } else {
      ASSERT_NO_FATAL_FAILURE(solve());
    }
    while (board()->stopwatchSeconds() < seconds) h.advanceTicks(1);
    // Counted before the last check, which is the right one and closes the board.
    ASSERT_EQ(board()->wrongChecks(), wrong);
    check();
    ASSERT_TRUE(board()->isClosed());
  }
};

}  // namespace

TEST_F(TimeChallenge, ARunOfThreePuzzlesEndsInItsPopup) {
  IsTimeChallengeFirstTime = 1;  // the intro page has been seen: the popup shows the run
  // The stored best equals the total this run makes, 3 + 2 + 3 = 8, so the later check shows that
  // a tie leaves it at 8.
  h.settings().setInt(keys::runBestStars(kDoruduRedi, 2), 8);
  ASSERT_NO_FATAL_FAILURE(start());
  std::set<int> puzzles;
  const int wrong[] = {0, 1, 0};  // 3, 2 and 3 stars
  for (int n = 1; n <= Subtract_TimeChallenge::kPuzzles; ++n) {
    SCOPED_TRACE("puzzle " + std::to_string(n));
    // Fetched again each round, because the screen of the round before gives way to the next
    // puzzle.
    Subtract_TimeChallenge* screen = screen2();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    puzzles.insert(screen->puzzleNumber());
    EXPECT_EQ(screen->puzzle(), subtract_rules::findPuzzle(screen->puzzleNumber(), subtract_rules::Version::Harder));
    EXPECT_EQ(Sub_TimeChallenge_LeftPanel->PanelType, LeftPanel::Panel_TimeChallenge);
    EXPECT_EQ(RunState(h.settings()).level(), n);
    ASSERT_NO_FATAL_FAILURE(play(wrong[n - 1], 0));
    EXPECT_EQ(screen->stars(), wrong[n - 1] == 0 ? 3 : 2);
    EXPECT_FALSE(Sub_TimeChallenge_LeftPanel->isTouchEnabled()) << "the panel takes no taps after a solve";
    if (n < Subtract_TimeChallenge::kPuzzles) {
      // 4.9 s is just short of the 5.0 s wait. The further 1.2 s brings the time to 6.1 s, which
      // leaves room for the fade.
      h.advance(4.9);
      EXPECT_EQ(screen2(), screen) << "the next puzzle comes 5.0 s after the solve";
      h.advance(1.2);
    }
  }
  // A set drops duplicates, so three entries mean that no puzzle number came twice.
  EXPECT_EQ(puzzles.size(), 3u);
  h.advance(4.0);  // the last stars land
  LevelCompleted_TimeChallenge* popup = childOf<LevelCompleted_TimeChallenge>(screen2());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Stars_Label->string(), "8/9") << "the total with the last puzzle's stars";
  EXPECT_EQ(RunState(h.settings()).stars(), 8);
  EXPECT_EQ(h.settings().getInt(keys::runBestStars(kDoruduRedi, 2)), 8);
  EXPECT_TRUE(lockOpen(8));
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
}

TEST_F(TimeChallenge, ALowerTotalKeepsTheBest) {
  h.settings().setInt(keys::runBestStars(kDoruduRedi, 2), 9);
  // Starting at the third puzzle lets one solve end the run. Its 3 stars make 2 + 3 = 5, below the
  // stored 9.
  RunState(h.settings()).setLevel(3);
  RunState(h.settings()).setStars(2);
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(play(0, 0));
  EXPECT_EQ(h.settings().getInt(keys::runBestStars(kDoruduRedi, 2)), 9);
  EXPECT_NE(childOf<LevelCompleted_TimeChallenge>(screen2()), nullptr);
}

TEST_F(TimeChallenge, TheHarderTwelveAndTwentyAreDrawn) {
  std::set<int> harder;
  for (uint64_t seed = 1; seed <= 200 && harder.size() < 2; ++seed) {
    // Cleared for each seed, so that numbers drawn by earlier screens cannot influence this draw.
    // The new screen then writes its own number into the first entry.
    Sub_TimeChallenge_View = {};
    eng::director().random().reseed(seed);
    eng::Ref<Subtract_TimeChallenge> screen = Subtract_TimeChallenge::create();
    ASSERT_NE(screen.get(), nullptr);
    const int n = screen->puzzleNumber();
    EXPECT_EQ(Sub_TimeChallenge_View[0], n);
    if (n != 12 && n != 20) continue;
    EXPECT_EQ(screen->puzzle()->version, subtract_rules::Version::Harder);
    EXPECT_EQ(screen->puzzle()->blankCount(), 6);
    EXPECT_TRUE(tileOf(screen, 0)->isVisible()) << "cell 0 is blank in both harder rows";
    harder.insert(n);
  }
  // Fails if 200 seeds did not bring up both numbers, so the checks in the loop cannot be skipped
  // unnoticed.
  EXPECT_EQ(harder, (std::set<int>{12, 20}));
}

TEST_F(TimeChallenge, AWrongCheckOffersAHintButCostsNoHeart) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
  check();
  EXPECT_EQ(RunState(h.settings()).hearts(), 3);
  EXPECT_EQ(Sub_TimeChallenge_LeftPanel->Hint_Active, 1);
  h.tap(Sub_TimeChallenge_LeftPanel->Hint_Button);
  h.advanceTicks(2);
  // After the swap this tile lies in the second blank's slot. The hint takes it out, so it ends up
  // in no slot at all.
  const int first = board()->puzzle()->blanks()[0];
  EXPECT_EQ(slotOfTile(board(), first), std::nullopt);
}

TEST_F(TimeChallenge, BackKeyLeavesTheRunForTheModeMenu) {
  ASSERT_NO_FATAL_FAILURE(start());
  h.back();
  h.advance(0.1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
}
