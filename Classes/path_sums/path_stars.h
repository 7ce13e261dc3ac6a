#pragma once

namespace path_rules {

// Stars 0..3 of a solved board from its wrong checks and its puzzle counter (minutes, seconds 0..59).
// Both rules read the seconds within the minute; their tables hold cell for cell, also where more time or
// more wrong checks give more stars. Input is made sound first: negative wrong checks count as none,
// seconds of 60 or more carry into the minutes, a negative time reads as 0:00.

// The learning series, the time challenge and the lightning challenge: three stars for a board solved
// within 20 s with no wrong check or within 40 s with one, whatever the minutes; otherwise
//
//   minutes   | s 0-20    | s 21-40   | s 41-59     (w = 0, 1, 2, 3, 4 or more)
//   0         | 3 3 0 1 0 | 2 3 0 1 0 | 2 0 0 1 0
//   1         | 3 3 2 1 0 | 1 3 0 1 0 | 2 0 0 1 0
//   2         | 3 3 0 0 0 | 2 3 0 0 0 | 2 0 0 0 0
//   3 or 4    | 3 3 0 0 0 | 1 3 0 0 0 | 1 0 0 0 0
//   5 or more | 3 3 0 0 0 | 0 3 0 0 0 | 0 0 0 0 0
int pathStars(int wrongChecks, int minutes, int seconds);

// The play series:
//
//   case              | w = 0, 1, 2, 3, 4 or more
//   s <= 40, any m    | 3 3 2 1 1
//   s >= 41, m 0      | 2 1 1 1 0
//   s >= 41, m 1      | 1 1 1 1 0
//   s >= 41, m 2      | 2 0 0 0 0
//   s >= 41, m 3 or 4 | 1 0 0 0 0
//   s >= 41, m >= 5   | 0 0 0 0 0
int playStars(int wrongChecks, int minutes, int seconds);

}  // namespace path_rules
