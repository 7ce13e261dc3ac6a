#pragma once

namespace shape_rules {

constexpr int kMaxStars = 3;

// Stars of a right board from the wrong checks before it and the level clock (minutes, seconds 0..59).
// The seconds within the current minute are looked at before the minutes:
//
//   wrong checks | S 0..20 | S 21..40 | S 41..59
//   0            | 3       | rule A   | rule A
//   1            | 2       | 2        | rule B
//   2            | 1       | 1        | rule B
//   3            | 2       | rule B   | rule B
//   4 or more    | 0       | 0        | 0
//
// Rule A: minutes 0, 1 -> 1; 2 -> 2; 3, 4 -> 1; 5 or more -> 0. Rule B: minutes 0, 1 -> 1; 2 or more -> 0.
// Out-of-range input is made sound first: negative wrong checks count as none, seconds of 60 or more
// carry into the minutes, and a negative time reads as 0:00.
int starsFor(int wrongChecks, int minutes, int seconds);

}  // namespace shape_rules
