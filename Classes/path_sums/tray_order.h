#pragma once

#include <array>

#include "frame/random_source.h"
#include "path_sums/path_puzzle.h"

namespace path_rules {

// Entry k - 1: the tray slot (1..tile count) of tile k; 0 for a tile the board does not have.
using TrayOrder = std::array<int, kMaxTiles>;

// A uniform random order of the tiles over the tray slots, drawn anew for every board (a Fisher-Yates
// shuffle). The tile count is clamped to 0..4.
TrayOrder shuffledTray(int tileCount, const rules::RandomSource& random);

}  // namespace path_rules
