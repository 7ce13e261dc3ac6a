#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "frame/tile_drop.h"
#include "shape_board/stage_table.h"

namespace shape_test {

// The board showing these numbers in slots 1, 2, ... (0 leaves a slot free). Each number takes the first
// tile with that number that is still in the tray.
inline tile_drop::Occupancy boardShowing(const shape_rules::Stage& stage, const std::vector<int>& numbers) {
  tile_drop::Occupancy board(stage.slotCount());
  for (int slot = 1; slot <= static_cast<int>(numbers.size()); ++slot) {
    if (numbers[slot - 1] == 0) continue;
    bool placed = false;
    for (int tile = 1; tile <= stage.slotCount() && !placed; ++tile) {
      if (stage.tileNumber(tile) == numbers[slot - 1] && !board.slotOf(tile)) placed = board.place(tile, slot);
    }
    if (!placed) ADD_FAILURE() << "stage " << stage.number << " has no free tile " << numbers[slot - 1];
  }
  return board;
}

// Calls visit with every complete board of the stage: every order of its tiles in its slots.
inline void forEveryCompleteBoard(const shape_rules::Stage& stage,
                                  const std::function<void(const tile_drop::Occupancy&)>& visit) {
  std::vector<int> tiles(stage.slotCount());
  std::iota(tiles.begin(), tiles.end(), 1);
  do {
    tile_drop::Occupancy board(stage.slotCount());
    for (int slot = 1; slot <= stage.slotCount(); ++slot) board.place(tiles[slot - 1], slot);
    visit(board);
  } while (std::next_permutation(tiles.begin(), tiles.end()));
}

// The numbers a board shows in slots 1..n, 0 for a free slot.
inline std::vector<int> numbersShown(const shape_rules::Stage& stage, const tile_drop::Occupancy& board) {
  std::vector<int> numbers;
  for (int slot = 1; slot <= stage.slotCount(); ++slot) {
    const std::optional<int> tile = board.tileIn(slot);
    numbers.push_back(tile ? stage.tileNumber(*tile) : 0);
  }
  return numbers;
}

}  // namespace shape_test
