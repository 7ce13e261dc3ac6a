#include "shape_challenges/challenge_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "eng/random.h"
#include "shape_board/star_rule.h"

using namespace shape_rules;

namespace {

// Hands out the given numbers in order and counts how many were taken.
struct Script {
  std::vector<std::uint32_t> values;
  size_t taken = 0;

  rules::RandomSource source() {
    return [this] { return taken < values.size() ? values[taken++] : 0u; };
  }
};

}  // namespace

TEST(TimeChallengeDraw, RedrawsOnceOnlyWhenALaterLevelRepeatsTheStageBefore) {
  struct Case {
    int level;
    int previous;
    std::vector<std::uint32_t> values;
    int stage;
    size_t draws;
  } cases[] = {
      {1, 3, {2}, 3, 1},            // level 1 keeps a repeat of the board played before the run
      {1, 0, {0xFFFFFFFFu}, 4, 1},  // 4294967295 % 6 = 3
      {2, 3, {0}, 1, 1},            // no repeat, no second draw
      {2, 3, {2, 4}, 5, 2},         // repeat: drawn again
      {2, 3, {2, 8}, 3, 2},         // and the second draw stands even when it repeats again
      {3, 6, {5, 0}, 1, 2},        {3, 1, {11}, 6, 1},
  };
  for (const Case& c : cases) {
    Script script{c.values};
    EXPECT_EQ(drawTimeChallengeStage(c.level, c.previous, script.source()), c.stage)
        << "level " << c.level << " after stage " << c.previous;
    EXPECT_EQ(script.taken, c.draws) << "level " << c.level << " after stage " << c.previous;
  }
}

// The game's own seeded source: every stage of the six comes up, and a second draw happens exactly when the
// first one repeats the stage before.
TEST(TimeChallengeDraw, UnderFixedSeedsEveryStageComesUpAndOnlyRepeatsAreRedrawn) {
  for (std::uint64_t seed : {1u, 7u, 2026u}) {
    eng::Random random(seed);
    std::set<int> seen;
    int previous = 1;
    for (int round = 0; round < 300; ++round) {
      for (int level = 1; level <= kTimeChallengeLevels; ++level) {
        std::vector<int> draws;
        const rules::RandomSource source = [&] {
          const std::uint32_t value = random.next();
          draws.push_back(static_cast<int>(value % 6) + 1);
          return value;
        };
        const int stage = drawTimeChallengeStage(level, previous, source);
        ASSERT_GE(stage, 1);
        ASSERT_LE(stage, kTimeChallengeStages);
        const bool repeat = draws.front() == previous;
        EXPECT_EQ(draws.size(), level > 1 && repeat ? 2u : 1u) << "seed " << seed;
        EXPECT_EQ(stage, draws.back());
        seen.insert(stage);
        previous = stage;
      }
    }
    EXPECT_EQ(seen.size(), 6u) << "seed " << seed;
  }
}

// The star rule as the time challenge states it: two tables, the seconds within the minute looked at first.
TEST(TimeChallengeStars, FollowTheSecondsTableThenTheMinutesTable) {
  enum Cell { Three = 3, Two = 2, One = 1, None = 0, ByMinutesNoWrong = -1, ByMinutesWrong = -2 };
  // Rows W = 0..4, columns S <= 20, 21..40, > 40.
  const Cell bySeconds[5][3] = {
      {Three, ByMinutesNoWrong, ByMinutesNoWrong}, {Two, Two, ByMinutesWrong}, {One, One, ByMinutesWrong},
      {Two, ByMinutesWrong, ByMinutesWrong},       {None, None, None},
  };
  const auto byMinutes = [](int m, bool wrong) {
    if (m <= 1) return 1;
    if (m == 2) return wrong ? 0 : 2;
    if (m <= 4) return wrong ? 0 : 1;
    return 0;
  };
  for (int w = 0; w <= 6; ++w) {
    for (int m = 0; m <= 6; ++m) {
      for (int s : {0, 20, 21, 40, 41, 59}) {
        const int column = s <= 20 ? 0 : s <= 40 ? 1 : 2;
        const Cell cell = bySeconds[w < 4 ? w : 4][column];
        const int expected = cell == ByMinutesNoWrong ? byMinutes(m, false)
                             : cell == ByMinutesWrong ? byMinutes(m, true)
                                                      : cell;
        EXPECT_EQ(starsFor(w, m, s), expected) << "W " << w << " at " << m << ":" << s;
      }
    }
  }
  // The worked examples: 1:10 and 0:30 without a wrong check, three wrong checks in the first 20 s.
  EXPECT_EQ(starsFor(0, 1, 10), 3);
  EXPECT_EQ(starsFor(0, 0, 30), 1);
  EXPECT_EQ(starsFor(0, 2, 30), 2);
  EXPECT_EQ(starsFor(3, 0, 15), 2);
  EXPECT_EQ(starsFor(4, 0, 5), 0);
}

TEST(LightningStars, CountTheWrongTicksAlone) {
  EXPECT_EQ(lightningStars(0), 3);
  EXPECT_EQ(lightningStars(1), 2);
  EXPECT_EQ(lightningStars(2), 1);
}

TEST(LightningRun, PlaysTheStagesInOrderAndStartsAgainAfterFourteen) {
  struct Case {
    int counter;
    int next;
    bool startsRun;
  } cases[] = {
      {0, 1, true},  // the openers set 0: stage 1, a new run
      {1, 2, false},   {6, 7, false},
      {13, 14, false}, {14, 1, true},  // round again: a new minute and a new star total
      {-1, 1, true},                   // a counter that names no stage starts a run rather than reading a table with it
      {15, 1, true},   {2147483647, 1, true},
  };
  for (const Case& c : cases) {
    const LightningBoard board = nextLightningBoard(c.counter);
    EXPECT_EQ(board.counter, c.next) << "after " << c.counter;
    EXPECT_EQ(board.stage, c.next) << "after " << c.counter;
    EXPECT_EQ(board.startsRun, c.startsRun) << "after " << c.counter;
  }
  // Fourteen boards from a fresh run visit every stage once, in order.
  int counter = 0;
  for (int stage = 1; stage <= 14; ++stage) {
    const LightningBoard board = nextLightningBoard(counter);
    EXPECT_EQ(board.stage, stage);
    counter = board.counter;
  }
}
