// The board as it is built and pops in, on both patterns.
#include <set>

#include "path_fixture.h"
#include "path_sums/path_layout.h"

using namespace path_test;
using eng::Vec2;

namespace {

// The tests look at a board at two moments: openLevel() returns after the pop-in, when everything
// has its final place and scale, while openUnpopped() stops at the start, so a test can step
// through the timeline itself.
struct BoardEntry : PathFixture {
  void openUnpopped(int level) {
    // Pass_View_No counts levels from 0 and has to be set before scene() builds the board that
    // reads it.
    Pass_View_No = level - 1;
    h.run(Path_Stage_1::scene());
    ASSERT_NE(learning(), nullptr);
  }
  Vec2 traySlot(int slot) const { return {float(array_point[slot][0]), float(array_point[slot][1])}; }
};

}  // namespace

TEST_F(BoardEntry, TwoRowBoardAfterItsPopIn) {
  ASSERT_NO_FATAL_FAILURE(openLevel(1));
  PathBoard* b = board();
  EXPECT_EQ(Path_Pattern, path_rules::kTwoRows);
  for (int i = 1; i <= 4; ++i) {
    expectAt(b->dropSlot(i), path_board::kBlankBoxes[i - 1], "blank box");
    EXPECT_FLOAT_EQ(b->dropSlot(i)->scaleX(), 1);
    EXPECT_EQ(b->dropSlot(i)->tag(), 0);
  }
  expectAt(b->sumBox(1), {756, 676});
  expectAt(b->sumBox(2), {756, 458});
  EXPECT_FLOAT_EQ(b->sumBox(1)->scaleX(), 1.3f);
  // A two-row board has no column sums. Their boxes exist but are parked, so code that goes over
  // all four still finds a node.
  EXPECT_TRUE(isParked(b->sumBox(3)));
  EXPECT_TRUE(isParked(b->sumBox(4)));
  EXPECT_EQ(b->sumLabel(1)->string(), "50");
  EXPECT_EQ(b->sumLabel(2)->string(), "70");
  EXPECT_FLOAT_EQ(b->sumLabel(1)->scaleX(), 0.8f);

  // The tiles stand on a shuffled order of the four tray slots.
  std::set<int> slots;
  // A tile's number is fixed by the puzzle and only its slot is shuffled, so tile 1 shows 20
  // wherever it stands.
  const char* numbers[4] = {"20", "30", "55", "15"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(b->tileLabel(k)->string(), numbers[k - 1]);
    EXPECT_FLOAT_EQ(b->tileLabel(k)->scaleX(), 0.6f);
    slots.insert(b->traySlotOf(k));
    expectAt(b->numberTile(k), traySlot(b->traySlotOf(k)), "tile at its slot");
    EXPECT_FLOAT_EQ(b->numberTile(k)->scaleX(), 1);
  }
  // Four tiles filling a set of exactly four slots means that no two share one.
  EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4}));

  // Row lines filled yellow, no column lines; panels, badges and the hint panel collapsed.
  EXPECT_FLOAT_EQ(b->yellowLine(1)->percentage(), 100);
  // The blue lines start empty and fill up only when the board is solved.
  EXPECT_FLOAT_EQ(b->blueLine(2)->percentage(), 0);
  EXPECT_EQ(b->yellowLine(3), nullptr);
  EXPECT_EQ(b->blueLine(4), nullptr);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(isOpen(b->sumPanel(i)));
    EXPECT_FALSE(isOpen(b->crossBadge(i)));
  }
  expectAt(b->sumPanel(3), {512, 384});
  expectAt(b->crossBadge(4), {512, 384});
  EXPECT_FALSE(isOpen(b->hintPanel()));
  expectAt(b->hintPanel(), {282, 653});
  // These texts are only a starting value. A wrong check replaces them with the puzzle's own hint,
  // such as ? + 20 = 50 on this level.
  const char* hint[5] = {"?", "+", "7", "=", "10"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b->hintLabel(i)->string(), hint[i - 1]);
  EXPECT_EQ(b->givenOverlay(), nullptr);

  EXPECT_FALSE(b->tickButton()->isEnabled());
  EXPECT_EQ(b->tickButton()->opacity(), 150);
  expectAt(b->tickMenu(), {760, 140});
  EXPECT_TRUE(b->isTouchEnabled());
  EXPECT_EQ(Path_Stage_1_Left_Panel->PanelType, LeftPanel::Panel_Learn);
}

