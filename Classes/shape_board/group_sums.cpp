/*
 * Adds up the numbers in a stage's groups and compares them with its target. checkAnswer() relies
 * on the order of groupSums(), where entry k belongs to group k + 1.
 */
#include "shape_board/group_sums.h"

namespace shape_rules {

namespace {

int sumOf(const Stage& stage, const Group& group, const tile_drop::Occupancy& board) {
  int sum = 0;
  for (int slot : group.slots) {
    if (const std::optional<int> tile = board.tileIn(slot)) sum += stage.tileNumber(*tile);
  }
  for (int k : group.fixedNumbers) sum += stage.fixedNumber(k);
  return sum;
}

}  // namespace

std::vector<int> groupSums(const Stage& stage, const tile_drop::Occupancy& board) {
  std::vector<int> sums;
  sums.reserve(stage.groups.size());
  for (const Group& group : stage.groups) sums.push_back(sumOf(stage, group, board));
  return sums;
}

CheckResult checkAnswer(const Stage& stage, const tile_drop::Occupancy& board) {
  CheckResult result;
  const std::vector<int> sums = groupSums(stage, board);
  for (size_t k = 0; k < sums.size(); ++k) {
    if (sums[k] != stage.target) result.wrongGroups.push_back(static_cast<int>(k) + 1);
  }
  // Both conditions count: a free slot adds nothing to a sum, so matching sums alone would not
  // prove that the board is full.
  result.right = board.isComplete() && result.wrongGroups.empty();
  return result;
}

}  // namespace shape_rules
