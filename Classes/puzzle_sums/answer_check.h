#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "puzzle_sums/puzzle_table.h"

namespace subtract_rules {

// Which answer slot tile k lies in; empty while it is in the tray. The board keeps this record; tile
// positions, which may still be moving, never decide.
using SlotOfTile = std::function<std::optional<int>(int tile)>;

// The tick test: every blank's tile lies on some answer slot, right or wrong.
bool allPlaced(const Puzzle& puzzle, const SlotOfTile& slotOf);

// The check: the blanks, in ascending order, whose tile does not lie on its own slot (tile k is right only
// on slot k, whatever digit another tile carries). Empty: the board is right.
std::vector<int> wrongTiles(const Puzzle& puzzle, const SlotOfTile& slotOf);

// The tile one hint sends home: the first blank whose tile is not on its own slot, also when that tile is
// already in the tray. Nothing when every tile is right.
std::optional<int> hintTile(const Puzzle& puzzle, const SlotOfTile& slotOf);

}  // namespace subtract_rules
