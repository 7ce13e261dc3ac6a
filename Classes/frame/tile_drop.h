#pragma once

#include <optional>
#include <vector>

// Which tile lies in which slot of a board, and the four ways a drop can end. Every board keeps one
// Occupancy as the record of its tiles; what it shows and checks is derived from it.
namespace tile_drop {

// The room of the largest board (Dorudu Redi: 18 answer slots).
constexpr int kMaxSlots = 18;
constexpr int kMaxTiles = kMaxSlots;

// Tiles and slots are numbered from 1. A tile lies in at most one slot and a slot holds at most one tile;
// a tile in no slot is in the tray. A fixed tile (a given box) lies in its slot for good.
class Occupancy {
 public:
  // Every tile in the tray. The counts are clamped to 0..kMaxSlots and 0..kMaxTiles.
  Occupancy(int slotCount, int tileCount);
  // As many tiles as slots.
  explicit Occupancy(int slotCount) : Occupancy(slotCount, slotCount) {}

  int slotCount() const { return static_cast<int>(tileInSlot_.size()); }
  int tileCount() const { return tileCount_; }
  bool hasSlot(int slot) const { return slot >= 1 && slot <= slotCount(); }
  bool hasTile(int tile) const { return tile >= 1 && tile <= tileCount_; }

  // Empty for a free slot and for a number that is not a slot of the board.
  std::optional<int> tileIn(int slot) const;
  // Empty for a tile in the tray and for a number that is not a tile of the board.
  std::optional<int> slotOf(int tile) const;
  // Every tile lies in a slot (with as many tiles as slots: every slot holds one): the tick may be pressed.
  bool isComplete() const;
  bool isFixed(int tile) const { return hasTile(tile) && fixed_[tile - 1]; }
  // The slot holds a fixed tile: no drop lands there.
  bool isFixedSlot(int slot) const;

  // Moves the tile into the slot, or to the tray when no slot is given; the slot it leaves becomes free.
  // Refused (false, nothing changes) for an unknown tile or slot, a fixed tile and a slot another tile holds.
  bool place(int tile, std::optional<int> slot);
  // Places the tile in the slot for good. Refused as place() is.
  bool fix(int tile, int slot);

  bool operator==(const Occupancy& other) const {
    return tileCount_ == other.tileCount_ && tileInSlot_ == other.tileInSlot_ && fixed_ == other.fixed_;
  }
  bool operator!=(const Occupancy& other) const { return !(*this == other); }

 private:
  int tileCount_;
  std::vector<int> tileInSlot_;  // 0: the slot is free
  std::vector<bool> fixed_;      // by tile
};

// The four ways a drop can end.
enum class DropCase {
  Home,          // no slot under the tile: it goes back to its tray slot
  Swap,          // onto another tile, from a slot: the two tiles change slots
  BumpOccupant,  // onto another tile, from the tray: that tile goes home, the dropped one takes its slot
  FreeSlot,      // onto a free slot, or back onto its own
};

// Where the picked tile counts as coming from. A board whose picked tile may lie in a slot but must not
// hand that slot to the tile it lands on says Tray: a drop onto another tile then sends that one home.
enum class PickedFrom { ItsSlot, Tray };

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

// The drop of the picked tile at release. The slot the tile came from is the one it lies in (none when
// the board says Tray); releaseSlot is the slot found under it at release, none when it met no slot (a
// number that is not a slot of the board, or a slot holding a fixed tile, counts as none). Empty when the
// picked tile is not a tile of the board or is fixed.
std::optional<Drop> resolveDrop(const Occupancy& before, int pickedTile, std::optional<int> releaseSlot,
                                PickedFrom from = PickedFrom::ItsSlot);

}  // namespace tile_drop
