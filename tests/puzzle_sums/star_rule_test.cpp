#include "puzzle_sums/star_rule.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace subtract_rules;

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
        << "wrong " << c.wrong << " at " << c.minutes << ":" << c.seconds;
  }
}

// The rule in the other form it is written in, step by step: more than three wrong checks earn nothing; the
// first band rates every count; the middle band rates one and two; everything else goes by the minutes.
int stepByStep(int w, int m, int s) {
  if (w > 3) return 0;
  if (s <= 20) return w == 0 ? 3 : w == 1 ? 2 : w == 2 ? 1 : 2;
  if (s <= 40 && w == 1) return 2;
  if (s <= 40 && w == 2) return 1;
  if (m <= 1) return 1;
  if (m == 2) return w == 0 ? 2 : 0;
  if (m <= 4) return w == 0 ? 1 : 0;
  return 0;
}

}  // namespace

TEST(SubtractStarRule, ExamplesOfTheLearningSeries) {
  expectStars({
      {0, 0, 15, 3},
      {0, 0, 30, 1},
      {0, 0, 45, 1},
      {0, 1, 30, 1},
      {0, 2, 50, 2},
      {0, 2, 10, 3},
      {1, 0, 35, 2},
      {4, 0, 5, 0},
      {4, 3, 59, 0},
      // Borders: 20 is in the first band, 21 and 40 in the middle one, 41 in the last.
      {1, 0, 20, 2},
      {1, 0, 21, 2},
      {1, 0, 40, 2},
      {1, 5, 41, 0},
      {3, 0, 20, 2},
      // Within the minutes rule, minute 1 earns 1 whatever the wrong checks.
      {0, 1, 50, 1},
      {3, 1, 50, 1},
  });
}

TEST(SubtractStarRule, ExamplesOfThePlayAndChallengeScreens) {
  expectStars({
      {0, 0, 20, 3},
      {0, 0, 21, 1},
      {1, 0, 40, 2},
      {1, 0, 41, 1},
      {4, 0, 0, 0},
      {4, 9, 30, 0},
      {3, 0, 10, 2},
      {2, 0, 10, 1},
      {0, 1, 5, 3},  // only the seconds field is banded
      {1, 2, 30, 2},
      {0, 2, 50, 2},
      {1, 2, 50, 0},
      {0, 5, 50, 0},
  });
}

TEST(SubtractStarRule, WholeTableAgreesWithTheStepByStepForm) {
  for (int w = 0; w <= 6; ++w) {
    for (int m = 0; m <= 7; ++m) {
      for (int s = 0; s < 60; ++s) {
        ASSERT_EQ(starsFor(w, m, s), stepByStep(w, m, s)) << "wrong " << w << " at " << m << ":" << s;
      }
    }
  }
}

TEST(SubtractStarRule, OutOfRangeInputIsMadeSound) {
  expectStars({
      {-2, 0, 10, 3},  // negative wrong checks count as none
      {0, 0, 75, 3},   // 0:75 is 1:15
      {1, 1, 100, 2},  // 1:100 is 2:40: the middle band
      {0, -1, 0, 3},   // a negative time reads as 0:00
      {INT_MAX, 0, 0, 0},
      {0, INT_MAX, 59, 0},
  });
}
