/*
 * Drives the run keys and stored records through a real settings file in a temporary directory,
 * checking that bad values are clamped on reading and good ones reach the disk. The range tests
 * write raw numbers straight into the store, past the run state's setters, then read them back
 * through the getters or the stored-number helpers. The write tests go the other way: they call
 * the setters or a named start, then open the file again as a second store. The store and the run
 * state work on the same keys, so a raw write shows in the next read.
 */
#include "frame/run_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/service_fixtures.h"
#include "frame/settings_keys.h"
#include "frame/star_sums.h"
#include "frame/stored_numbers.h"

using eng::LogLevel;
using eng::Settings;
using test::CapturedLog;
using test::TempDir;

namespace {

// Member order matters: the store's path comes from the directory and the run state is built on
// the store, so each must be declared after the one it needs.
struct RunStateTest : ::testing::Test {
  TempDir dir;
  Settings store{dir.path() + "/" + Settings::kFileName};
  RunState run{store};

  // A fresh store read from the file: what a relaunch sees.
  Settings reread() const { return Settings(dir.path() + "/" + Settings::kFileName); }
};

// Wrappers of one signature, so that a table row can name its getter as a plain function pointer.
int readMinutes(const RunState& run) { return run.minutes(); }
int readSeconds(const RunState& run) { return run.seconds(); }
int readStars(const RunState& run) { return run.stars(); }
int readHearts(const RunState& run) { return run.hearts(); }
int readLevel(const RunState& run) { return run.level(); }

}  // namespace

