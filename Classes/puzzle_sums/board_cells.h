#pragma once

namespace subtract_rules {

// The 18 digit cells of the two boards. Cell k = 9 x board + 3 x column + row, with board 0 (first) or 1
// (second), column 0..2 from the left and row 0 (minuend), 1 (subtrahend) or 2 (difference). Number tile k,
// answer slot k and wrong mark k all belong to cell k.
constexpr int kCells = 18;
constexpr int kBoards = 2;
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr int kCellsPerBoard = kColumns * kRows;

struct CellPlace {
  int board = 0;
  int column = 0;
  int row = 0;
};

// -1 for a place that is not on the boards.
constexpr int cellNumber(int board, int column, int row) {
  if (board < 0 || board >= kBoards || column < 0 || column >= kColumns || row < 0 || row >= kRows) return -1;
  return kCellsPerBoard * board + kRows * column + row;
}

// The place of cell k; cell k must be 0..kCells-1.
constexpr CellPlace cellPlace(int cell) { return {cell / kCellsPerBoard, cell % kCellsPerBoard / kRows, cell % kRows}; }

constexpr bool isCell(int cell) { return cell >= 0 && cell < kCells; }

}  // namespace subtract_rules
