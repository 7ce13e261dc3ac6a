/*
 * Checks how the release of a dragged tile is resolved into a new board and the moves that lead to
 * it. resolveDrop takes the board, the picked tile and the slot under it, and its result carries
 * the case, the move of the picked tile, the move of a displaced tile if there is one, and the
 * occupancy afterwards. The single cases start from one small board with two tiles placed; a long
 * random run then checks the rules that hold between the board before and the board after. The
 * last tests cover tiles counted as coming from the tray, fixed tiles and the largest board.
 */
#include "frame/tile_drop.h"

#include <gtest/gtest.h>

#include <random>

using namespace tile_drop;

namespace {

// A four-slot board: tile 1 in slot 1, tile 2 in slot 2, tiles 3 and 4 in the tray.
Occupancy twoPlaced() {
  Occupancy board(4);
  board.place(1, 1);
  board.place(2, 2);
  return board;
}

// An empty from or to stands for the tray, so a tile that was never placed and goes home has both
// empty.
void expectMove(const TileMove& move, int tile, std::optional<int> from, std::optional<int> to) {
  EXPECT_EQ(move.tile, tile);
  EXPECT_EQ(move.from, from);
  EXPECT_EQ(move.to, to);
}

}  // namespace

TEST(Drop, OnNoSlotTheTileGoesHome) {
  const Occupancy before = twoPlaced();
  const std::optional<Drop> fromTray = resolveDrop(before, 3, std::nullopt);
  ASSERT_TRUE(fromTray);
  EXPECT_EQ(fromTray->kind, DropCase::Home);
  // The tile was in the tray already, so the whole board must compare equal.
  EXPECT_EQ(fromTray->after, before);
  expectMove(fromTray->picked, 3, std::nullopt, std::nullopt);
  EXPECT_FALSE(fromTray->displaced);

  const std::optional<Drop> fromSlot = resolveDrop(before, 2, std::nullopt);
  ASSERT_TRUE(fromSlot);
  EXPECT_EQ(fromSlot->kind, DropCase::Home);
  expectMove(fromSlot->picked, 2, 2, std::nullopt);
  // Going home from a slot also frees that slot, while tile 1 stays where it was.
  EXPECT_FALSE(fromSlot->after.tileIn(2));
  EXPECT_EQ(fromSlot->after.tileIn(1), 1);
}

TEST(Drop, FromASlotOntoAnotherTileSwapsThem) {
  const std::optional<Drop> drop = resolveDrop(twoPlaced(), 1, 2);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->kind, DropCase::Swap);
  expectMove(drop->picked, 1, 1, 2);
  ASSERT_TRUE(drop->displaced);
  // The displaced tile takes the slot the picked one left: 1 goes from slot 1 to 2, and 2 from
  // slot 2 to 1.
  expectMove(*drop->displaced, 2, 2, 1);
  EXPECT_EQ(drop->after.tileIn(1), 2);
  EXPECT_EQ(drop->after.tileIn(2), 1);
}

TEST(Drop, FromTheTrayOntoATileSendsThatTileHome) {
  const std::optional<Drop> drop = resolveDrop(twoPlaced(), 4, 1);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->kind, DropCase::BumpOccupant);
  expectMove(drop->picked, 4, std::nullopt, 1);
  ASSERT_TRUE(drop->displaced);
  // The picked tile has no slot to give in exchange, so the occupant ends in the tray.
  expectMove(*drop->displaced, 1, 1, std::nullopt);
  EXPECT_EQ(drop->after.tileIn(1), 4);
  EXPECT_FALSE(drop->after.slotOf(1));
  EXPECT_EQ(drop->after.tileIn(2), 2);
}

TEST(Drop, OntoAFreeSlotFromTheTrayOrAnotherSlot) {
  const std::optional<Drop> fromTray = resolveDrop(twoPlaced(), 3, 4);
  ASSERT_TRUE(fromTray);
  EXPECT_EQ(fromTray->kind, DropCase::FreeSlot);
  expectMove(fromTray->picked, 3, std::nullopt, 4);
  EXPECT_FALSE(fromTray->displaced);
  EXPECT_EQ(fromTray->after.tileIn(4), 3);

  const std::optional<Drop> fromSlot = resolveDrop(twoPlaced(), 1, 3);
  ASSERT_TRUE(fromSlot);
  EXPECT_EQ(fromSlot->kind, DropCase::FreeSlot);
  expectMove(fromSlot->picked, 1, 1, 3);
  EXPECT_FALSE(fromSlot->after.tileIn(1));
  EXPECT_EQ(fromSlot->after.tileIn(3), 1);
}

// A tap on a placed tile re-drops it where it lies.
TEST(Drop, BackOntoItsOwnSlotIsAFreeSlotDropThatChangesNothing) {
  const Occupancy before = twoPlaced();
  const std::optional<Drop> drop = resolveDrop(before, 2, 2);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->kind, DropCase::FreeSlot);
  // The move is still reported, from slot 2 to slot 2. No tile is displaced, although the slot was
  // occupied, because the occupant is the picked tile.
  expectMove(drop->picked, 2, 2, 2);
  EXPECT_FALSE(drop->displaced);
  EXPECT_EQ(drop->after, before);
}

TEST(Drop, NumbersThatAreNotOnTheBoard) {
  const Occupancy before = twoPlaced();
  // A tile number off the board yields no drop at all, so callers have to test the result before
  // using it.
  for (int tile : {0, -1, 5, 99}) EXPECT_FALSE(resolveDrop(before, tile, 1)) << tile;
  // A slot number off the board is treated like a release over no slot: the drop exists and tile 1
  // leaves slot 1 for home.
  for (int slot : {0, -1, 5, 99}) {
    const std::optional<Drop> drop = resolveDrop(before, 1, slot);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->kind, DropCase::Home) << slot;
    EXPECT_FALSE(drop->after.slotOf(1));
  }
}

