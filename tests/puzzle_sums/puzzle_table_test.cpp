/*
 * Compares the puzzle table with a second copy of it, written as whole sums and blank cells, then
 * checks the properties that the rows share. Helpers rebuild each number from the digits of its
 * cells, so a wrong digit, a misplaced column or a wrong spare cell shows up as a wrong sum. The
 * remaining tests cover the lookup by number and version, the way from levels to puzzles, and the
 * cell numbering that the other checks rest on.
 */
#include "puzzle_sums/puzzle_table.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace subtract_rules;

namespace {

struct Numbers {
  int minuend;
  int subtrahend;
  int difference;
};

// A row as the printed table gives it: the two sums, the layout and the blank cells with their digits.
struct ExpectedRow {
  int number;
  Version version;
  Layout layout;
  Numbers first;
  Numbers second;
  // In ascending cell order, because the whole list is compared with what blanks() returns.
  std::vector<std::pair<int, int>> blanks;  // cell, digit
};

// Short names that keep each row of the table below on one line.
constexpr Layout N = Layout::Normal;
constexpr Layout S = Layout::Swapped;
constexpr Version P = Version::Plain;
constexpr Version H = Version::Harder;

// Cells count down a column, then on to the next column, with board 1 starting at 9. In the first
// row, 83 - 11 = 72 has cell 0 blank, the 8 of 83, and cell 4, the second 1 of 11. In 56 - 43 =
// 13, cell 10 is the 4 of 43 and cell 14 the 3 of 13.
const std::vector<ExpectedRow> kExpected = {
    {1, P, N, {83, 11, 72}, {56, 43, 13}, {{0, 8}, {4, 1}, {10, 4}, {14, 3}}},
    {2, P, S, {28, 16, 12}, {58, 25, 33}, {{1, 1}, {4, 6}, {10, 2}, {12, 8}}},
    {3, P, S, {569, 118, 451}, {74, 52, 22}, {{2, 4}, {4, 1}, {6, 9}, {10, 5}, {14, 2}}},
    {4, P, N, {59, 25, 34}, {955, 731, 224}, {{1, 2}, {5, 4}, {9, 9}, {13, 3}, {15, 5}}},
    {5, P, N, {946, 123, 823}, {897, 171, 726}, {{1, 1}, {4, 2}, {8, 3}, {11, 7}, {12, 9}, {17, 6}}},
    {6, P, S, {986, 174, 812}, {676, 552, 124}, {{1, 1}, {3, 8}, {7, 4}, {9, 6}, {13, 5}, {16, 2}}},
    {7, P, N, {56, 15, 41}, {98, 67, 31}, {{1, 1}, {4, 5}, {11, 3}, {12, 8}}},
    {8, P, N, {324, 113, 211}, {799, 446, 353}, {{2, 2}, {5, 1}, {7, 3}, {10, 4}, {14, 5}, {16, 6}}},
    {9, P, S, {387, 215, 172}, {957, 515, 442}, {{2, 1}, {3, 8}, {7, 5}, {9, 9}, {14, 4}, {17, 2}}},
    {10, P, S, {57, 22, 35}, {86, 12, 74}, {{2, 3}, {4, 2}, {10, 1}, {12, 6}}},
    {11, P, N, {795, 111, 684}, {977, 621, 356}, {{2, 6}, {5, 8}, {8, 4}, {9, 9}, {13, 2}, {15, 7}}},
    {12, P, N, {95, 84, 11}, {76, 63, 13}, {{1, 8}, {4, 4}, {11, 1}, {13, 3}}},
    {13, P, S, {79, 15, 64}, {35, 14, 21}, {{2, 6}, {4, 5}, {10, 1}, {13, 4}}},
    {14, P, S, {629, 117, 512}, {987, 654, 333}, {{2, 5}, {4, 1}, {6, 9}, {10, 6}, {12, 8}, {16, 4}}},
    {15, P, N, {955, 713, 242}, {63, 42, 21}, {{0, 9}, {4, 1}, {6, 5}, {10, 4}, {13, 2}}},
    {16, P, N, {577, 125, 452}, {946, 722, 224}, {{1, 1}, {3, 7}, {7, 5}, {9, 9}, {14, 2}, {15, 6}}},
    {17, P, S, {37, 23, 14}, {976, 121, 855}, {{2, 1}, {4, 3}, {11, 8}, {13, 2}, {17, 5}}},
    {18, P, N, {379, 241, 138}, {987, 761, 226}, {{1, 2}, {5, 3}, {6, 9}, {10, 7}, {12, 8}, {16, 1}}},
    {19, P, S, {787, 544, 243}, {923, 112, 811}, {{0, 7}, {4, 4}, {8, 3}, {11, 8}, {13, 1}, {16, 2}}},
    {20, P, N, {258, 117, 141}, {68, 32, 36}, {{1, 1}, {5, 4}, {6, 8}, {10, 3}, {14, 6}}},
    {12, H, N, {95, 84, 11}, {76, 63, 13}, {{0, 9}, {1, 8}, {4, 4}, {11, 1}, {12, 6}, {13, 3}}},
    {20, H, N, {258, 117, 141}, {68, 32, 36}, {{0, 2}, {1, 1}, {5, 4}, {6, 8}, {10, 3}, {14, 6}}},
};

// The digits of a board's columns, with the blanks filled in; columns of spare cells are left out.
int numberOf(const Puzzle& puzzle, int board, int row) {
  int value = 0;
  for (int column = 0; column < kColumns; ++column) {
    const Cell cell = puzzle.cell(cellNumber(board, column, row));
    // Columns run from the highest digit to the lowest: 8 and then 3 make 83. Skipping a spare
    // column, instead of adding a 0 for it, keeps a two-digit number from reading as 830.
    if (cell.kind != CellKind::Spare) value = value * 10 + cell.digit;
  }
  return value;
}

int usedColumns(const Puzzle& puzzle, int board) {
  int columns = 0;
  for (int column = 0; column < kColumns; ++column) {
    // The top row stands for its whole column; that a column is spare in all its rows or in none
    // is checked in EveryRowKeepsTheTableProperties.
    if (puzzle.cell(cellNumber(board, column, 0)).kind != CellKind::Spare) ++columns;
  }
  return columns;
}

// Puzzles 12 and 20 are listed twice, so a failure has to name the version as well as the number.
std::string rowName(const ExpectedRow& row) {
  return "puzzle " + std::to_string(row.number) + (row.version == Version::Harder ? " harder" : "");
}

}  // namespace

