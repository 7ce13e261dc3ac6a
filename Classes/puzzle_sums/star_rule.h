#pragma once

namespace subtract_rules {

constexpr int kMaxStars = 3;

// Stars of a solved puzzle from its wrong checks and its time (minutes, seconds 0..59). Only the seconds
// field is banded, so 1:05 counts as 5 seconds:
//
//   wrong checks | s <= 20 | 20 < s <= 40 | s > 40
//   0            | 3       | minutes      | minutes
//   1            | 2       | 2            | minutes
//   2            | 1       | 1            | minutes
//   3            | 2       | minutes      | minutes
//   4 or more    | 0       | 0            | 0
//
//   minutes | 0 wrong | 1..3 wrong
//   0, 1    | 1       | 1
//   2       | 2       | 0
//   3, 4    | 1       | 0
//   5 +     | 0       | 0
//
// Out-of-range input is made sound first: negative wrong checks count as none, seconds of 60 or more carry
// into the minutes and a negative time reads as 0:00.
int starsFor(int wrongChecks, int minutes, int seconds);

}  // namespace subtract_rules
