#pragma once

#include <optional>

#include "shape_board/occupancy.h"

namespace shape_rules {

// The four ways a drop can end.
enum class DropCase {
  Home,          // no slot under the tile: it goes back to its tray slot
  Swap,          // onto another tile, from a slot: the two tiles change slots
  BumpOccupant,  // onto another tile, from the tray: that tile goes home, the dropped one takes its slot
  FreeSlot,      // onto a free slot, or back onto its own
};

// Where one tile went; an empty slot means the tray.
struct TileMove {
  int tile = 0;
  std::optional<int> from;
  std::optional<int> to;
};

struct Drop {
  DropCase kind;
  Occupancy after;
  TileMove picked;
  std::optional<TileMove> displaced;  // the tile that was in the release slot (Swap and BumpOccupant)
};

// The drop of the picked tile at release. The slot the tile came from is the one it lies in; releaseSlot
// is the slot found under it at release, none when it met no slot (a number that is not a slot of the
// board counts as none). Empty when the picked tile is not a tile of the board.
std::optional<Drop> resolveDrop(const Occupancy& before, int pickedTile, std::optional<int> releaseSlot);

}  // namespace shape_rules
