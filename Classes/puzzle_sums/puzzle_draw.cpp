/*
 * Draws puzzle numbers that a caller's history does not hold yet, by chance first and by counting
 * upwards if chance keeps failing.
 */
#include "puzzle_sums/puzzle_draw.h"

#include <algorithm>

#include "puzzle_sums/redraws.h"

namespace subtract_rules {

namespace detail {

namespace {

bool inHistory(const int* history, std::size_t size, int number) {
  return std::find(history, history + size, number) != history + size;
}

int drawNumber(const rules::RandomSource& random) { return static_cast<int>(random() % kPuzzleCount) + 1; }

}  // namespace

int drawInto(int* history, std::size_t size, const rules::RandomSource& random) {
  int* free = std::find(history, history + size, 0);
  // Clearing a full history makes room for the new number and lets every number be drawn again.
  if (free == history + size) {
    std::fill(history, history + size, 0);
    free = history;
  }
  int number = drawNumber(random);
  for (int redraw = 0; inHistory(history, size, number) && redraw < kMaxRedraws; ++redraw) number = drawNumber(random);
  // One entry is free here and a history has at most 20 entries, so some number from 1 to 20 is
  // unused and the count ends.
  for (int next = 1; inHistory(history, size, number); ++next) number = next;
  *free = number;
  return number;
}

}  // namespace detail

}  // namespace subtract_rules
