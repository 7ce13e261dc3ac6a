#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "frame/random_source.h"
#include "puzzle_sums/puzzle_table.h"

namespace subtract_rules {

namespace detail {
// The draw over a history of `size` entries (0 = free): n = r mod 20 + 1, drawn again while it equals an
// entry, then stored in the first free entry. A full history is cleared first.
int drawInto(int* history, std::size_t size, const rules::RandomSource& random);
}  // namespace detail

// The puzzle of the next time-challenge screen: none of the three of a run twice. The screen plays the
// harder version of the number drawn.
inline int drawTimeChallengePuzzle(std::array<int, 3>& history, const rules::RandomSource& random) {
  return detail::drawInto(history.data(), history.size(), random);
}

// The puzzle of the next lightning screen: the twenty puzzles in a random order without repeats, runs
// carrying on where the last one stopped; once all twenty are stored the history is empty again, so the
// next draw may be any of them.
inline int drawLightningPuzzle(std::array<int, kPuzzleCount>& history, const rules::RandomSource& random) {
  const int number = detail::drawInto(history.data(), history.size(), random);
  if (std::find(history.begin(), history.end(), 0) == history.end()) history.fill(0);
  return number;
}

}  // namespace subtract_rules