// Any sequence of drops keeps one tile per slot at most, and the reported moves are what changed.
TEST(Drop, RandomDropsKeepTheBoardConsistent) {
  // The fixed seed makes the generator give the same numbers on each run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  for (int slots = 3; slots <= 5; ++slots) {
    Occupancy board(slots);
    for (int step = 0; step < 2000; ++step) {
      const int tile = std::uniform_int_distribution<int>(1, slots)(random);
      // Zero stands for a release over no slot; with three slots the values 0 to 3 are drawn.
      const int pick = std::uniform_int_distribution<int>(0, slots)(random);
      const std::optional<int> release = pick == 0 ? std::nullopt : std::optional<int>(pick);
      const std::optional<Drop> drop = resolveDrop(board, tile, release);
      ASSERT_TRUE(drop);
      EXPECT_EQ(drop->picked.from, board.slotOf(tile));
      EXPECT_EQ(drop->after.slotOf(tile), release);
      // Read from the board before the drop, since the board after it already shows the picked
      // tile in that slot.
      const std::optional<int> occupant = release ? board.tileIn(*release) : std::nullopt;
      if (occupant && *occupant != tile) {
        ASSERT_TRUE(drop->displaced);
        EXPECT_EQ(drop->displaced->tile, *occupant);
        // One check covers both cases: the occupant gets the picked tile's old slot in a swap, and
        // the tray if the picked tile came from there.
        EXPECT_EQ(drop->after.slotOf(*occupant), board.slotOf(tile));
      } else {
        EXPECT_FALSE(drop->displaced);
      }
      for (int other = 1; other <= slots; ++other) {
        // An empty occupant differs from any number, so when nothing was displaced all tiles but
        // the picked one are checked for staying put.
        if (other != tile && other != occupant) {
          EXPECT_EQ(drop->after.slotOf(other), board.slotOf(other));
        }
      }
      for (int slot = 1; slot <= slots; ++slot) {
        // The two directions of the record must agree. Two slots naming the same tile would fail
        // here, as slotOf can return only one of them.
        if (const std::optional<int> t = drop->after.tileIn(slot)) {
          EXPECT_EQ(drop->after.slotOf(*t), slot);
        }
      }
      // Each step starts from the last result, so an error in the record would carry on into later
      // drops.
      board = drop->after;
    }
  }
}

// A board that says its picked tile comes from the tray turns the swap into an eviction.
TEST(Drop, FromASlotCountedAsTheTrayOntoATileSendsThatTileHome) {
  // The same drop without the last argument is a swap. Here tile 2 goes to the tray and slot 1
  // stays empty, though the reported move still names slot 1 as the origin.
  const std::optional<Drop> drop = resolveDrop(twoPlaced(), 1, 2, PickedFrom::Tray);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->kind, DropCase::BumpOccupant);
  expectMove(drop->picked, 1, 1, 2);
  ASSERT_TRUE(drop->displaced);
  expectMove(*drop->displaced, 2, 2, std::nullopt);
  EXPECT_FALSE(drop->after.tileIn(1)) << "the slot it left is free";
  EXPECT_EQ(drop->after.tileIn(2), 1);
  EXPECT_FALSE(drop->after.slotOf(2));

  const std::optional<Drop> free = resolveDrop(twoPlaced(), 1, 3, PickedFrom::Tray);
  ASSERT_TRUE(free);
  EXPECT_EQ(free->kind, DropCase::FreeSlot);
  EXPECT_EQ(free->after.tileIn(3), 1);
}

TEST(Drop, AFixedTileIsNeitherPickedNorDisplaced) {
  Occupancy board(4);
  ASSERT_TRUE(board.fix(4, 4));
  ASSERT_TRUE(board.place(1, 1));
  EXPECT_FALSE(resolveDrop(board, 4, 1));
  // A fixed occupant cannot give way by a swap or by an eviction, so either way the picked tile
  // goes home and its own slot 1 is freed.
  for (PickedFrom from : {PickedFrom::ItsSlot, PickedFrom::Tray}) {
    const std::optional<Drop> drop = resolveDrop(board, 1, 4, from);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->kind, DropCase::Home);
    EXPECT_FALSE(drop->displaced);
    EXPECT_EQ(drop->after.tileIn(4), 4);
    EXPECT_FALSE(drop->after.slotOf(1));
  }
}

TEST(Drop, OnTheLargestBoard) {
  Occupancy board(kMaxSlots, 6);
  ASSERT_TRUE(board.place(6, kMaxSlots));
  // Slot 1 is empty, so moving tile 6 out of the last slot is a plain move. The next drop builds
  // on its result and evicts that tile from slot 1.
  const std::optional<Drop> swap = resolveDrop(board, 6, 1);
  ASSERT_TRUE(swap);
  EXPECT_EQ(swap->kind, DropCase::FreeSlot);
  const std::optional<Drop> bump = resolveDrop(swap->after, 5, 1);
  ASSERT_TRUE(bump);
  EXPECT_EQ(bump->kind, DropCase::BumpOccupant);
  EXPECT_EQ(bump->after.tileIn(1), 5);
  EXPECT_FALSE(bump->after.slotOf(6));
  EXPECT_FALSE(resolveDrop(board, 7, 1)) << "no tile 7 on a six-tile board";
}
