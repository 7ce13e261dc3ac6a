/*
 * Holds the subtraction puzzles as text and turns them into cells. On first use table() has
 * buildTable read each row: readBoard cuts a board into its three numbers and readNumber writes
 * their digits into the cells. After that the table does not change, so findPuzzle can hand out
 * pointers into it, and the two level functions only translate a level into a puzzle number.
 */
#include "puzzle_sums/puzzle_table.h"

#include <cctype>
#include <string>

namespace subtract_rules {

// Puzzle 1 gives 0, 4, 10 and 14: two blanks on the first board and two on the second, whose cells
// start at 9.
std::vector<int> Puzzle::blanks() const {
  std::vector<int> list;
  for (int k = 0; k < kCells; ++k) {
    if (cells[k].kind == CellKind::Blank) list.push_back(k);
  }
  return list;
}

namespace {

// A board as it is written on paper: "minuend - subtrahend = difference", digits from column 0 rightwards,
// a missing digit in square brackets ("[8]3 - 1[1] = 72"). All three numbers have the same length.
struct Row {
  int number;
  Version version;
  Layout layout;
  const char* firstBoard;
  const char* secondBoard;
};

constexpr Layout N = Layout::Normal;
constexpr Layout S = Layout::Swapped;
constexpr Version P = Version::Plain;
constexpr Version H = Version::Harder;

// Play level n shows puzzle n + 6: puzzles 1..6 belong to the learning series.
constexpr int kPlayPuzzleOffset = 6;

// A number may have a second row for its harder version, but each needs a plain row, which
// findPuzzle falls back on.
constexpr Row kRows[] = {
    {1, P, N, "[8]3 - 1[1] = 72", "56 - [4]3 = 1[3]"},
    {2, P, S, "28 - [1][6] = 12", "5[8] - [2]5 = 33"},
    {3, P, S, "56[9] - 1[1]8 = [4]51", "74 - [5]2 = 2[2]"},
    {4, P, N, "59 - [2]5 = 3[4]", "[9]5[5] - 7[3]1 = 224"},
    {5, P, N, "946 - [1][2]3 = 82[3]", "8[9]7 - 171 = [7]2[6]"},
    {6, P, S, "9[8]6 - [1]7[4] = 812", "[6]76 - 5[5][2] = 124"},
    {7, P, N, "56 - [1][5] = 41", "9[8] - 67 = [3]1"},
    {8, P, N, "324 - 11[3] = [2][1]1", "799 - [4]4[6] = 3[5]3"},
    {9, P, S, "3[8]7 - 21[5] = [1]72", "[9]57 - 515 = 4[4][2]"},
    {10, P, S, "57 - 2[2] = [3]5", "8[6] - [1]2 = 74"},
    {11, P, N, "795 - 111 = [6][8][4]", "[9]7[7] - 6[2]1 = 356"},
    {12, P, N, "95 - [8][4] = 11", "76 - 6[3] = [1]3"},
    {13, P, S, "79 - 1[5] = [6]4", "35 - [1][4] = 21"},
    {14, P, S, "62[9] - 1[1]7 = [5]12", "9[8]7 - [6]5[4] = 333"},
    {15, P, N, "[9]5[5] - 7[1]3 = 242", "63 - [4][2] = 21"},
    {16, P, N, "5[7]7 - [1]2[5] = 452", "[9]4[6] - 722 = 2[2]4"},
    {17, P, S, "37 - 2[3] = [1]4", "976 - 1[2]1 = [8]5[5]"},
    {18, P, N, "37[9] - [2]41 = 1[3]8", "9[8]7 - [7]6[1] = 226"},
    {19, P, S, "[7]87 - 5[4]4 = 24[3]", "923 - 1[1][2] = [8]11"},
    {20, P, N, "25[8] - [1]17 = 1[4]1", "68 - [3]2 = 3[6]"},
    {12, H, N, "[9]5 - [8][4] = 11", "7[6] - 6[3] = [1]3"},
    {20, H, N, "[2]5[8] - [1]17 = 1[4]1", "68 - [3]2 = 3[6]"},
};

// Reads one number of a board into its row of cells; false on a malformed text.
bool readNumber(const std::string& text, int board, int row, std::array<Cell, kCells>& cells, int& columns) {
  // Digits fill the columns from the left, so a two-digit number never touches column 2 and its
  // cell there stays Spare.
  int column = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool blank = text[i] == '[';
    if (blank) ++i;
    // The length is tested before the digit is read, because a text ending in an opening bracket
    // has already moved i to its end.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])) || column >= kColumns) return false;
    cells[cellNumber(board, column, row)] = {blank ? CellKind::Blank : CellKind::Given, text[i] - '0'};
    ++column;
    // Steps onto the closing bracket, which the loop then passes; a bracket holding two digits or
    // left open fails here.
    if (blank && (++i >= text.size() || text[i] != ']')) return false;
  }
  // 0 means that no number of this board has been read yet; the first one sets the length the
  // other two must have.
  if (columns != 0 && column != columns) return false;
  columns = column;
  return column >= 2;
}

bool readBoard(const std::string& text, int board, std::array<Cell, kCells>& cells) {
  const size_t minus = text.find(" - ");
  const size_t equals = text.find(" = ");
  if (minus == std::string::npos || equals == std::string::npos || equals < minus) return false;
  int columns = 0;
  // In "[8]3 - 1[1] = 72" minus is 4 and equals 11, so the second number starts at 7 and is 11 - 4
  // - 3 = 4 characters long.
  return readNumber(text.substr(0, minus), board, 0, cells, columns) &&
         readNumber(text.substr(minus + 3, equals - minus - 3), board, 1, cells, columns) &&
         readNumber(text.substr(equals + 3), board, 2, cells, columns);
}

std::vector<Puzzle> buildTable() {
  std::vector<Puzzle> table;
  for (const Row& row : kRows) {
    // All cells start as Spare, and a failed read may leave some of them filled, so such a puzzle
    // is dropped whole.
    Puzzle puzzle{row.number, row.version, row.layout, {}};
    // A row that does not read is left out: its number then has no board (the table test reads every row).
    if (readBoard(row.firstBoard, 0, puzzle.cells) && readBoard(row.secondBoard, 1, puzzle.cells))
      table.push_back(puzzle);
  }
  return table;
}

const std::vector<Puzzle>& table() {
  // Built once and kept for the rest of the program, which keeps the pointers from rowOf valid.
  static const std::vector<Puzzle> rows = buildTable();
  return rows;
}

const Puzzle* rowOf(int number, Version version) {
  for (const Puzzle& puzzle : table()) {
    if (puzzle.number == number && puzzle.version == version) return &puzzle;
  }
  return nullptr;
}

}  // namespace

const Puzzle* findPuzzle(int number, Version version) {
  if (number < 1 || number > kPuzzleCount) return nullptr;
  if (version == Version::Harder) {
    // Harder 12 has a row of its own; harder 7 has none and returns the plain row, whose version
    // field then says Plain.
    if (const Puzzle* harder = rowOf(number, Version::Harder)) return harder;
  }
  return rowOf(number, Version::Plain);
}

std::optional<int> learningPuzzle(int level) {
  if (level < 1 || level > kLearningLevels) return std::nullopt;
  return level;
}

std::optional<int> playPuzzle(int level) {
  if (level < 1 || level > kPlayLevels) return std::nullopt;
  // Play levels 1..14 become puzzles 7..20, so they share none with the learning levels.
  return level + kPlayPuzzleOffset;
}

}  // namespace subtract_rules
