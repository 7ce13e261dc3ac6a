#pragma once

#include <vector>

#include "frame/random_source.h"

namespace subtract_rules {

constexpr int kTraySlots = 6;

// The tray slots 0..5 of a puzzle's tiles: entry n is the slot of the n-th blank in ascending cell order.
// Each blank count has its own draw, (r AND 3) + 2 for 4 blanks, r mod 5 + 1 for 5 and r mod 6 for 6, so
// the tiles fill the rightmost 4, 5 or 6 slots, each once; a draw that repeats an earlier blank's slot is
// drawn again. Empty for any other count (no puzzle has one).
std::vector<int> dealTray(int blanks, const rules::RandomSource& random);

}  // namespace subtract_rules
