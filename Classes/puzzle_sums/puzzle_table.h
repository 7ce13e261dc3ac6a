#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzle_sums/board_cells.h"

namespace subtract_rules {

constexpr int kPuzzleCount = 20;
constexpr int kLearningLevels = 6;
constexpr int kPlayLevels = 14;

// Which side of the screen the boards take: normal puts the first board upper left and the tray upper
// right; swapped mirrors both.
enum class Layout { Normal, Swapped };

// Puzzles 12 and 20 also come in a harder version (more blanks on the same sums), which the time challenge
// plays; for every other number both versions are the plain row.
enum class Version { Plain, Harder };

enum class CellKind {
  Spare,  // column 2 of a two-digit board: shows nothing
  Given,  // shows its digit
  Blank,  // an answer slot; its digit is on number tile k
};

struct Cell {
  CellKind kind = CellKind::Spare;
  int digit = 0;  // the given digit, or the missing digit of a blank; 0 for a spare cell
};

// One row of the table: two column subtractions with missing digits. Nothing in a puzzle is random.
struct Puzzle {
  int number = 0;
  Version version = Version::Plain;
  Layout layout = Layout::Normal;
  std::array<Cell, kCells> cells{};

  // The blank cells in ascending cell order: the cells the tick test, the check and the hint walk.
  std::vector<int> blanks() const;
  int blankCount() const { return static_cast<int>(blanks().size()); }
  // Spare for a number that is not a cell.
  Cell cell(int k) const { return isCell(k) ? cells[k] : Cell{}; }
};

// The row of a puzzle number 1..kPuzzleCount; nullptr for a number the table has no row for (that board
// gets nothing to play).
const Puzzle* findPuzzle(int number, Version version = Version::Plain);

// The puzzle a learning level 1..6 shows (level n is puzzle n), or a play level 1..14 (puzzle n + 6);
// nothing outside those levels.
std::optional<int> learningPuzzle(int level);
std::optional<int> playPuzzle(int level);

}  // namespace subtract_rules
