/*
 * Judges a board by walking its blanks in ascending order and asking where each tile lies.
 */
#include "puzzle_sums/answer_check.h"

namespace subtract_rules {

bool allPlaced(const Puzzle& puzzle, const SlotOfTile& slotOf) {
  for (int k : puzzle.blanks()) {
    // This tests that a slot is present, not its number, so slot 0 counts as placed.
    if (!slotOf(k)) return false;
  }
  return true;
}

std::vector<int> wrongTiles(const Puzzle& puzzle, const SlotOfTile& slotOf) {
  std::vector<int> wrong;
  for (int k : puzzle.blanks()) {
    // An empty slot never equals a tile number, so a tile in the tray is wrong too.
    if (slotOf(k) != k) wrong.push_back(k);
  }
  return wrong;
}

std::optional<int> hintTile(const Puzzle& puzzle, const SlotOfTile& slotOf) {
  const std::vector<int> wrong = wrongTiles(puzzle, slotOf);
  if (wrong.empty()) return std::nullopt;
  return wrong.front();
}

}  // namespace subtract_rules
