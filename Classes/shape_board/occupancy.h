#pragma once

#include <array>
#include <optional>

#include "shape_board/stage_table.h"

namespace shape_rules {

// Which tile lies in which drop slot of a board. Tiles and slots are numbered from 1 and a board has as
// many tiles as slots. A tile lies in at most one slot and a slot holds at most one tile; a tile in no slot
// is in the tray. Everything the board derives (sums, completeness, the check, the hints) reads this.
class Occupancy {
 public:
  // Every tile in the tray. The count is clamped to 0..kMaxSlots.
  explicit Occupancy(int slotCount);

  int slotCount() const { return slotCount_; }
  bool hasSlot(int slot) const { return slot >= 1 && slot <= slotCount_; }
  bool hasTile(int tile) const { return tile >= 1 && tile <= slotCount_; }

  // Empty for a free slot and for a number that is not a slot of the board.
  std::optional<int> tileIn(int slot) const;
  // Empty for a tile in the tray and for a number that is not a tile of the board.
  std::optional<int> slotOf(int tile) const;
  // Every slot holds a tile (and so every tile lies in a slot): the tick button may be pressed.
  bool isComplete() const;

  // Moves the tile into the slot, or to the tray when no slot is given; the slot it leaves becomes free.
  // Refused (false, nothing changes) for an unknown tile or slot and for a slot another tile holds.
  bool place(int tile, std::optional<int> slot);

  bool operator==(const Occupancy& other) const {
    return slotCount_ == other.slotCount_ && tileInSlot_ == other.tileInSlot_;
  }
  bool operator!=(const Occupancy& other) const { return !(*this == other); }

 private:
  int slotCount_;
  std::array<int, kMaxSlots> tileInSlot_{};  // 0: the slot is free
};

}  // namespace shape_rules
