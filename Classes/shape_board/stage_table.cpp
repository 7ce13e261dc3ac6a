/*
 * Holds the boards as constant data. A table row gives the numbers, the target and the right
 * boards, stage() adds the groups that the row's layout and form imply, and findStage hands out a
 * pointer into the one table. Slots, tiles and fixed numbers count from 1, while the vectors that
 * hold them are indexed from 0, hence the - 1 in the lookups.
 */
#include "shape_board/stage_table.h"

#include <array>
#include <utility>

namespace shape_rules {

int Stage::tileNumber(int tile) const { return tile >= 1 && tile <= slotCount() ? tiles[tile - 1] : 0; }

int Stage::fixedNumber(int k) const {
  return k >= 1 && k <= static_cast<int>(fixedNumbers.size()) ? fixedNumbers[k - 1] : 0;
}

namespace {

// Group membership is a property of the layout and its form, the same on every stage that uses it.
std::vector<Group> groupsOf(Layout layout, int form) {
  switch (layout) {
    case Layout::Leaf: return {{{1}, {1}}, {{2}, {2}}, {{3}, {3}}, {{4, 5}, {}}};
    case Layout::CircleChain:
      // This form ends in a pair of slots instead of a slot with F1, so it reads the same from
      // both ends. Stage 4 therefore takes 20, 30, 10, 40 and also the reverse, 40, 10, 30, 20.
      if (form == 2) return {{{1, 2}, {}}, {{2, 3}, {1}}, {{3, 4}, {}}};
      return {{{1, 2}, {}}, {{2, 3}, {1}}, {{4}, {1}}};
    case Layout::RectangleChain: return {{{1, 2}, {}}, {{2, 3}, {1}}, {{4}, {1}}};
    case Layout::Hexagon:
      // The centre group G4 spans two slots; with the stages' fixed numbers it equals G2 + G3 - target
      // (form 1) or G1 + G2 - target (form 2).
      if (form == 2) return {{{1}, {1}}, {{2}, {2}}, {{3}, {3}}, {{1, 2}, {3}}};
      // Slots 1 and 2 cross over: slot 1 adds F2 and slot 2 adds F1. Stage 5 has the target 60,
      // and with 35, 20, 15 in the slots the groups give 35 + 25, 20 + 40, 15 + 45 and 20 + 15 +
      // 25, each 60.
      return {{{1}, {2}}, {{2}, {1}}, {{3}, {3}}, {{2, 3}, {2}}};
  }
  return {};
}

Stage stage(int number, Layout layout, int form, int target, std::vector<int> tiles, std::vector<int> fixed,
            std::vector<std::vector<int>> solutions) {
  return {
      number, layout, form, target, std::move(tiles), std::move(fixed), groupsOf(layout, form), std::move(solutions)};
}

// Built on the first call and shared from then on. Rows are found by number - 1, so they must stay
// in stage order. The last two leaf slots can swap their tiles, so stage 7 lists both 10, 20 and
// 20, 10, while stage 1 with its two fives needs one solution.
const std::array<Stage, kStageCount>& table() {
  static const std::array<Stage, kStageCount> stages = {
      stage(1, Layout::Leaf, 1, 10, {6, 3, 4, 5, 5}, {7, 6, 4}, {{3, 4, 6, 5, 5}}),
      stage(2, Layout::CircleChain, 1, 10, {2, 3, 5, 8}, {5}, {{8, 2, 3, 5}}),
      stage(3, Layout::RectangleChain, 1, 20, {2, 6, 8, 14}, {12}, {{14, 6, 2, 8}}),
      stage(4, Layout::CircleChain, 2, 50, {10, 20, 30, 40}, {10}, {{20, 30, 10, 40}, {40, 10, 30, 20}}),
      stage(5, Layout::Hexagon, 1, 60, {15, 20, 35}, {40, 25, 45}, {{35, 20, 15}}),
      stage(6, Layout::Hexagon, 2, 40, {5, 15, 20}, {35, 25, 20}, {{5, 15, 20}}),
      stage(7, Layout::Leaf, 1, 30, {21, 16, 4, 10, 20}, {9, 14, 26}, {{21, 16, 4, 10, 20}, {21, 16, 4, 20, 10}}),
      stage(8, Layout::CircleChain, 1, 90, {60, 30, 10, 40}, {50}, {{60, 30, 10, 40}}),
      stage(9, Layout::RectangleChain, 1, 40, {25, 15, 5, 20}, {20}, {{25, 15, 5, 20}}),
      stage(10, Layout::CircleChain, 2, 50, {45, 5, 15, 35}, {30}, {{45, 5, 15, 35}, {35, 15, 5, 45}}),
      stage(11, Layout::Hexagon, 1, 20, {7, 10, 17}, {10, 3, 13}, {{17, 10, 7}}),
      stage(12, Layout::Hexagon, 2, 55, {20, 14, 34}, {35, 41, 21}, {{20, 14, 34}}),
      stage(13, Layout::CircleChain, 2, 45, {30, 15, 25, 20}, {5}, {{30, 15, 25, 20}, {20, 25, 15, 30}}),
      stage(14, Layout::RectangleChain, 1, 30, {4, 6, 10, 24}, {20}, {{24, 6, 4, 10}}),
  };
  return stages;
}

}  // namespace

const Stage* findStage(int number) {
  if (number < 1 || number > kStageCount) return nullptr;
  // The table is static, so the pointer stays good for the rest of the run and the caller must not
  // delete it.
  return &table()[number - 1];
}

}  // namespace shape_rules
