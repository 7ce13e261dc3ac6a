/*
 * Draws bank entries from seeded sources and from a constant one, and checks that nothing repeats
 * before it may. Both draws write the chosen entry into the array they are handed, so the tests
 * inspect that array as well as the returned number. A lightning history fills from the front and
 * is emptied by the draw that completes the twenty, while a round draw writes its own round's
 * place and avoids the entries of earlier rounds.
 */
#include "path_sums/challenge_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/random_sources.h"

using namespace path_rules;
using test::seeded;

namespace {

// A source that always says the same: a plain redraw-until-new draw would never end on it.
std::uint32_t stuck() { return 0; }

// Zero marks a free place; anything else counts, even a number that is no bank entry.
int entriesShown(const ShownEntries& history) {
  return static_cast<int>(std::count_if(history.begin(), history.end(), [](int e) { return e != 0; }));
}

}  // namespace

TEST(LightningDraw, TwentyBoardsShowEveryEntryOnceThenTheHistoryStartsAgain) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    ShownEntries history{};
    const rules::RandomSource random = seeded(seed);
    std::set<int> shown;
    for (int board = 1; board <= 20; ++board) {
      const int entry = drawLightningEntry(history, random);
      ASSERT_GE(entry, 1);
      ASSERT_LE(entry, 20);
      EXPECT_TRUE(shown.insert(entry).second) << "seed " << seed << ": entry " << entry << " again";
      // The twentieth draw has already cleared the array when it returns, so its entry can't be
      // looked up there.
      if (board < 20) {
        EXPECT_EQ(entriesShown(history), board);
        EXPECT_EQ(history[board - 1], entry) << "in order";
      }
    }
    EXPECT_EQ(entriesShown(history), 0) << "the twentieth empties the history";
    // The chain goes on over more than twenty boards: a new round of all twenty.
    std::set<int> next;
    for (int board = 1; board <= 20; ++board) next.insert(drawLightningEntry(history, random));
    EXPECT_EQ(next.size(), 20u);
  }
}

TEST(LightningDraw, AHalfFullHistoryIsContinuedAndAFullOneClearedFirst) {
  ShownEntries history{};
  for (int i = 0; i < 10; ++i) history[i] = i + 1;
  // Entries 1 to 10 are taken, which leaves 11 to 20. The tenth of these draws completes the set
  // and so empties the history.
  for (int board = 0; board < 10; ++board) EXPECT_GT(drawLightningEntry(history, seeded(board)), 10);
  EXPECT_EQ(entriesShown(history), 0);

  // Full (no free place), say from an earlier build: emptied, then drawn into.
  ShownEntries full;
  full.fill(7);
  const int entry = drawLightningEntry(full, seeded(4));
  EXPECT_EQ(full[0], entry);
  EXPECT_EQ(entriesShown(full), 1);

  // Numbers that are no bank entry are not entries shown.
  ShownEntries odd{};
  odd[0] = 99;
  odd[1] = -3;
  // The two odd numbers rule no entry out, so a source of 0 still gets the lowest one.
  EXPECT_EQ(drawLightningEntry(odd, stuck), 1);
}

TEST(LightningDraw, EndsOnASourceThatNeverChanges) {
  ShownEntries history{};
  std::set<int> shown;
  for (int board = 0; board < 20; ++board) shown.insert(drawLightningEntry(history, stuck));
  EXPECT_EQ(shown.size(), 20u);
}

TEST(RoundDraw, ThreeRoundsPlayThreeDifferentEntries) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RoundEntries rounds{};
    const rules::RandomSource random = seeded(seed);
    for (int round = 1; round <= 3; ++round) {
      const int entry = drawRoundEntry(rounds, round, random);
      EXPECT_EQ(rounds[round - 1], entry);
      EXPECT_GE(entry, 1);
      EXPECT_LE(entry, 20);
    }
    EXPECT_NE(rounds[0], rounds[1]) << seed;
    EXPECT_NE(rounds[0], rounds[2]) << seed;
    EXPECT_NE(rounds[1], rounds[2]) << seed;
  }
  RoundEntries rounds{};
  for (int round = 1; round <= 3; ++round) drawRoundEntry(rounds, round, stuck);
  // A source of 0 picks the lowest entry still free: 1, then 2 with 1 taken, then 3.
  EXPECT_EQ(rounds, (RoundEntries{1, 2, 3}));
}

TEST(RoundDraw, ARoundOutsideOneToThreeReadsAsOne) {
  for (int round : {0, 4, -1, 99}) {
    RoundEntries rounds = {5, 6, 7};
    const int entry = drawRoundEntry(rounds, round, seeded(round + 50));
    EXPECT_EQ(rounds[0], entry) << round;
    EXPECT_EQ(rounds[1], 6) << round;
    EXPECT_EQ(rounds[2], 7) << round;
  }
}

TEST(RoundDraw, EachFreeEntryIsAboutEquallyLikely) {
  const rules::RandomSource random = seeded(11);
  // Place 0 stays unused so that entries 1 to 20 index directly.
  std::array<int, 21> times{};
  constexpr int kRuns = 19000;
  for (int i = 0; i < kRuns; ++i) {
    // Starting afresh each run leaves 19 free entries, so each is expected 19000 / 19 = 1000
    // times; the bounds below allow 200 either way.
    RoundEntries rounds = {4, 0, 0};
    ++times[drawRoundEntry(rounds, 2, random)];
  }
  EXPECT_EQ(times[4], 0) << "round 1's entry is never drawn again";
  for (int entry = 1; entry <= 20; ++entry) {
    if (entry == 4) continue;
    EXPECT_GT(times[entry], 800) << entry;
    EXPECT_LT(times[entry], 1200) << entry;
  }
}
