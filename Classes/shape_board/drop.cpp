/*
 * Works out what a released tile does to the board. The result starts with a copy of the given
 * occupancy and only that copy changes, so the caller can compare before and after.
 */
#include "shape_board/drop.h"

namespace shape_rules {

std::optional<Drop> resolveDrop(const Occupancy& before, int pickedTile, std::optional<int> releaseSlot) {
  if (!before.hasTile(pickedTile)) return std::nullopt;
  const std::optional<int> source = before.slotOf(pickedTile);
  Drop drop{DropCase::Home, before, {pickedTile, source, std::nullopt}, std::nullopt};
  if (!releaseSlot || !before.hasSlot(*releaseSlot)) {
    drop.after.place(pickedTile, std::nullopt);
    return drop;
  }
  const int target = *releaseSlot;
  drop.picked.to = target;
  const std::optional<int> occupant = before.tileIn(target);
  if (!occupant || *occupant == pickedTile) {
    drop.kind = DropCase::FreeSlot;
  } else if (source) {
    drop.kind = DropCase::Swap;
    drop.displaced = TileMove{*occupant, target, source};
  } else {
    drop.kind = DropCase::BumpOccupant;
    drop.displaced = TileMove{*occupant, target, std::nullopt};
  }
  // Clear the way first, so every placement goes into a free slot.
  drop.after.place(pickedTile, std::nullopt);
  // If tile 1 came from slot 2 and lands on tile 4 in slot 3, tile 4 now takes slot 2, just
  // emptied.
  if (drop.displaced) drop.after.place(drop.displaced->tile, drop.displaced->to);
  drop.after.place(pickedTile, target);
  return drop;
}

}  // namespace shape_rules
