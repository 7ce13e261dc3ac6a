/*
 * Looks up the stars by wrong checks and by the band of the seconds; where that table leaves the
 * choice to the minutes, a second table decides.
 */
#include "puzzle_sums/star_rule.h"

#include <algorithm>
#include <cstdint>

namespace subtract_rules {

namespace {

// Lies outside the star range, so it cannot be mistaken for a result.
constexpr int kByMinutes = -1;
constexpr int kBands = 3;
constexpr int kWrongRows = 4;  // 0..3 wrong checks; more earn nothing

constexpr int kStarTable[kWrongRows][kBands] = {
    {3, kByMinutes, kByMinutes},
    {2, 2, kByMinutes},
    {1, 1, kByMinutes},
    {2, kByMinutes, kByMinutes},
};

// Rows: minutes 0..5 (5 stands for 5 and more); columns: no wrong check, some.
constexpr int kMinuteRows = 6;
constexpr int kMinutesTable[kMinuteRows][2] = {{1, 1}, {1, 1}, {2, 0}, {1, 0}, {1, 0}, {0, 0}};

int band(std::int64_t seconds) {
  if (seconds <= 20) return 0;
  return seconds <= 40 ? 1 : 2;
}

}  // namespace

int starsFor(int wrongChecks, int minutes, int seconds) {
  const int wrong = std::max(wrongChecks, 0);
  if (wrong >= kWrongRows) return 0;
  // Computed in 64 bits because minutes * 60 can overflow an int; the clamp at 0 keeps both table
  // indexes from going negative.
  const std::int64_t total = std::max<std::int64_t>(0, std::int64_t{minutes} * 60 + seconds);
  const int stars = kStarTable[wrong][band(total % 60)];
  if (stars != kByMinutes) return stars;
  // One wrong check at 2:45 falls in band 2, which leads to minute row 2, column 1: no stars.
  const std::int64_t m = std::min<std::int64_t>(total / 60, kMinuteRows - 1);
  return kMinutesTable[m][wrong == 0 ? 0 : 1];
}

}  // namespace subtract_rules
