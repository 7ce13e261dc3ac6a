/*
 * Judges a filled board by comparing the player's row 1 and column 1 with the puzzle's sums, then
 * maps the verdict to the panels and hint to show.
 */
#include "path_sums/path_check.h"

namespace path_rules {

std::array<int, 4> lineSums(const BoxNumbers& n) { return {n[0] + n[1], n[2] + n[3], n[0] + n[2], n[1] + n[3]}; }

CheckCase checkBoard(const PathPuzzle& puzzle, const BoxNumbers& numbers) {
  const std::array<int, 4> made = lineSums(numbers);
  const bool row1 = made[0] == puzzle.sum(1);
  if (puzzle.pattern == kTwoRows) return row1 ? CheckCase::Right : CheckCase::WrongRows;
  if (puzzle.pattern != kGrid) return CheckCase::NoBoard;
  const bool column1 = made[2] == puzzle.sum(3);
  if (row1 && column1) return CheckCase::Right;
  if (!row1 && !column1) return CheckCase::BothWrong;
  // With sums 5, 9, 6, 8, boxes 3, 2, 4, 5 make row 1 = 5 but column 1 = 7, hence ColumnWrong.
  return row1 ? CheckCase::ColumnWrong : CheckCase::RowWrong;
}

WrongShow wrongShow(CheckCase check) {
  switch (check) {
    case CheckCase::WrongRows:
    case CheckCase::RowWrong: return {{1, 2}, HintLine::Row1};
    case CheckCase::BothWrong: return {{1, 2, 3, 4}, HintLine::Row1};
    case CheckCase::ColumnWrong: return {{3, 4}, HintLine::Column1};
    case CheckCase::Right:
    case CheckCase::NoBoard: break;
  }
  return {};
}

}  // namespace path_rules
