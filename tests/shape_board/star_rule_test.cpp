#include "shape_board/star_rule.h"

#include <gtest/gtest.h>

#include <climits>

using namespace shape_rules;

namespace {

struct StarCase {
  int wrong;
  int minutes;
  int seconds;
  int stars;
};

void expectStars(const std::vector<StarCase>& cases) {
  for (const StarCase& c : cases) {
    EXPECT_EQ(starsFor(c.wrong, c.minutes, c.seconds), c.stars)
        << "W" << c.wrong << " " << c.minutes << ":" << c.seconds;
  }
}

}  // namespace

TEST(StarRule, WorkedExamples) {
  expectStars({
      {0, 2, 10, 3},
      {0, 0, 35, 1},
      {0, 2, 35, 2},
      {0, 5, 30, 0},
      {1, 0, 35, 2},
      {1, 1, 50, 1},
      {1, 2, 50, 0},
      {3, 0, 15, 2},
      {2, 0, 15, 1},
      {4, 0, 5, 0},
  });
}

TEST(StarRule, SecondsColumnsChangeAfterTwentyAndForty) {
  expectStars({
      // No wrong check, minute 0: 3 up to :20, then rule A (1).
      {0, 0, 0, 3},
      {0, 0, 20, 3},
      {0, 0, 21, 1},
      {0, 0, 40, 1},
      {0, 0, 41, 1},
      {0, 0, 59, 1},
      // One wrong check, minute 2: 2 up to :40, then rule B (0).
      {1, 2, 20, 2},
      {1, 2, 21, 2},
      {1, 2, 40, 2},
      {1, 2, 41, 0},
      // Two wrong checks, minute 2: 1 up to :40, then rule B (0).
      {2, 2, 20, 1},
      {2, 2, 40, 1},
      {2, 2, 41, 0},
      // Three wrong checks, minute 0: 2 up to :20, then rule B (1).
      {3, 0, 20, 2},
      {3, 0, 21, 1},
      {3, 0, 41, 1},
      // Four or more: nothing, in every column.
      {4, 0, 20, 0},
      {4, 0, 21, 0},
      {4, 0, 41, 0},
      {5, 0, 0, 0},
      {INT_MAX, 0, 0, 0},
  });
}

TEST(StarRule, MinutesRulesAtTheirBoundaries) {
  expectStars({
      // Rule A (no wrong check), at :30.
      {0, 0, 30, 1},
      {0, 1, 30, 1},
      {0, 2, 30, 2},
      {0, 3, 30, 1},
      {0, 4, 30, 1},
      {0, 5, 30, 0},
      {0, 60, 30, 0},
      // Rule B (1 to 3 wrong checks), at :50.
      {1, 0, 50, 1},
      {1, 1, 50, 1},
      {1, 2, 50, 0},
      {2, 1, 50, 1},
      {2, 2, 50, 0},
      {3, 1, 50, 1},
      {3, 2, 50, 0},
      // The first column ignores the minutes.
      {0, 9, 5, 3},
      {3, 9, 5, 2},
  });
}

TEST(StarRule, OutOfRangeInputIsMadeSoundFirst) {
  expectStars({
      {-1, 0, 10, 3},  // negative wrong checks count as none
      {0, 0, 75, 3},   // 0:75 is 1:15
      {1, 1, 101, 0},  // 1:101 is 2:41
      {0, -2, 30, 3},  // a negative time reads as 0:00
      {0, 0, -5, 3},
  });
}
