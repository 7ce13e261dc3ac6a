#pragma once

#include <array>

// The rules of Zuza Viva, kept apart from its screens: no engine types here.
namespace path_rules {

constexpr int kBoxes = 4;
constexpr int kMaxTiles = 4;

// Board patterns, as Path_Pattern holds them.
constexpr int kTwoRows = 1;  // rows b1 + b2 and b3 + b4
constexpr int kGrid = 2;     // the two rows and the columns b1 + b3 and b2 + b4

// The tile index lying in each blank box b1..b4, 0 for an empty box; the given box of a three-tile grid
// holds tile 4, which never leaves it.
using BoxTiles = std::array<int, kBoxes>;
// The number shown in each of b1..b4, 0 for an empty box.
using BoxNumbers = std::array<int, kBoxes>;

// One board: its sums, its tiles and how they show.
struct PathPuzzle {
  int pattern = kTwoRows;
  std::array<int, 4> sums{};   // s1 row 1, s2 row 2, s3 column 1, s4 column 2 (0 on the two-row board)
  std::array<int, 4> tiles{};  // t1..t4; with three tiles t4 is the number printed in the given box
  int tileCount = 4;           // 3 or 4 tiles in the tray
  int givenBox = 0;            // 0 none, else the box b1..b4 that holds t4 and takes no tile
  float tileLabelScale = 0.6f;
  float sumLabelScale = 0.8f;

  bool isGrid() const { return pattern == kGrid; }
  // sk and tk; 0 outside 1..4.
  int sum(int k) const { return k >= 1 && k <= 4 ? sums[k - 1] : 0; }
  int tileNumber(int k) const { return k >= 1 && k <= kMaxTiles ? tiles[k - 1] : 0; }
  // The board takes no tile in this box: the given box.
  bool isLocked(int box) const { return givenBox != 0 && box == givenBox; }
};

// The boxes of a fresh board: all empty but the given box, which holds tile 4.
BoxTiles startingBoxes(const PathPuzzle& puzzle);

// The numbers the boxes show: the number of the tile each holds.
BoxNumbers boxNumbers(const PathPuzzle& puzzle, const BoxTiles& boxes);

// The board's own solution: with four tiles tile k in box bk; with three the free boxes, in box order, take
// tiles 1, 2 and 3 and the given box keeps tile 4.
BoxTiles solutionTiles(const PathPuzzle& puzzle);

// Every sum the pattern shows is met by these numbers (rows on the two-row board, rows and columns on the
// grid).
bool meetsEverySum(const PathPuzzle& puzzle, const BoxNumbers& numbers);

}  // namespace path_rules
