#pragma once

#include "path_sums/path_puzzle.h"

namespace path_rules {

constexpr int kLearningLevels = 6;

// The fixed board of learning level 1..6; nullptr for any other level, which has no board.
const PathPuzzle* learningPuzzle(int level);

}  // namespace path_rules
