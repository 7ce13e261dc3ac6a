/*
 * Turns cell, tray slot and board numbers into design positions. One set of coordinates is stored,
 * for the normal layout; for the swapped one shiftOf adds a sideways shift that depends on the
 * side of the screen a node belongs to, while y stays the same.
 */
#include "puzzle_sums/board_geometry.h"

#include "frame/off_screen.h"

using subtract_rules::Layout;

namespace subtract_board {

namespace {

using subtract_rules::kColumns;
using subtract_rules::kRows;

// Column x and row y of each board, normal layout. The second board's middle column is 807, not 811.
constexpr float kColumnX[subtract_rules::kBoards][kColumns] = {{258, 361, 461}, {708, 807, 911}};
constexpr float kRowY[subtract_rules::kBoards][kRows] = {{604, 519, 425}, {393, 308, 214}};
constexpr eng::Vec2 kTraySlots[subtract_rules::kTraySlots] = {{609, 698}, {677, 585}, {752, 698},
                                                              {827, 585}, {900, 698}, {975, 585}};
constexpr eng::Vec2 kBoards[subtract_rules::kBoards] = {{327, 364}, {777, 150}};
constexpr eng::Vec2 kTickMenu{300, 133};

// The first board's side goes right, the second board's side (with the tray) left.
float shiftOf(Layout layout, int board) {
  // With 450 units the boards trade places exactly: 327 becomes 777 and 777 becomes 327.
  if (layout == Layout::Normal) return 0;
  return board == 0 ? kSwapShift : -kSwapShift;
}

}  // namespace

eng::Vec2 cellPosition(int cell) {
  if (!subtract_rules::isCell(cell)) return off_screen::kFarther;
  // Cell 13 is board 1, column 4 / 3 = 1, row 13 % 3 = 1, so it stands at (807, 308).
  const subtract_rules::CellPlace place = subtract_rules::cellPlace(cell);
  return {kColumnX[place.board][place.column], kRowY[place.board][place.row]};
}

eng::Vec2 cellPositionIn(Layout layout, int cell) {
  // Tested here as well, since the far point would otherwise be shifted like a real cell.
  if (!subtract_rules::isCell(cell)) return off_screen::kFarther;
  const eng::Vec2 normal = cellPosition(cell);
  return {normal.x + shiftOf(layout, subtract_rules::cellPlace(cell).board), normal.y};
}

eng::Vec2 traySlotPosition(int slot) {
  return slot >= 0 && slot < subtract_rules::kTraySlots ? kTraySlots[slot] : off_screen::kFarther;
}

eng::Vec2 traySlotPositionIn(Layout layout, int slot) {
  if (slot < 0 || slot >= subtract_rules::kTraySlots) return off_screen::kFarther;
  // The tray goes with the second board, so slot 0 moves from x 609 to 159.
  return {kTraySlots[slot].x + shiftOf(layout, 1), kTraySlots[slot].y};
}

eng::Vec2 boardPosition(Layout layout, int board) {
  if (board < 0 || board >= subtract_rules::kBoards) return off_screen::kFarther;
  return {kBoards[board].x + shiftOf(layout, board), kBoards[board].y};
}

// The tick button goes with the first board, from x 300 to 750.
eng::Vec2 tickMenuPosition(Layout layout) { return {kTickMenu.x + shiftOf(layout, 0), kTickMenu.y}; }

}  // namespace subtract_board
