/*
 * Rates a solved board from its time and wrong checks by table lookup. Both rules first pass their
 * input through normalised, which keeps every index inside the tables.
 */
#include "path_sums/path_stars.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace path_rules {

namespace {

using Row = std::array<int, 5>;  // w = 0, 1, 2, 3, 4 or more

struct Clock {
  int minuteRow;  // 0, 1, 2, 3 (3 or 4 minutes), 4 (5 or more)
  int seconds;    // 0..59
  int wrong;      // 0..4, 4 standing for 4 or more
};

// Carries extra seconds into minutes and lifts a negative time to zero: 1 min 75 s is 135 s, so
// row 2 and 15 s. The 64-bit total keeps large minutes from overflowing.
Clock normalised(int minutes, int seconds, int wrongChecks) {
  const std::int64_t total = std::max<std::int64_t>(0, std::int64_t{minutes} * 60 + seconds);
  const std::int64_t m = total / 60;
  const int row = m <= 2 ? static_cast<int>(m) : (m <= 4 ? 3 : 4);
  return {row, static_cast<int>(total % 60), std::clamp(wrongChecks, 0, 4)};
}

// [minute row][seconds band] of the learning rule.
constexpr std::array<std::array<Row, 3>, 5> kPathTable = {{
    {{{3, 3, 0, 1, 0}, {2, 3, 0, 1, 0}, {2, 0, 0, 1, 0}}},
    {{{3, 3, 2, 1, 0}, {1, 3, 0, 1, 0}, {2, 0, 0, 1, 0}}},
    {{{3, 3, 0, 0, 0}, {2, 3, 0, 0, 0}, {2, 0, 0, 0, 0}}},
    {{{3, 3, 0, 0, 0}, {1, 3, 0, 0, 0}, {1, 0, 0, 0, 0}}},
    {{{3, 3, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 0, 0, 0, 0}}},
}};

constexpr Row kPlayWithin40 = {3, 3, 2, 1, 1};
// [minute row] of the play rule after 40 s.
constexpr std::array<Row, 5> kPlayAfter40 = {{
    {2, 1, 1, 1, 0},
    {1, 1, 1, 1, 0},
    {2, 0, 0, 0, 0},
    {1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

}  // namespace

int pathStars(int wrongChecks, int minutes, int seconds) {
  const Clock c = normalised(minutes, seconds, wrongChecks);
  // The table holds 3 in these cells as well, so change both together.
  if ((c.seconds <= 20 && c.wrong == 0) || (c.seconds <= 40 && c.wrong == 1)) return 3;
  const int band = c.seconds <= 20 ? 0 : (c.seconds <= 40 ? 1 : 2);
  return kPathTable[c.minuteRow][band][c.wrong];
}

// The limit of 40 applies to the seconds within the minute: 4:30 without a wrong check gives 3
// stars, 2:50 gives 2.
int playStars(int wrongChecks, int minutes, int seconds) {
  const Clock c = normalised(minutes, seconds, wrongChecks);
  return c.seconds <= 40 ? kPlayWithin40[c.wrong] : kPlayAfter40[c.minuteRow][c.wrong];
}

}  // namespace path_rules
