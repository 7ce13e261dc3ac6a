/*
 * Supplies the boards of the path sums from a twenty-entry bank and a fourteen-level play table
 * copied from it. Some bank entries carry no tile numbers of their own; bankEntry copies such an
 * entry and splits its two row sums into fresh tiles with drawSplit, so the table itself stays
 * unchanged. playLevel draws nothing and points straight into the play table, whose copies get
 * fixed numbers wherever the bank would draw.
 */
#include "path_sums/puzzle_bank.h"

#include <array>

namespace path_rules {

namespace {

constexpr float kSmallTile = 0.6f, kSmallSum = 0.8f;  // every sum has two digits
constexpr float kLargeTile = 0.5f, kLargeSum = 0.6f;

// A board of this kind has two sums, so the other two stay 0; it has four tiles and no given box.
constexpr PathPuzzle twoRows(int s1, int s2, std::array<int, 4> tiles, float tileScale, float sumScale) {
  return {kTwoRows, {s1, s2, 0, 0}, tiles, 4, 0, tileScale, sumScale};
}

const std::array<PathPuzzle, kBankEntries> kBank = {{
    twoRows(60, 80, {}, kSmallTile, kSmallSum),
    twoRows(275, 350, {}, kLargeTile, kLargeSum),
    {kGrid, {700, 550, 400, 850}, {250, 150, 400, 450}, 3, 2, kLargeTile, kLargeSum},
    {kGrid, {90, 120, 90, 120}, {50, 50, 70, 40}, 3, 1, kLargeTile, kLargeSum},
    {kGrid, {625, 825, 700, 750}, {325, 300, 375, 450}, 3, 4, kLargeTile, kLargeSum},
    {kGrid, {80, 60, 95, 45}, {75, 5, 20, 40}, 3, 4, kSmallTile, kSmallSum},
    twoRows(35, 65, {}, kSmallTile, kSmallSum),
    twoRows(450, 600, {}, kLargeTile, kLargeSum),
    {kGrid, {60, 70, 80, 50}, {25, 35, 55, 15}, 4, 0, kSmallTile, kSmallSum},
    {kGrid, {750, 825, 795, 780}, {210, 255, 570, 540}, 3, 1, kLargeTile, kLargeSum},
    {kGrid, {500, 700, 600, 600}, {350, 150, 250, 450}, 4, 0, kLargeTile, kLargeSum},
    {kGrid, {500, 500, 400, 600}, {250, 150, 350, 250}, 3, 2, kLargeTile, kLargeSum},
    twoRows(55, 95, {}, kSmallTile, kSmallSum),
    twoRows(750, 500, {350, 400, 255, 245}, kLargeTile, kLargeSum),
    twoRows(50, 70, {}, kSmallTile, kSmallSum),
    {kGrid, {50, 60, 70, 40}, {10, 30, 30, 40}, 3, 1, kSmallTile, kSmallSum},
    {kGrid, {55, 75, 65, 65}, {35, 20, 30, 45}, 3, 4, kSmallTile, kSmallSum},
    {kGrid, {100, 200, 210, 90}, {60, 40, 150, 50}, 3, 4, kLargeTile, kLargeSum},
    twoRows(600, 500, {}, kLargeTile, kLargeSum),
    {kGrid, {700, 550, 400, 850}, {450, 150, 400, 250}, 3, 1, kLargeTile, kLargeSum},
}};

// The play series: the bank's first fourteen entries, with fixed numbers where the bank draws and level
// 14's own.
const std::array<PathPuzzle, kPlayLevels> kPlay = [] {
  std::array<PathPuzzle, kPlayLevels> levels{};
  for (int level = 1; level <= kPlayLevels; ++level) levels[level - 1] = kBank[level - 1];
  // Each pair of tiles has to add up to its row's sum, here 50 + 10 = 60 and 60 + 20 = 80.
  levels[0].tiles = {50, 10, 60, 20};
  levels[1].tiles = {225, 50, 30, 320};
  levels[6].tiles = {30, 5, 45, 20};
  levels[7].tiles = {270, 180, 310, 290};
  levels[12].tiles = {25, 30, 80, 15};
  levels[13].tiles = {495, 255, 410, 90};
  return levels;
}();

}  // namespace

// The list has to match the entries with empty tiles in kBank: one left out here would be handed
// out with four zeros.
bool isRandomEntry(int entry) {
  switch (entry) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 13:
    case 15:
    case 19: return true;
    default: return false;
  }
}

std::optional<PathPuzzle> bankEntry(int entry, const rules::RandomSource& random) {
  if (entry < 1 || entry > kBankEntries) return std::nullopt;
  PathPuzzle puzzle = kBank[entry - 1];
  if (isRandomEntry(entry)) {
    const auto [t1, t2] = drawSplit(puzzle.sum(1), random);
    const auto [t3, t4] = drawSplit(puzzle.sum(2), random);
    puzzle.tiles = {t1, t2, t3, t4};
  }
  return puzzle;
}

const PathPuzzle* playLevel(int level) { return level >= 1 && level <= kPlayLevels ? &kPlay[level - 1] : nullptr; }

std::pair<int, int> drawSplit(int sum, const rules::RandomSource& random) {
  // The multiples of 5 from 10 up to the last one below the sum.
  const int choices = sum > 10 ? (sum - 1) / 5 - 1 : 0;
  // Subtracting the half instead of doubling it keeps the total of an odd sum: 7 gives 3 and 4.
  if (choices <= 0) return {sum / 2, sum - sum / 2};
  // For a sum of 35 choices is 34 / 5 - 1 = 5, so the first tile is 10, 15, 20, 25 or 30 and the
  // second 25 down to 5.
  const int first = 10 + 5 * static_cast<int>(random() % static_cast<std::uint32_t>(choices));
  return {first, sum - first};
}

}  // namespace path_rules
