/*
 * Deals a puzzle's tiles into distinct tray slots, redrawing a taken slot a limited number of
 * times and then scanning for a free one, so the deal ends whatever numbers the random source
 * gives.
 */
#include "puzzle_sums/tray_deal.h"

#include <algorithm>
#include <cstdint>

#include "puzzle_sums/redraws.h"

namespace subtract_rules {

namespace {

int drawSlot(int blanks, std::uint32_t r) {
  switch (blanks) {
    case 4: return static_cast<int>(r & 3u) + 2;
    case 5: return static_cast<int>(r % 5u) + 1;
    default: return static_cast<int>(r % 6u);
  }
}

bool taken(const std::vector<int>& slots, int slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

}  // namespace

std::vector<int> dealTray(int blanks, const rules::RandomSource& random) {
  if (blanks < 4 || blanks > kTraySlots) return {};
  std::vector<int> slots;
  while (static_cast<int>(slots.size()) < blanks) {
    int slot = drawSlot(blanks, random());
    for (int redraw = 0; taken(slots, slot) && redraw < kMaxRedraws; ++redraw) slot = drawSlot(blanks, random());
    // For 4 blanks the scan starts at slot 2; at most three of slots 2 to 5 are taken, so it stops
    // by 5.
    for (int free = kTraySlots - blanks; taken(slots, slot); ++free) slot = free;
    slots.push_back(slot);
  }
  return slots;
}

}  // namespace subtract_rules
