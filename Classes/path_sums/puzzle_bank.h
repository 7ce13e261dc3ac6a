#pragma once

#include <optional>
#include <utility>

#include "frame/random_source.h"
#include "path_sums/path_puzzle.h"

namespace path_rules {

constexpr int kBankEntries = 20;
constexpr int kPlayLevels = 14;

// The bank entries whose tiles are drawn afresh every time they are built: 1, 2, 7, 8, 13, 15 and 19.
bool isRandomEntry(int entry);

// Bank entry 1..20 as a board: the time and lightning challenges play it. A random entry gets its tiles
// drawn (drawSplit of each row's sum: four tiles, no given box). Nothing outside 1..20.
std::optional<PathPuzzle> bankEntry(int entry, const rules::RandomSource& random);

// The fixed board of play level 1..14 (the bank's entries with fixed numbers where the bank draws, and a
// level 14 of its own); nullptr outside 1..14.
const PathPuzzle* playLevel(int level);

// A row's sum split into its two tiles: the first one of 10, 15, ..., sum - 5, each as likely, the second
// the rest. A sum too small for that draw (10 or less) is split in halves, so no draw divides by zero.
std::pair<int, int> drawSplit(int sum, const rules::RandomSource& random);

}  // namespace path_rules
