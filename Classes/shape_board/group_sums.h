#pragma once

#include <vector>

#include "frame/tile_drop.h"
#include "shape_board/stage_table.h"

namespace shape_rules {

// The sum of every group of the stage, G1 first: the numbers of the tiles lying in its slots now plus its
// fixed numbers. A free slot adds nothing.
std::vector<int> groupSums(const Stage& stage, const tile_drop::Occupancy& board);

struct CheckResult {
  bool right = false;
  std::vector<int> wrongGroups;  // numbers of the groups whose sum differs from the target, in group order
};

// The tick button's check: right when every slot holds a tile and every group equals the target. The
// tick button is only usable on a complete board; an incomplete one is never right.
CheckResult checkAnswer(const Stage& stage, const tile_drop::Occupancy& board);

}  // namespace shape_rules
