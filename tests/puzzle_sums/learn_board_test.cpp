// The board as the learning screen builds it: layouts, the puzzle filled in, the entry timeline.
#include <gtest/gtest.h>

#include <set>

#include "frame/level_screen_2.h"
#include "frame/off_screen.h"
#include "learn_fixture.h"

using namespace subtract_test;
using off_screen::kFarther;
using subtract_rules::CellKind;

namespace {

// Adds a build that returns before the entry timeline has run, unlike the fixture's open, which
// waits for touch. Tests here can thus look at the freshly laid out board or step through the
// entry themselves.
struct LearnBoard : LearnFixture {
  // Builds the level and stops at the build, before any entry effect.
  void build(int level) {
    // The scene takes its level from this global, so it must be set before scene() is called.
    Pass_View_No = level;
    h.run(Subtract_Learn::scene());
    // A failed ASSERT leaves only this helper. Callers wrap build in ASSERT_NO_FATAL_FAILURE so
    // that they stop too, instead of going on with a null screen.
    ASSERT_NE(screen(), nullptr);
  }

  // The deal is random, so the positions are compared as a set. Duplicates collapse in it, so four
  // expected values also prove that no two of four tiles share a place.
  std::set<float> tileXs() const {
    std::set<float> xs;
    for (int k : screen()->puzzle()->blanks()) xs.insert(tileOf(screen(), k)->position().x);
    return xs;
  }
};

}  // namespace