TEST_F(BoardEntry, GridWithAGivenBoxShowsItsNumberAndHasThreeTiles) {
  ASSERT_NO_FATAL_FAILURE(openLevel(2));  // b1 given 40
  PathBoard* b = board();
  EXPECT_EQ(Path_Pattern, path_rules::kGrid);
  EXPECT_FLOAT_EQ(b->dropSlot(1)->scaleX(), 0) << "the given box never pops in";
  // The given number is entered as tile 4, on the box's tag and in the occupancy. That is why the
  // box counts as full and takes no other tile.
  EXPECT_EQ(b->dropSlot(1)->tag(), 4);
  ASSERT_NE(b->givenOverlay(), nullptr);
  expectAt(b->givenOverlay(), {247, 663});
  EXPECT_FLOAT_EQ(b->givenOverlay()->scaleX(), 1);
  EXPECT_EQ(b->givenLabel()->string(), "40");
  EXPECT_EQ(b->occupancy().tileIn(1), 4);

  // Rows first, then columns: with 40 in box 1 and 10, 30, 30 in the others, they are 40 + 10, 30
  // + 30, 40 + 30 and 10 + 30.
  const char* sums[4] = {"50", "60", "70", "40"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(b->sumLabel(i)->string(), sums[i - 1]);
  expectAt(b->sumBox(3), {250, 257});
  expectAt(b->sumBox(4), {517, 257});
  expectAt(b->sumPanel(3), {345, 310});
  expectAt(b->crossBadge(4), {522, 205});
  ASSERT_NE(b->yellowLine(3), nullptr);
  expectAt(b->yellowLine(3), {255, 458});
  EXPECT_FLOAT_EQ(b->yellowLine(4)->percentage(), 100);

  std::set<int> slots;
  for (int k = 1; k <= 3; ++k) slots.insert(b->traySlotOf(k));
  // With three tiles only the first three tray slots are shuffled and slot 4 stays empty.
  EXPECT_EQ(slots, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(isParked(b->numberTile(4))) << "tile 4 is never shown";
}

// Each step adds to the ones before, so the checks fall at 0.15, 0.25, 0.6, 0.9 and 2.2 s. Asking
// for a scale above 0 proves that a pop has begun without tying the test to its curve.
TEST_F(BoardEntry, PopInTimeline) {
  ASSERT_NO_FATAL_FAILURE(openUnpopped(1));
  PathBoard* b = board();
  h.advance(0.15);
  EXPECT_FLOAT_EQ(b->dropSlot(1)->scaleX(), 0);
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 0);
  h.advance(0.1);  // 0.25 s: box 1 pops, with its blink
  EXPECT_GT(b->dropSlot(1)->scaleX(), 0);
  // Box 2 is still at 0, which shows that the boxes pop one after another.
  EXPECT_FLOAT_EQ(b->dropSlot(2)->scaleX(), 0);
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 1);
  EXPECT_FLOAT_EQ(b->numberTile(1)->scaleX(), 0);
  h.advance(0.35);  // 0.6 s: tile 1 and box 3 have started
  EXPECT_GT(b->numberTile(1)->scaleX(), 0);
  EXPECT_FLOAT_EQ(b->numberTile(2)->scaleX(), 0);
  EXPECT_FLOAT_EQ(b->sumBox(1)->scaleX(), 0);
  h.advance(0.3);  // 0.9 s: the sum boxes pop
  EXPECT_GT(b->sumBox(1)->scaleX(), 0);
  h.advance(1.3);  // 2.2 s: every box and tile has popped, each with a blink
  // Four blank boxes and four tiles make eight. The sum boxes pop without a blink.
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 8);
  EXPECT_FLOAT_EQ(b->sumBox(2)->scaleY(), 1.3f);
  EXPECT_FLOAT_EQ(b->yellowLine(2)->percentage(), 100);
}

TEST_F(BoardEntry, GivenBoxSkipsItsPopAndBlink) {
  ASSERT_NO_FATAL_FAILURE(openUnpopped(3));  // b4 given
  h.advance(2.2);
  // One fewer than the eight of level 1: the given box loses its blink together with its pop.
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 7);
  // The blank box stays at scale 0 for good, and the overlay with the number stands in its place.
  EXPECT_FLOAT_EQ(board()->dropSlot(4)->scaleX(), 0);
  EXPECT_FLOAT_EQ(board()->givenOverlay()->scaleX(), 1);
}

TEST_F(BoardEntry, EveryBoardDrawsANewTrayOrder) {
  std::set<std::array<int, 4>> orders;
  for (int run = 0; run < 12; ++run) {
    Pass_View_No = 0;
    h.run(Path_Stage_1::scene());
    h.advanceTicks(1);
    std::array<int, 4> order{};
    for (int k = 1; k <= 4; ++k) order[k - 1] = board()->traySlotOf(k);
    orders.insert(order);
  }
  // Four tiles have 24 orders, and twelve boards may well repeat some. Asking for more than three
  // leaves room for that and still fails on a fixed order.
  EXPECT_GT(orders.size(), 3u);
}
