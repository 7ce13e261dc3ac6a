/*
 * Checks the record of which tile lies in which slot. Tiles and slots are numbered from 1, and an
 * empty optional means a tile in the tray or a slot with nothing in it. Changes go through place
 * and fix, which report by their result whether they were accepted; the queries must then agree in
 * both directions, from tile to slot and from slot to tile.
 */
#include <gtest/gtest.h>

#include "frame/tile_drop.h"

using namespace tile_drop;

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
  EXPECT_EQ(Occupancy(kMaxSlots + 4).slotCount(), kMaxSlots);
  // A negative count becomes an empty board instead of reaching the storage as a size.
  EXPECT_EQ(Occupancy(-3).slotCount(), 0);
}

TEST(Occupancy, CompleteOnceEverySlotHoldsATile) {
  Occupancy board(3);
  ASSERT_TRUE(board.place(3, 1));
  ASSERT_TRUE(board.place(1, 2));
  EXPECT_FALSE(board.isComplete());
  ASSERT_TRUE(board.place(2, 3));
  EXPECT_TRUE(board.isComplete());
  // Placing a tile in no slot returns it to the tray. Completeness follows the current state, so
  // it is lost again.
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
  // The slot is occupied, but by the tile itself, so this counts as accepted and changes nothing.
  ASSERT_TRUE(board.place(2, 3));
  EXPECT_EQ(board.slotOf(2), 3);
}

TEST(Occupancy, RefusesUnknownNumbersAndOccupiedSlots) {
  Occupancy board(4);
  ASSERT_TRUE(board.place(1, 2));
  // A copy to compare with afterwards: a refused call must leave the whole board as it was, not
  // just return false.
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

// The larger boards: more slots than tiles (the answer slots of a subtraction), complete once every tile
// lies in a slot.
TEST(Occupancy, MoreSlotsThanTilesIsCompleteOnceEveryTileLies) {
  // Slots come first, then tiles; with one argument the board has as many tiles as slots.
  Occupancy board(18, 6);
  EXPECT_EQ(board.slotCount(), 18);
  EXPECT_EQ(board.tileCount(), 6);
  EXPECT_FALSE(board.place(7, 1)) << "there is no tile 7";
  // Tiles 1 to 5 take slots 3, 6, 9, 12 and 15, which leaves slot 18, the last one, for tile 6.
  for (int tile = 1; tile <= 5; ++tile) ASSERT_TRUE(board.place(tile, 3 * tile));
  EXPECT_FALSE(board.isComplete());
  ASSERT_TRUE(board.place(6, 18));
  EXPECT_TRUE(board.isComplete());
  EXPECT_EQ(board.tileIn(18), 6);
  EXPECT_FALSE(board.tileIn(17));
}

TEST(Occupancy, AFixedTileStaysInItsSlot) {
  Occupancy board(4);
  ASSERT_TRUE(board.fix(4, 2));
  EXPECT_TRUE(board.isFixed(4));
  EXPECT_TRUE(board.isFixedSlot(2));
  EXPECT_FALSE(board.isFixedSlot(1));
  // Once fixed, a tile can neither go back to the tray nor move to a free slot, and no other tile
  // can take its place.
  EXPECT_FALSE(board.place(4, std::nullopt));
  EXPECT_FALSE(board.place(4, 1));
  EXPECT_FALSE(board.place(1, 2));
  EXPECT_FALSE(board.fix(3, 2)) << "the slot is taken";
  EXPECT_EQ(board.slotOf(4), 2);
  // Tile 2 goes to slot 4 because tile 4 is fixed in slot 2. The fixed tile counts towards
  // completeness.
  for (int tile = 1; tile <= 3; ++tile) ASSERT_TRUE(board.place(tile, tile == 2 ? 4 : tile));
  EXPECT_TRUE(board.isComplete());
}
