/*
 * Keeps the learning boards in one constant table and hands out pointers into it, so the caller
 * owns nothing.
 */
#include "path_sums/learning_puzzles.h"

#include <array>

namespace path_rules {

namespace {

// Two-digit sums read at the larger scales.
constexpr float kSmallTile = 0.6f, kSmallSum = 0.8f;
constexpr float kLargeTile = 0.5f, kLargeSum = 0.6f;

// A three-tile level fixes tile 4 in the given box. In level 2 that is 40 in box 1, so its row
// needs 10 to make 50 and its column 30 to make 70.
const std::array<PathPuzzle, kLearningLevels> kLevels = {{
    {kTwoRows, {50, 70, 0, 0}, {20, 30, 55, 15}, 4, 0, kSmallTile, kSmallSum},
    {kGrid, {50, 60, 70, 40}, {10, 30, 30, 40}, 3, 1, kSmallTile, kSmallSum},
    {kGrid, {55, 75, 65, 65}, {35, 20, 30, 45}, 3, 4, kSmallTile, kSmallSum},
    {kGrid, {100, 200, 210, 90}, {60, 40, 150, 50}, 3, 4, kLargeTile, kLargeSum},
    {kTwoRows, {600, 500, 0, 0}, {400, 200, 450, 50}, 4, 0, kLargeTile, kLargeSum},
    {kGrid, {700, 550, 400, 850}, {450, 150, 400, 250}, 3, 1, kLargeTile, kLargeSum},
}};

}  // namespace

const PathPuzzle* learningPuzzle(int level) {
  return level >= 1 && level <= kLearningLevels ? &kLevels[level - 1] : nullptr;
}

}  // namespace path_rules