TEST(PuzzleTable, EveryRowHoldsItsSumsBlanksDigitsAndLayout) {
  for (const ExpectedRow& expected : kExpected) {
    SCOPED_TRACE(rowName(expected));
    const Puzzle* puzzle = findPuzzle(expected.number, expected.version);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->number, expected.number);
    EXPECT_EQ(puzzle->layout, expected.layout);
    const Numbers boards[] = {expected.first, expected.second};
    for (int board = 0; board < kBoards; ++board) {
      // Rows 0, 1 and 2 of a board are the minuend, the subtrahend and the difference.
      EXPECT_EQ(numberOf(*puzzle, board, 0), boards[board].minuend);
      EXPECT_EQ(numberOf(*puzzle, board, 1), boards[board].subtrahend);
      EXPECT_EQ(numberOf(*puzzle, board, 2), boards[board].difference);
      // Tests the expected row itself, so that a slip in typing it is not taken for a fault of the
      // table.
      EXPECT_EQ(boards[board].minuend - boards[board].subtrahend, boards[board].difference);
    }
    std::vector<std::pair<int, int>> blanks;
    // Pairs each blank with the digit that belongs there, so a right cell with a wrong digit fails
    // too.
    for (int k : puzzle->blanks()) blanks.emplace_back(k, puzzle->cell(k).digit);
    EXPECT_EQ(blanks, expected.blanks);
    EXPECT_EQ(puzzle->blankCount(), static_cast<int>(expected.blanks.size()));
  }
}

