// The tick button's check: the wrong cases with their panels, badges and hint, the hint handshake with
// the side panel, and the solved board.
#include "frame/button_sound.h"
#include "frame/settings_keys.h"
#include "frame/voice_tables.h"
#include "path_fixture.h"
#include "path_sums/path_layout.h"
#include "voice_plays.h"

using namespace path_test;
using eng::Vec2;

namespace {

// The tests type a board in by number, tap the tick button and read the result back through these
// helpers. A wrong check leaves panels, badges and a prepared hint, and a pick clears them again.
// Level 1 fills two rows, while levels 2 and 3 add column sums and one given box.
struct BoardCheck : PathFixture {
  // Counts plays of the whole voice group, so a test does not depend on which recording was
  // picked.
  int wrongVoices() const { return test::playsFrom(h, voices::kWrong); }
  // Labels 2 and 4 hold the signs, so only 1, 3 and 5 carry the part of the hint that changes with
  // the puzzle.
  std::string hintText() const {
    return board()->hintLabel(1)->string() + " + " + board()->hintLabel(3)->string() + " = " +
           board()->hintLabel(5)->string();
  }
  // Panels and badges 1..4 that stand open.
  std::vector<int> openPanels() const {
    std::vector<int> open;
    for (int i = 1; i <= 4; ++i) {
      // A panel and its badge must open and fold as a pair. Every call checks this, so a test that
      // only compares the returned list still fails when one of the two is left behind.
      EXPECT_EQ(isOpen(board()->sumPanel(i)), isOpen(board()->crossBadge(i))) << i;
      if (isOpen(board()->sumPanel(i))) open.push_back(i);
    }
    return open;
  }
  void tapHintButton() {
    // The tap only leaves a request in the settings. The board polls for it, so time has to pass
    // before the hint panel can stand open.
    h.tap(Path_Stage_1_Left_Panel->Hint_Button);
    h.advance(0.3);
  }
};

}  // namespace

TEST_F(BoardCheck, AWrongTwoRowBoardShowsItsSumsAndWaitsForTheHintButton) {
  ASSERT_NO_FATAL_FAILURE(openLevel(1));  // 20 + 30 = 50, 55 + 15 = 70
  // The numbers go into boxes 1 to 4, so row 1 holds 20 + 55 = 75 and row 2 holds 30 + 15 = 45.
  // The four tiles add up to 120, the same as 50 + 70, so one wrong row makes the other wrong too.
  ASSERT_NO_FATAL_FAILURE(fill({20, 55, 30, 15}));
  check();
  h.advance(0.3);
  EXPECT_EQ(board()->wrongChecks(), 1);
  EXPECT_EQ(wrongVoices(), 1);
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(openPanels(), (std::vector<int>{1, 2}));
  EXPECT_FLOAT_EQ(board()->sumPanel(1)->scaleY(), 1);
  EXPECT_FLOAT_EQ(board()->crossBadge(2)->scaleX(), 0.6f);
  EXPECT_FLOAT_EQ(board()->crossBadge(2)->scaleY(), 0.6f);
  EXPECT_EQ(board()->sumPanelLabel(1)->string(), "75");
  EXPECT_EQ(board()->sumPanelLabel(2)->string(), "45");
  // The same wrong board cannot be checked twice: the button stays off until a tile is picked and
  // dropped again. Touches stay on, because the player has to be able to move the tiles.
  EXPECT_FALSE(board()->tickButton()->isEnabled());
  EXPECT_TRUE(board()->isTouchEnabled());
  EXPECT_FALSE(board()->isClosed());

  // The hint is ready but stays folded until the player asks for it.
  EXPECT_EQ(hintText(), "? + 20 = 50");
  expectAt(board()->hintPanel(), path_board::kRowHintPanel);
  EXPECT_FALSE(isOpen(board()->hintPanel()));
  EXPECT_EQ(Path_Stage_1_Left_Panel->Hint_Active, 1);
  // Two idle seconds show that time alone does not open the panel.
  h.advance(2.0);
  EXPECT_FALSE(isOpen(board()->hintPanel()));
  tapHintButton();
  EXPECT_TRUE(isOpen(board()->hintPanel()));
  EXPECT_FLOAT_EQ(board()->hintPanel()->scaleX(), 2);
  EXPECT_FLOAT_EQ(board()->hintPanel()->scaleY(), 1.5f);
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn)) << "the poll takes the request";
  // Taking the request also writes the cleared flag out, so nothing is left waiting to be saved.
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
}

TEST_F(BoardCheck, APickFoldsEverythingAndSwitchesTheHintButtonOff) {
  ASSERT_NO_FATAL_FAILURE(openLevel(1));
  // Row 1 now holds 30 + 55 = 85 and row 2 holds 20 + 15 = 35.
  ASSERT_NO_FATAL_FAILURE(fill({30, 55, 20, 15}));
  check();
  h.advance(0.3);
  EXPECT_EQ(hintText(), "? + 30 = 50") << "b1 does not hold t1: t2 shows";
  tapHintButton();
  ASSERT_TRUE(isOpen(board()->hintPanel()));

  h.host().touchDown(4, centre(board()->numberTile(3)));
  // The finger is still down here, so it is the pick that folds the panels and not the drop that
  // follows.
  h.advanceTicks(1);
  EXPECT_TRUE(openPanels().empty());
  EXPECT_FALSE(isOpen(board()->hintPanel()));
  EXPECT_EQ(Path_Stage_1_Left_Panel->Hint_Active, 0);
  h.host().touchUp(4, centre(board()->numberTile(3)));
  // Releasing in place drops the tile into its box again and starts the 0.3 s touch lock. Waiting
  // 0.4 s outlasts it.
  h.advance(0.4);

  // A second wrong check counts again and asks for the hint button again.
  check();
  h.advance(0.3);
  EXPECT_EQ(board()->wrongChecks(), 2);
  EXPECT_EQ(Path_Stage_1_Left_Panel->Hint_Active, 1);
  EXPECT_FALSE(isOpen(board()->hintPanel()));
  // The two checks are about 0.3 + 0.3 + 0.4 = 1 s apart, inside the quiet time, yet the counter
  // still goes up.
  EXPECT_EQ(wrongVoices(), 1) << "a second warning within 2.5 s stays quiet";
}

