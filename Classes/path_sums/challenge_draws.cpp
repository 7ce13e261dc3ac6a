/*
 * Draws bank entries at random without repeats by listing the entries the caller's record lacks
 * and picking one index from that list. The pick is written back into the caller's array, which is
 * the only state carried from one draw to the next.
 */
#include "path_sums/challenge_draws.h"

#include <algorithm>
#include <vector>

#include "path_sums/puzzle_bank.h"

namespace path_rules {

namespace {

// One of the bank entries the list does not hold, each as likely.
template <class List>
int drawAmongOthers(const List& taken, const rules::RandomSource& random) {
  std::vector<int> free;
  for (int entry = 1; entry <= kBankEntries; ++entry) {
    if (std::find(taken.begin(), taken.end(), entry) == taken.end()) free.push_back(entry);
  }
  if (free.empty()) return 1;
  return free[random() % static_cast<std::uint32_t>(free.size())];
}

bool hasFreePlace(const ShownEntries& history) { return std::find(history.begin(), history.end(), 0) != history.end(); }

}  // namespace

int drawLightningEntry(ShownEntries& history, const rules::RandomSource& random) {
  if (!hasFreePlace(history)) history.fill(0);
  const int entry = drawAmongOthers(history, random);
  *std::find(history.begin(), history.end(), 0) = entry;
  // The draw that takes the last free place empties the history at once, so the draw after it may
  // repeat this entry.
  if (!hasFreePlace(history)) history.fill(0);
  return entry;
}

int drawRoundEntry(RoundEntries& rounds, int round, const rules::RandomSource& random) {
  if (round < 1 || round > static_cast<int>(rounds.size())) round = 1;
  // Only places before this round count, so entries left in later places by a former run block
  // nothing.
  const std::vector<int> earlier(rounds.begin(), rounds.begin() + (round - 1));
  const int entry = drawAmongOthers(earlier, random);
  rounds[round - 1] = entry;
  return entry;
}

}  // namespace path_rules