TEST(PuzzleTable, EveryRowKeepsTheTableProperties) {
  for (const ExpectedRow& expected : kExpected) {
    SCOPED_TRACE(rowName(expected));
    // Dereferenced without a check: a row of kExpected must have its puzzle in the table, which
    // the test above asserts.
    const Puzzle& puzzle = *findPuzzle(expected.number, expected.version);
    std::set<int> tileDigits;
    for (int k : puzzle.blanks()) tileDigits.insert(puzzle.cell(k).digit);
    // A set drops duplicates, so equal sizes mean that no two tiles carry the same digit.
    EXPECT_EQ(tileDigits.size(), puzzle.blanks().size()) << "the digits on one puzzle's tiles differ";
    // Follows from one blank per used column in a plain row: two boards of two columns give 4, two
    // of three columns give 6.
    EXPECT_GE(puzzle.blankCount(), 4);
    EXPECT_LE(puzzle.blankCount(), 6);
    for (int board = 0; board < kBoards; ++board) {
      const int columns = usedColumns(puzzle, board);
      EXPECT_TRUE(columns == 2 || columns == 3);
      for (int column = 0; column < kColumns; ++column) {
        int blanksInColumn = 0;
        for (int row = 0; row < kRows; ++row) {
          const Cell cell = puzzle.cell(cellNumber(board, column, row));
          // Spare columns stand at the right end. In a two-column board column 2 must be spare in
          // all three rows, and its digits are not looked at.
          if (column >= columns) {
            EXPECT_EQ(cell.kind, CellKind::Spare);
            continue;
          }
          EXPECT_NE(cell.kind, CellKind::Spare);
          EXPECT_GE(cell.digit, 1) << "no digit is 0";
          if (cell.kind == CellKind::Blank) ++blanksInColumn;
        }
        if (column < columns) {
          const int top = puzzle.cell(cellNumber(board, column, 0)).digit;
          const int bottom = puzzle.cell(cellNumber(board, column, 1)).digit;
          // Every column is a subtraction of its own. In 955 - 731 that is 9 - 7 = 2, 5 - 3 = 2
          // and 5 - 1 = 4, so a blank can be worked out from the other two cells of its column.
          EXPECT_EQ(top - bottom, puzzle.cell(cellNumber(board, column, 2)).digit) << "no column borrows";
          // The plain rows leave one blank in every used column; the harder ones more on the same sums.
          if (expected.version == Version::Plain) {
            EXPECT_EQ(blanksInColumn, 1);
          }
        }
      }
    }
  }
}

// Asking for the harder version is allowed for any number in the table. Where there is none, the
// lookup falls back to the plain row.
TEST(PuzzleTable, HarderVersionsExistOnlyForTwelveAndTwenty) {
  for (int number = 1; number <= kPuzzleCount; ++number) {
    const Puzzle* plain = findPuzzle(number);
    const Puzzle* harder = findPuzzle(number, Version::Harder);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(harder, nullptr);
    EXPECT_EQ(plain->version, Version::Plain);
    if (number == 12 || number == 20) {
      EXPECT_EQ(harder->version, Version::Harder) << number;
      EXPECT_EQ(harder->blankCount(), 6) << number;
    } else {
      // Compares pointers: the very same row comes back, not an equal copy.
      EXPECT_EQ(harder, plain) << number;
    }
  }
  // The plain rows keep their own counts, so the harder rows have not taken their place.
  EXPECT_EQ(findPuzzle(12)->blankCount(), 4);
  EXPECT_EQ(findPuzzle(20)->blankCount(), 5);
}