// Rows are b1 + b2 and b3 + b4, columns b1 + b3 and b2 + b4. Case A gives rows 50 and 80 and
// columns 55 and 75, all wrong. In B the columns come to 65 and 65, so only the row panels open,
// and in C the rows are right and only the column panels do.
TEST_F(BoardCheck, GridCasesShowTheirLinesAndHints) {
  struct Case {
    const char* what;
    std::vector<int> freeBoxes;  // b1, b2, b3 (b4 given 45)
    std::vector<int> panels;
    std::vector<std::string> sums;
    std::string hint;
    Vec2 hintAt;
  };
  // Level 3: t 35, 20, 30, b4 given 45; s 55, 75, 65, 65.
  const Case cases[] = {
      {"A: row 1 and column 1 wrong",
       {20, 30, 35},
       {1, 2, 3, 4},
       {"50", "80", "55", "75"},
       "20 + ? = 55",
       path_board::kRowHintPanel},
      {"B: row 1 wrong", {30, 20, 35}, {1, 2}, {"50", "80"}, "? + 20 = 55", path_board::kRowHintPanel},
      {"C: column 1 wrong", {20, 35, 30}, {3, 4}, {"", "", "50", "80"}, "? + 30 = 65", path_board::kColumnHintPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(openLevel(3));
    ASSERT_NO_FATAL_FAILURE(fill(c.freeBoxes));
    check();
    h.advance(0.3);
    EXPECT_EQ(openPanels(), c.panels);
    for (size_t i = 0; i < c.sums.size(); ++i) {
      // An empty text marks a line that is right, whose panel stays folded and whose label is not
      // checked.
      if (c.sums[i].empty()) continue;
      EXPECT_EQ(board()->sumPanelLabel(int(i) + 1)->string(), c.sums[i]) << i + 1;
    }
    EXPECT_EQ(hintText(), c.hint);
    tapHintButton();
    EXPECT_TRUE(isOpen(board()->hintPanel()));
    expectAt(board()->hintPanel(), c.hintAt);
  }
}

TEST_F(BoardCheck, ARightBoardCelebratesAndClosesForGood) {
  ASSERT_NO_FATAL_FAILURE(openLevel(2));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  // No time is advanced after the check, so the board has to close in the check itself and not at
  // the end of the celebration.
  EXPECT_TRUE(board()->isClosed());
  EXPECT_FALSE(board()->isTouchEnabled());
  EXPECT_TRUE(isParked(board()->tickMenu()));
  EXPECT_TRUE(isParked(Path_Stage_1_Left_Panel));
  EXPECT_EQ(board()->dropSlot(2)->image(), "Path_Stage_1_Blank_Button_Without_Shadow.png");
  EXPECT_GT(board()->numberTile(1)->numberOfRunningActions(), 0u) << "the tiles hop";
  h.advance(1.6);
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(board()->blueLine(i)->percentage(), 100) << i;
  expectAt(board()->boardLayer(), {-60, 0}, "slid aside");
  const int seconds = board()->stopwatchSeconds();
  // Two seconds are longer than one step of a seconds counter, so one that was still running would
  // show a different value.
  h.advance(2.0);
  EXPECT_EQ(board()->stopwatchSeconds(), seconds) << "the puzzle counter stopped";
}

TEST_F(BoardCheck, ASolvedBoardTakesNoSecondCheckAndItsPendingTouchOnIsCancelled) {
  ASSERT_NO_FATAL_FAILURE(openLevel(1));
  // Three numbers leave box 4 empty and the 15 in the tray, so that the last drop can be made
  // without waiting for its lock.
  ASSERT_NO_FATAL_FAILURE(fill({20, 30, 55}));
  // The last drop and a tick tap before the touch lock runs out.
  h.drag(board()->numberTile(4), releaseOver(4), 0.1);
  // Only 0.05 s of the 0.3 s lock has passed: the tick button is lit already, while touches are
  // still off and due to come back.
  h.advance(0.05);
  ASSERT_TRUE(board()->tickButton()->isEnabled());
  check();
  ASSERT_TRUE(board()->isClosed());
  // One second is well past the end of the lock, so a touch-on that was still pending would have
  // run by now.
  h.advance(1.0);
  EXPECT_FALSE(board()->isTouchEnabled()) << "the lock's touch-on never came";
  EXPECT_FALSE(board()->tickButton()->isEnabled());

  const int clicks = h.plays(kButtonSound);
  // The call goes past the disabled button, so this tests the guard inside the method itself.
  board()->Done_Action();
  EXPECT_EQ(h.plays(kButtonSound), clicks) << "no second check";
  EXPECT_EQ(board()->wrongChecks(), 0);
  // A drag on the closed board moves nothing.
  h.host().touchDown(6, centre(board()->numberTile(1)));
  h.advanceTicks(1);
  EXPECT_FALSE(board()->isDragging());
  h.host().touchUp(6, {400, 100});
  h.advanceTicks(1);
  // Had the pick worked, the release over empty space would have sent the tile home and left it
  // with no box.
  EXPECT_EQ(board()->occupancy().slotOf(1), 1);
}
