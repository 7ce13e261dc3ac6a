/*
 * Keeps a board's tile placement as one array of tile numbers indexed by slot minus one, from
 * which the tile-to-slot lookup and completeness are worked out on demand.
 */
#include "shape_board/occupancy.h"

#include <algorithm>

namespace shape_rules {

Occupancy::Occupancy(int slotCount) : slotCount_(std::clamp(slotCount, 0, kMaxSlots)) {}

std::optional<int> Occupancy::tileIn(int slot) const {
  if (!hasSlot(slot) || tileInSlot_[slot - 1] == 0) return std::nullopt;
  return tileInSlot_[slot - 1];
}

std::optional<int> Occupancy::slotOf(int tile) const {
  if (!hasTile(tile)) return std::nullopt;
  for (int slot = 1; slot <= slotCount_; ++slot) {
    if (tileInSlot_[slot - 1] == tile) return slot;
  }
  return std::nullopt;
}

bool Occupancy::isComplete() const {
  return std::all_of(tileInSlot_.begin(), tileInSlot_.begin() + slotCount_, [](int tile) { return tile != 0; });
}

bool Occupancy::place(int tile, std::optional<int> slot) {
  if (!hasTile(tile)) return false;
  if (slot) {
    if (!hasSlot(*slot)) return false;
    const std::optional<int> occupant = tileIn(*slot);
    if (occupant && *occupant != tile) return false;
  }
  // The refusals come before this first write, so a refused call changes nothing; a tile placed
  // again in its own slot is cleared here and written straight back.
  if (const std::optional<int> from = slotOf(tile)) tileInSlot_[*from - 1] = 0;
  if (slot) tileInSlot_[*slot - 1] = tile;
  return true;
}

}  // namespace shape_rules