TEST(PuzzleTable, NumbersWithoutARowHaveNoPuzzle) {
  // The values next to both ends of 1 to 20, and some far outside; neither version may fall back
  // to another row.
  for (int number : {0, -1, 21, 1000}) {
    EXPECT_EQ(findPuzzle(number), nullptr) << number;
    EXPECT_EQ(findPuzzle(number, Version::Harder), nullptr) << number;
  }
}

TEST(PuzzleTable, LevelsMapToTheirPuzzles) {
  // In the learning series the level is the puzzle number; in the play series it is the number
  // less 6.
  for (int level = 1; level <= kLearningLevels; ++level) EXPECT_EQ(learningPuzzle(level), level);
  EXPECT_EQ(playPuzzle(1), 7);
  EXPECT_EQ(playPuzzle(6), 12);
  EXPECT_EQ(playPuzzle(14), 20);
  // A level outside its series gives no value. The loops further down dereference the result,
  // which is sound because they stay within the series.
  for (int level : {0, 7, -3}) EXPECT_EQ(learningPuzzle(level), std::nullopt) << level;
  for (int level : {0, 15, -1}) EXPECT_EQ(playPuzzle(level), std::nullopt) << level;

  // The layout sets as the levels name them: learning 2, 3, 6 and play 3, 4, 7, 8, 11, 13 are swapped.
  const std::set<int> learningSwapped = {2, 3, 6};
  for (int level = 1; level <= kLearningLevels; ++level) {
    // Both sides are truth values, so the test fails for a swapped level missing from the set as
    // well as for a listed one that is not swapped.
    EXPECT_EQ(findPuzzle(*learningPuzzle(level))->layout == Layout::Swapped, learningSwapped.count(level) == 1)
        << "learning level " << level;
  }
  // Through the shift by 6 these are puzzles 9, 10, 13, 14, 17 and 19, the S rows of the table
  // above from 7 on.
  const std::set<int> playSwapped = {3, 4, 7, 8, 11, 13};
  for (int level = 1; level <= kPlayLevels; ++level) {
    EXPECT_EQ(findPuzzle(*playPuzzle(level))->layout == Layout::Swapped, playSwapped.count(level) == 1)
        << "play level " << level;
  }
  // Play level 6 is the plain puzzle 12: four tiles, none for cell 0.
  EXPECT_EQ(findPuzzle(*playPuzzle(6))->blanks(), (std::vector<int>{1, 4, 11, 13}));
}

// The number is 9 * board + 3 * column + row: board 1, column 1, row 2 gives 9 + 3 + 2 = 14.
TEST(CellNumbering, BoardColumnAndRowGiveTheCell) {
  // Rows of the numbering table: row 0..2 of board 0 columns 0..2, then board 1.
  const int table[kRows][kBoards * kColumns] = {
      {0, 3, 6, 9, 12, 15},
      {1, 4, 7, 10, 13, 16},
      {2, 5, 8, 11, 14, 17},
  };
  for (int row = 0; row < kRows; ++row) {
    for (int board = 0; board < kBoards; ++board) {
      for (int column = 0; column < kColumns; ++column) {
        const int k = table[row][board * kColumns + column];
        EXPECT_EQ(cellNumber(board, column, row), k);
        // The way back: cellPlace must undo cellNumber for all eighteen cells.
        const CellPlace place = cellPlace(k);
        EXPECT_EQ(place.board, board);
        EXPECT_EQ(place.column, column);
        EXPECT_EQ(place.row, row);
      }
    }
  }
  EXPECT_EQ(cellNumber(2, 0, 0), -1);
  // Each part is checked by itself. Put through the formula alone, column 3 of board 0 would give
  // 9, a real cell on the other board.
  EXPECT_EQ(cellNumber(0, 3, 0), -1);
  EXPECT_EQ(cellNumber(0, 0, -1), -1);
  EXPECT_FALSE(isCell(18));
  EXPECT_FALSE(isCell(-1));
}
