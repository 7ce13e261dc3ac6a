/*
 * Exercises the record of which numbered tile sits in which slot, where an empty optional means a
 * free slot or a tile in the tray. Tests change a board with place(tile, slot) and read it back by
 * slot and by tile.
 */
#include "shape_board/occupancy.h"

#include <gtest/gtest.h>

using namespace shape_rules;

TEST(Occupancy, StartsWithEveryTileInTheTray) {
  const Occupancy board(4);
  EXPECT_EQ(board.slotCount(), 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(board.tileIn(k));
    EXPECT_FALSE(board.slotOf(k));
  }
  EXPECT_FALSE(board.isComplete());
}

TEST(Occupancy, SlotCountIsClampedToTheBoardsRoom) {
  EXPECT_EQ(Occupancy(9).slotCount(), kMaxSlots);
  EXPECT_EQ(Occupancy(-3).slotCount(), 0);
}

TEST(Occupancy, CompleteOnceEverySlotHoldsATile) {
  Occupancy board(3);
  ASSERT_TRUE(board.place(3, 1));
  ASSERT_TRUE(board.place(1, 2));
  EXPECT_FALSE(board.isComplete());
  ASSERT_TRUE(board.place(2, 3));
  EXPECT_TRUE(board.isComplete());
  // An empty slot argument sends tile 1 back to the tray, which frees slot 2.
  ASSERT_TRUE(board.place(1, std::nullopt));
  EXPECT_FALSE(board.isComplete());
}

TEST(Occupancy, PlacingMovesATileAndFreesItsOldSlot) {
  Occupancy board(4);
  ASSERT_TRUE(board.place(2, 1));
  ASSERT_TRUE(board.place(2, 3));
  EXPECT_FALSE(board.tileIn(1));
  EXPECT_EQ(board.tileIn(3), 2);
  EXPECT_EQ(board.slotOf(2), 3);
  // Placing a tile where it already lies succeeds, so a tile must not count as blocking its own
  // slot.
  ASSERT_TRUE(board.place(2, 3));
  EXPECT_EQ(board.slotOf(2), 3);
}

TEST(Occupancy, RefusesUnknownNumbersAndOccupiedSlots) {
  Occupancy board(4);
  ASSERT_TRUE(board.place(1, 2));
  // The copy proves that a refused call leaves the whole board as it was.
  const Occupancy before = board;
  EXPECT_FALSE(board.place(3, 2));  // slot 2 holds tile 1
  EXPECT_FALSE(board.place(0, 1));
  EXPECT_FALSE(board.place(5, 1));
  EXPECT_FALSE(board.place(-1, 1));
  EXPECT_FALSE(board.place(2, 0));
  EXPECT_FALSE(board.place(2, 5));
  EXPECT_FALSE(board.place(2, -1));
  EXPECT_EQ(board, before);
  EXPECT_FALSE(board.tileIn(5));
  EXPECT_FALSE(board.tileIn(-1));
  EXPECT_FALSE(board.slotOf(0));
}
