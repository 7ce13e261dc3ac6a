#pragma once

#include <vector>

#include "path_sums/path_puzzle.h"

namespace path_rules {

// What the tick button finds. Only row 1, and on the grid column 1, is tested: with every box filled the
// other row and column follow, since the sums of every board agree with its tiles.
enum class CheckCase {
  Right,
  WrongRows,    // two-row board, row 1 wrong
  BothWrong,    // grid, row 1 and column 1 wrong (case A)
  RowWrong,     // grid, row 1 wrong, column 1 right (case B)
  ColumnWrong,  // grid, row 1 right, column 1 wrong (case C)
  NoBoard,      // a pattern that is neither board: nothing is judged
};

// The line a wrong check's hint equation is about.
enum class HintLine { Row1, Column1 };

// The sums the player made: row 1 (b1 + b2), row 2 (b3 + b4), column 1 (b1 + b3), column 2 (b2 + b4).
std::array<int, 4> lineSums(const BoxNumbers& numbers);

CheckCase checkBoard(const PathPuzzle& puzzle, const BoxNumbers& numbers);

// What a wrong check shows: the actual-sum panels (with their cross badges) 1..4 that open, in order, and
// the line of the hint. Nothing for Right and NoBoard.
struct WrongShow {
  std::vector<int> panels;
  HintLine hint = HintLine::Row1;
};
WrongShow wrongShow(CheckCase check);

}  // namespace path_rules
