/*
 * Turns wrong checks and level time into 0 to 3 stars: the time is brought into whole minutes and
 * leftover seconds, then the seconds choose between a fixed award and one of two minute rules.
 */
#include "shape_board/star_rule.h"

#include <algorithm>
#include <cstdint>

namespace shape_rules {

namespace {

int minutesRuleA(std::int64_t minutes) {
  if (minutes == 2) return 2;
  if (minutes <= 4) return 1;
  return 0;
}

int minutesRuleB(std::int64_t minutes) { return minutes <= 1 ? 1 : 0; }

}  // namespace

int starsFor(int wrongChecks, int minutes, int seconds) {
  // Computed in 64 bits because minutes * 60 can overflow an int. A time of 1 minute and 75
  // seconds becomes 135 s and is rated as 2:15.
  const std::int64_t total = std::max<std::int64_t>(0, std::int64_t{minutes} * 60 + seconds);
  const std::int64_t m = total / 60;
  const std::int64_t s = total % 60;
  switch (std::max(wrongChecks, 0)) {
    // With no wrong check 2:15 earns 3 stars, as 15 seconds is within the limit, while 2:30 goes
    // to rule A and earns 2.
    case 0: return s <= 20 ? 3 : minutesRuleA(m);
    case 1: return s <= 40 ? 2 : minutesRuleB(m);
    case 2: return s <= 40 ? 1 : minutesRuleB(m);
    case 3: return s <= 20 ? 2 : minutesRuleB(m);
    default: return 0;
  }
}

}  // namespace shape_rules
