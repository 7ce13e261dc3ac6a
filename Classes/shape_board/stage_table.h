#pragma once

#include <vector>

namespace shape_rules {

constexpr int kStageCount = 14;
// The time challenge plays only the first six.
constexpr int kTimeChallengeStages = 6;
constexpr int kMaxSlots = 5;

enum class Layout { Leaf, CircleChain, RectangleChain, Hexagon };

// What a group adds up: the numbers of the tiles lying in its drop slots plus its fixed numbers.
// Slots and fixed numbers are numbered from 1.
struct Group {
  std::vector<int> slots;
  std::vector<int> fixedNumbers;
};

// One of the fourteen fixed boards. Nothing in a stage is random.
struct Stage {
  int number;
  Layout layout;
  int form;  // circle chains and hexagon boards come in forms 1 and 2; leaf and rectangle boards are form 1
  int target;
  std::vector<int> tiles;                   // tile k's number, in tray order; there is one tile per drop slot
  std::vector<int> fixedNumbers;            // F1, F2, ...
  std::vector<Group> groups;                // G1, G2, ...; the check compares them with the target in this order
  std::vector<std::vector<int>> solutions;  // the numbers in slots 1..n of every right board

  int slotCount() const { return static_cast<int>(tiles.size()); }
  // The number on tile k, 0 for a tile the stage does not have.
  int tileNumber(int tile) const;
  // Fk, 0 for a fixed number the stage does not have.
  int fixedNumber(int k) const;
};

// The stage with this number, or nullptr outside 1..kStageCount: such a number has no board, and the
// caller builds none.
const Stage* findStage(int number);

}  // namespace shape_rules
