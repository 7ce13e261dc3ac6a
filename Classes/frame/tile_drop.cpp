/*
 * Keeps the record of which tile lies in which slot and works out how a drop changes it. Placement
 * is stored once, by slot, and a tile's slot is found by searching, so the two views cannot
 * disagree. resolveDrop() leaves the record it is given alone: it moves tiles in a copy and
 * returns that with the kind of drop and the moves.
 */
#include "frame/tile_drop.h"

#include <algorithm>

namespace tile_drop {

// The member order matters: tileCount_ is declared first, so its clamped value is ready when
// fixed_ is sized.
Occupancy::Occupancy(int slotCount, int tileCount)
    : tileCount_(std::clamp(tileCount, 0, kMaxTiles)),
      tileInSlot_(static_cast<size_t>(std::clamp(slotCount, 0, kMaxSlots)), 0),
      fixed_(static_cast<size_t>(tileCount_), false) {}

std::optional<int> Occupancy::tileIn(int slot) const {
  if (!hasSlot(slot) || tileInSlot_[slot - 1] == 0) return std::nullopt;
  return tileInSlot_[slot - 1];
}

std::optional<int> Occupancy::slotOf(int tile) const {
  // Must precede the search: 0 marks a free slot, so looking for tile 0 would find one.
  if (!hasTile(tile)) return std::nullopt;
  const auto at = std::find(tileInSlot_.begin(), tileInSlot_.end(), tile);
  if (at == tileInSlot_.end()) return std::nullopt;
  return static_cast<int>(at - tileInSlot_.begin()) + 1;
}

bool Occupancy::isComplete() const {
  for (int tile = 1; tile <= tileCount_; ++tile) {
    if (!slotOf(tile)) return false;
  }
  return true;
}

bool Occupancy::isFixedSlot(int slot) const {
  const std::optional<int> tile = tileIn(slot);
  return tile && isFixed(*tile);
}

bool Occupancy::place(int tile, std::optional<int> slot) {
  // Each refusal comes before the first write, so a refused call changes nothing.
  if (!hasTile(tile) || isFixed(tile)) return false;
  if (slot) {
    if (!hasSlot(*slot)) return false;
    const std::optional<int> occupant = tileIn(*slot);
    if (occupant && *occupant != tile) return false;
  }
  // The old slot is cleared before the new one is written; the other way round, a tile put back
  // into its own slot would be erased.
  if (const std::optional<int> from = slotOf(tile)) tileInSlot_[*from - 1] = 0;
  if (slot) tileInSlot_[*slot - 1] = tile;
  return true;
}

bool Occupancy::fix(int tile, int slot) {
  if (!place(tile, slot)) return false;
  fixed_[tile - 1] = true;
  return true;
}

std::optional<Drop> resolveDrop(const Occupancy& before, int pickedTile, std::optional<int> releaseSlot,
                                PickedFrom from) {
  if (!before.hasTile(pickedTile) || before.isFixed(pickedTile)) return std::nullopt;
  // Saying Tray hides the slot from the choice of case only; picked.from still reports where the
  // tile lay.
  const std::optional<int> source = from == PickedFrom::Tray ? std::nullopt : before.slotOf(pickedTile);
  Drop drop{DropCase::Home, before, {pickedTile, before.slotOf(pickedTile), std::nullopt}, std::nullopt};
  if (!releaseSlot || !before.hasSlot(*releaseSlot) || before.isFixedSlot(*releaseSlot)) {
    drop.after.place(pickedTile, std::nullopt);
    return drop;
  }
  const int target = *releaseSlot;
  drop.picked.to = target;
  const std::optional<int> occupant = before.tileIn(target);
  if (!occupant || *occupant == pickedTile) {
    drop.kind = DropCase::FreeSlot;
  } else if (source) {
    // Tile 1 from slot 2, released on slot 5 where tile 4 lies: tile 4 goes to slot 2 and tile 1
    // to slot 5.
    drop.kind = DropCase::Swap;
    drop.displaced = TileMove{*occupant, target, source};
  } else {
    drop.kind = DropCase::BumpOccupant;
    drop.displaced = TileMove{*occupant, target, std::nullopt};
  }
  // Clear the way first, so every placement goes into a free slot.
  drop.after.place(pickedTile, std::nullopt);
  if (drop.displaced) drop.after.place(drop.displaced->tile, drop.displaced->to);
  drop.after.place(pickedTile, target);
  return drop;
}

}  // namespace tile_drop