TEST_F(LearnBoard, LevelOneTakesTheNormalLayout) {
  ASSERT_NO_FATAL_FAILURE(build(1));
  const SubtractBoard* b = screen();
  expectAt(b->board(1), {327, 364}, "board 1");
  expectAt(b->board(2), {777, 150}, "board 2");
  expectAt(b->tickMenu(), {300, 133}, "tick");
  EXPECT_EQ(b->puzzle()->blanks(), (std::vector<int>{0, 4, 10, 14}));
  for (int k : {6, 7, 8, 15, 16, 17}) EXPECT_FALSE(cellOf(b, k)->isVisible()) << "spare cell " << k;
  // Four tiles: tray slots 2 to 5, each once.
  std::set<int> dealt;
  // The index counts the puzzle's blanks in order, not cells. Past the last blank the answer is
  // -1, as the check for index 4 shows.
  for (int n = 0; n < 4; ++n) dealt.insert(b->drawnTraySlot(n));
  EXPECT_EQ(dealt, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(b->drawnTraySlot(4), -1);
  EXPECT_EQ(tileXs(), (std::set<float>{752, 827, 900, 975}));
  for (int n = 0; n < 4; ++n) {
    const int k = b->puzzle()->blanks()[n];
    expectAt(tileOf(b, k), subtract_board::traySlotPosition(b->drawnTraySlot(n)), "tile on its tray slot");
    // Home is where the deal put the tile; later drops that miss send it back to this point.
    EXPECT_EQ(homeOfCell(b, k), tileOf(b, k)->position());
    EXPECT_TRUE(tileOf(b, k)->isVisible());
    EXPECT_EQ(tileLabelOf(b, k)->string(), std::to_string(b->puzzle()->cell(k).digit));
  }
}

// The swap shifts each side by 450: board 1 goes from x 327 to 777 and board 2 from 777 to 327.
// Cells, slots, tray and tick follow their board, so cell 4 moves from 361 to 811 and the first
// tray place from 752 to 302.
TEST_F(LearnBoard, LevelTwoTakesTheSwappedLayout) {
  ASSERT_NO_FATAL_FAILURE(build(2));
  const SubtractBoard* b = screen();
  expectAt(b->board(1), {777, 364}, "board 1");
  expectAt(b->board(2), {327, 150}, "board 2");
  expectAt(cellOf(b, 4), {811, 519}, "cell 4");
  expectAt(cellOf(b, 12), {357, 393}, "cell 12");
  expectAt(slotOf(b, 4), {811, 519}, "slot 4 on its moved cell");
  expectAt(b->tickMenu(), {750, 133}, "tick");
  EXPECT_EQ(tileXs(), (std::set<float>{302, 377, 450, 525}));
  // The stored normal positions stay as they are.
  EXPECT_EQ(subtract_board::cellPosition(4).x, 361);
}

// Every cell has a full set of nodes whatever its kind, so the loop checks for each kind which
// nodes show and which are parked out of sight.
TEST_F(LearnBoard, CellsShowGivenDigitsOnlyAndUnusedNodesStayParked) {
  ASSERT_NO_FATAL_FAILURE(build(5));
  const SubtractBoard* b = screen();
  const subtract_rules::Puzzle& p = *b->puzzle();
  std::set<int> dealt;
  for (int n = 0; n < 6; ++n) dealt.insert(b->drawnTraySlot(n));
  EXPECT_EQ(dealt.size(), 6u) << "six blanks fill every tray slot";
  for (int k = 0; k < subtract_rules::kCells; ++k) {
    SCOPED_TRACE("cell " + std::to_string(k));
    const CellKind kind = p.cell(k).kind;
    EXPECT_EQ(cellOf(b, k)->opacity(), 0);  // the cell image never shows
    EXPECT_EQ(cellOf(b, k)->isVisible(), kind == CellKind::Given);
    EXPECT_EQ(cellLabelOf(b, k)->isVisible(), kind == CellKind::Given);
    if (kind == CellKind::Given) {
      EXPECT_EQ(cellLabelOf(b, k)->string(), std::to_string(p.cell(k).digit));
    }
    EXPECT_EQ(slotOf(b, k)->isVisible(), kind == CellKind::Blank);
    EXPECT_EQ(tileOf(b, k)->isVisible(), kind == CellKind::Blank);
    EXPECT_FALSE(markOf(b, k)->isVisible());
    // Tiles and slots of cells that are not blank stay parked, and their label reads 1 whatever
    // digit the cell holds.
    if (kind != CellKind::Blank) {
      expectAt(tileOf(b, k), off_screen::kFarther);
      expectAt(slotOf(b, k), off_screen::kFarther);
      EXPECT_EQ(tileLabelOf(b, k)->string(), "1");
    }
  }
}

// With no puzzle, puzzle() is null and must not be dereferenced. Board 1 stays at the origin,
// while the cells and the tick keep their normal places.
TEST_F(LearnBoard, ALevelWithoutAPuzzleShowsNothingToPlay) {
  ASSERT_NO_FATAL_FAILURE(build(7));
  const SubtractBoard* b = screen();
  EXPECT_EQ(b->puzzle(), nullptr);
  expectAt(b->board(1), {0, 0});
  expectAt(b->tickMenu(), {300, 133});
  for (int k = 0; k < subtract_rules::kCells; ++k) {
    EXPECT_FALSE(tileOf(b, k)->isVisible());
    EXPECT_FALSE(cellLabelOf(b, k)->isVisible());
    expectAt(cellOf(b, k), subtract_board::cellPosition(k));
  }
  // Eight seconds is past the 7.0 s at which play starts on a normal level, so the tick is shown
  // to stay inert and not merely to be late.
  h.advance(8);
  EXPECT_FALSE(b->tickMenu()->isEnabled());
}

TEST_F(LearnBoard, PassViewZeroPlaysLevelOne) {
  ASSERT_NO_FATAL_FAILURE(build(0));
  EXPECT_EQ(screen()->level(), 1);
  EXPECT_EQ(screen()->puzzle()->number, 1);
  // Building the scene also sets the shared game state: the main view, the kind of left panel, and
  // CS, which points at this level's own popup.
  EXPECT_EQ(which_main_view, kDoruduRedi);
  EXPECT_EQ(Sub_Learn_LeftPanel->PanelType, LeftPanel::Panel_Learn);
  EXPECT_EQ(CS, screen()->levelEnd().popup());
}

TEST_F(LearnBoard, EntryTimelineBringsEverythingInAndTouchOnAtSeven) {
  ASSERT_NO_FATAL_FAILURE(build(1));
  SubtractBoard* b = screen();
  // Drops the sounds played during the build, so the counts below cover the entry timeline alone.
  h.audio().clearCalls();
  EXPECT_FLOAT_EQ(b->board(1)->scaleY(), 0);
  EXPECT_FLOAT_EQ(b->tickButton()->scaleX(), 0);
  // Stops one tick short of the start of play; the single tick further down then pins the exact
  // moment touch comes on.
  h.advanceTicks(eng::ticksFor(SubtractBoard::kPlayStarts) - 1);
  EXPECT_FALSE(b->isTouchEnabled());
  EXPECT_EQ(h.plays("Button Blink 01.mp3"), 2);  // one per board
  // Level 1: 8 given digits, 4 slots and 4 tiles click as they come in.
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 16);
  EXPECT_FLOAT_EQ(b->board(2)->scaleY(), 1);
  for (int k : b->puzzle()->blanks()) {
    EXPECT_FLOAT_EQ(tileOf(b, k)->scaleX(), 1);
    EXPECT_FLOAT_EQ(slotOf(b, k)->scaleX(), 1);
  }
  h.advanceTicks(1);
  EXPECT_TRUE(b->isTouchEnabled());
  h.advance(0.3);
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 17);  // the tick button's own
  EXPECT_FLOAT_EQ(b->tickButton()->scaleX(), 1);
  // The button has finished growing but stays inert and dimmed to 150, because no slot holds a
  // tile yet.
  EXPECT_FALSE(b->tickMenu()->isEnabled());
  EXPECT_EQ(b->tickButton()->opacity(), 150);
  // The puzzle counter starts at 7.0 s: its first tick at 8.0 s.
  EXPECT_EQ(b->stopwatchSeconds(), 0);
  // Together with the 0.3 s above this makes one full second since play started, which brings the
  // counter to 1.
  h.advance(0.7);
  EXPECT_EQ(b->stopwatchSeconds(), 1);
}

TEST_F(LearnBoard, TouchesBeforeSevenSecondsPickNothing) {
  ASSERT_NO_FATAL_FAILURE(build(1));
  // The 0.3 s drag starts at 6.0 s, so it is over well before touch comes on at 7.0 s.
  h.advance(6.0);
  const int k = screen()->puzzle()->blanks().front();
  const eng::Vec2 home = tileOf(screen(), k)->position();
  h.drag(tileOf(screen(), k), releaseOver(k), 0.3);
  EXPECT_EQ(tileOf(screen(), k)->position(), home);
  // A pick plays this sound, so silence shows the tile was never taken, not just that it came
  // back.
  EXPECT_EQ(h.plays("tap.mp3"), 0);
}

TEST_F(LearnBoard, BackKeyLeavesForTheModeMenuAtAnyTime) {
  ASSERT_NO_FATAL_FAILURE(build(3));
  // Two seconds in, the entry is still running and touch is off, yet the back key must work.
  h.advance(2.0);
  h.back();
  h.advance(0.1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
  // Leaving early stores no stars for level 3 and does not unlock level 4.
  EXPECT_EQ(bestStars(kLearning, 3), 0);
  EXPECT_FALSE(lockOpen(4));
}
