#pragma once

#include <array>

#include "frame/random_source.h"

namespace path_rules {

// Bank entries shown by the lightning challenge so far, in order; 0 marks a free place. It lives for the
// whole program, across screens and runs.
using ShownEntries = std::array<int, 20>;
// The bank entries of the time challenge's three rounds, round i at index i - 1.
using RoundEntries = std::array<int, 3>;

// The next lightning board: a bank entry 1..20 not in the history, each as likely. It goes into the first
// free place; a history left with no free place is emptied, so from an empty history twenty draws show
// every entry once. A history that arrives full is emptied before the draw; numbers in it that are no bank
// entry are not entries shown.
int drawLightningEntry(ShownEntries& history, const rules::RandomSource& random);

// The bank entry of time-challenge round 1..3 (any other round reads as 1): one not played in the run's
// earlier rounds, each as likely; it is stored for the round.
int drawRoundEntry(RoundEntries& rounds, int round, const rules::RandomSource& random);

}  // namespace path_rules
