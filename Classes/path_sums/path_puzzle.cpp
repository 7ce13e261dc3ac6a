/*
 * Turns a puzzle and its box contents into starting boxes, shown numbers and a solution, with
 * boxes counted from 1 in the puzzle but from 0 in the arrays.
 */
#include "path_sums/path_puzzle.h"

namespace path_rules {

BoxTiles startingBoxes(const PathPuzzle& puzzle) {
  BoxTiles boxes{};
  if (puzzle.givenBox >= 1 && puzzle.givenBox <= kBoxes) boxes[puzzle.givenBox - 1] = kMaxTiles;
  return boxes;
}

BoxNumbers boxNumbers(const PathPuzzle& puzzle, const BoxTiles& boxes) {
  BoxNumbers numbers{};
  for (int b = 0; b < kBoxes; ++b) numbers[b] = puzzle.tileNumber(boxes[b]);
  return numbers;
}

BoxTiles solutionTiles(const PathPuzzle& puzzle) {
  BoxTiles boxes = startingBoxes(puzzle);
  int next = 1;
  for (int b = 0; b < kBoxes; ++b) {
    // With givenBox = 2 the boxes start as 0, 4, 0, 0 and end as 1, 4, 2, 3.
    if (boxes[b] == 0) boxes[b] = next++;
  }
  return boxes;
}

bool meetsEverySum(const PathPuzzle& puzzle, const BoxNumbers& n) {
  const bool rows = n[0] + n[1] == puzzle.sum(1) && n[2] + n[3] == puzzle.sum(2);
  if (!puzzle.isGrid()) return rows;
  return rows && n[0] + n[2] == puzzle.sum(3) && n[1] + n[3] == puzzle.sum(4);
}

}  // namespace path_rules