TEST_F(RunStateTest, ReadsEachKeyWithinItsRangeAndLogsEachOutOfRangeReadOnce) {
  struct Case {
    const char* key;
    int (*read)(const RunState&);
    int stored;
    // Equal to the stored number when that is in range; a difference means the read was clamped
    // and must warn.
    int read_as;
  };
  // Rows sit on both sides of a limit where they can: 59 seconds stays, 60 reads as 59 and -1 as
  // 0. Minutes have no two-digit limit, so 100 and 999 pass unchanged.
  const std::vector<Case> cases = {
      {keys::kTimeChallengeS, readSeconds, 59, 59},
      {keys::kTimeChallengeS, readSeconds, 60, 59},
      {keys::kTimeChallengeS, readSeconds, -1, 0},
      {keys::kTimeChallengeM, readMinutes, 99, 99},
      {keys::kTimeChallengeM, readMinutes, 100, 100},
      {keys::kTimeChallengeM, readMinutes, 999, 999},
      {keys::kTimeChallengeM, readMinutes, stored::kMaxMinutes + 1, stored::kMaxMinutes},
      {keys::kTimeChallengeM, readMinutes, INT_MAX, stored::kMaxMinutes},
      {keys::kTimeChallengeM, readMinutes, INT_MIN, 0},
      {keys::kTimeChallengeStar, readStars, 140, 140},
      {keys::kTimeChallengeStar, readStars, INT_MAX, 999},
      {keys::kTimeChallengeHeart, readHearts, 3, 3},
      {keys::kTimeChallengeHeart, readHearts, 4, 3},
      {keys::kTimeChallengeHeart, readHearts, -2, 0},
      {keys::kTimeChallengeLevel, readLevel, 15, 15},
      {keys::kTimeChallengeLevel, readLevel, INT_MAX, 99},
      {keys::kTimeChallengeLevel, readLevel, -7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    store.setInt(c.key, c.stored);
    // Made anew after the write, so the count below covers this one read and nothing from earlier
    // rows.
    CapturedLog log;
    EXPECT_EQ(c.read(run), c.read_as);
    const bool outside = c.stored != c.read_as;
    EXPECT_EQ(log.lines().size(), outside ? 1u : 0u);
    if (outside) {
      EXPECT_TRUE(log.has(LogLevel::Warning, c.key));
    }
  }
}

// Each part is clamped before the sum; multiplying INT_MAX minutes by 60 would overflow an int.
TEST_F(RunStateTest, AnOverflowingClockReadsAsItsLongestTime) {
  store.setInt(keys::kTimeChallengeM, INT_MAX);
  store.setInt(keys::kTimeChallengeS, INT_MAX);
  EXPECT_EQ(run.totalSeconds(), stored::kMaxMinutes * 60 + 59);
}

TEST_F(RunStateTest, NamedStartsWriteTheRunKeysAndFlushThem) {
  struct Case {
    const char* name;
    void (RunState::*start)();
    int minutes;
    int level;
    bool hint;
    int hearts;
  };
  const std::vector<Case> cases = {
      {"new run", &RunState::startNewRun, 0, 1, false, RunState::kFullHearts},
      {"replay", &RunState::startReplay, 0, 6, false, RunState::kFullHearts},              // the level counter stays
      {"lightning run", &RunState::startLightningRun, 1, 1, true, RunState::kFullHearts},  // the hint request stays
      {"cleared for a replay", &RunState::clearForReplay, 0, 6, false, 0},                 // so do the hearts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every key starts away from its reset value, so a key that a start leaves alone shows: level
    // 6 after a replay, or 0 hearts after the clearing.
    run.setClock(4, 33);
    run.setStars(9);
    run.setLevel(6);
    run.setHearts(0);
    run.setHintRequested(true);
    (run.*c.start)();
    EXPECT_FALSE(store.hasUnflushedChanges());
    // Read from the file, not from memory, so a start that forgot to flush would fail here.
    const Settings saved = reread();
    EXPECT_EQ(saved.getInt(keys::kTimeChallengeM), c.minutes);
    EXPECT_EQ(saved.getInt(keys::kTimeChallengeS), 0);
    EXPECT_EQ(saved.getInt(keys::kTimeChallengeStar), 0);
    EXPECT_EQ(saved.getInt(keys::kTimeChallengeLevel), c.level);
    EXPECT_EQ(saved.getInt(keys::kTimeChallengeHeart), c.hearts);
    EXPECT_EQ(saved.getBool(keys::kTimeChallengeHintOn), c.hint);
  }
}

TEST_F(RunStateTest, EveryWriteIsFlushedUnderItsKey) {
  run.setClock(2, 5);
  run.setStars(7);
  run.setHearts(1);
  run.setLevel(3);
  run.setHintRequested(true);
  EXPECT_FALSE(store.hasUnflushedChanges());
  const Settings saved = reread();
  // The key names are spelled out: changing a key constant would orphan the values in existing
  // stores, and this test would catch it.
  EXPECT_EQ(saved.getInt("TimeChallenge_M"), 2);
  EXPECT_EQ(saved.getInt("TimeChallenge_S"), 5);
  EXPECT_EQ(saved.getInt("TimeChallenge_Star"), 7);
  EXPECT_EQ(saved.getInt("TimeChallenge_Heart"), 1);
  EXPECT_EQ(saved.getInt("TimeChallenge_Level"), 3);
  EXPECT_TRUE(saved.getBool("TimeChallenge_Hint_On"));
}

TEST_F(RunStateTest, RecordsReadWithinTheirRanges) {
  store.setInt(keys::levelBestStars(2, 1, 4), INT_MAX);
  store.setInt(keys::levelShownStars(2, 3, 1), -5);
  // The limit depends on the mode: 12 stars are too many for mode 2, which reads 9, while mode 4
  // goes up to the run maximum.
  store.setInt(keys::runBestStars(2, 2), 12);
  store.setInt(keys::runBestStars(2, 4), INT_MAX);
  store.setInt(keys::lightningHighScoreStars(2), INT_MIN);
  store.setInt(keys::timeHighScoreMinutes(2), 100);
  store.setInt(keys::timeHighScoreSeconds(2), 75);
  EXPECT_EQ(stored::levelBestStars(store, 2, 1, 4), 3);
  EXPECT_EQ(stored::levelShownStars(store, 2, 3, 1), 0);
  EXPECT_EQ(stored::runBestStars(store, 2, 2), 9) << "three time-challenge levels of 3 stars";
  EXPECT_EQ(stored::runBestStars(store, 2, 4), stored::kMaxRunStars);
  EXPECT_EQ(stored::lightningHighScoreStars(store, 2), 0);
  // Minutes and seconds are clamped apart with no carry: the stored 100:75 reads as 100:59, not
  // 101:15.
  const stored::Time best = stored::timeHighScore(store, 2);
  EXPECT_EQ(best.minutes, 100) << "a record of 100 minutes and more is a time like any other";
  EXPECT_EQ(best.seconds, 59);
}

TEST_F(RunStateTest, BestTimesReadTheirMinutesUpToTheLongestClock) {
  struct Case {
    int stored;
    int read_as;
  };
  const std::vector<Case> cases = {
      {stored::kMaxMinutes, stored::kMaxMinutes},
      {stored::kMaxMinutes + 1, stored::kMaxMinutes},
      {INT_MAX, stored::kMaxMinutes},
      {-1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store.setInt(keys::timeHighScoreMinutes(3), c.stored);
    store.setInt(keys::timeHighScoreSeconds(3), 0);
    EXPECT_EQ(stored::timeHighScore(store, 3).minutes, c.read_as);
  }
}

// The sanitizer build aborted on these sums, a release build showed "-40".
TEST_F(RunStateTest, HugeBestStarsDoNotOverflowTheStarTotals) {
  for (int game = 1; game <= 3; ++game) {
    for (int level = 1; level <= keys::kLearningLevels; ++level)
      store.setInt(keys::levelBestStars(game, 1, level), INT_MAX);
    for (int level = 1; level <= keys::kPlayLevels; ++level)
      store.setInt(keys::levelBestStars(game, 3, level), INT_MAX);
    store.setInt(keys::runBestStars(game, 2), INT_MAX);
    store.setInt(keys::runBestStars(game, 4), INT_MAX);
  }
  // Each level counts as 3 before it is added, giving 6 x 3 = 18 and 14 x 3 = 42. Clamping only
  // the finished sum would be too late, as the addition would already have overflowed.
  EXPECT_EQ(star_sums::seriesBest(store, 1, 1), 18);
  EXPECT_EQ(star_sums::seriesBest(store, 3, 3), 42);
  // The totals come in mode order, 1 to 4: two level series summed at places 1 and 3, two single
  // run bests at 2 and 4.
  EXPECT_EQ(star_sums::modeStars(store, 2), (std::array<int, 4>{18, 9, 42, stored::kMaxRunStars}));
}
