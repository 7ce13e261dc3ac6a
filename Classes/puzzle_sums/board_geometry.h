#pragma once

#include "eng/geometry.h"
#include "puzzle_sums/puzzle_table.h"
#include "puzzle_sums/tray_deal.h"

// Where the nodes of the subtraction board stand, in design units (times POSX and POSY on the screen). The
// normal layout is stored; the swapped one is the normal one mirrored by 450 units.
namespace subtract_board {

// The swapped layout moves the first board's side 450 right and the second board's and the tray's 450 left.
constexpr float kSwapShift = 450;

// Cell k's centre in the normal layout; the far point for a number that is not a cell.
eng::Vec2 cellPosition(int cell);
// Cell k's centre in a layout.
eng::Vec2 cellPositionIn(subtract_rules::Layout layout, int cell);
// Tray slot 0..5 in the normal layout and in a layout; the far point for another number.
eng::Vec2 traySlotPosition(int slot);
eng::Vec2 traySlotPositionIn(subtract_rules::Layout layout, int slot);
// The bottom centre of board 0 or 1.
eng::Vec2 boardPosition(subtract_rules::Layout layout, int board);
// The bottom centre of the tick button.
eng::Vec2 tickMenuPosition(subtract_rules::Layout layout);

}  // namespace subtract_board
