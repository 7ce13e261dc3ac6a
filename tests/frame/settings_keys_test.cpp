/*
 * Checks the names under which settings are stored: numbered key families, a few fixed keys, and
 * the mapping from a game's mode and level to its lock number. The expected names are spelled out
 * by hand as printf formats, so a changed spelling in the key builders fails here. One table of
 * families feeds both the spelling test and the uniqueness test, which adds the fixed keys to it.
 * The remaining tests cover the three games' name parts, the refusal of other game numbers, and
 * the order in which locks follow each other.
 */
#include "frame/settings_keys.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include "eng/log.h"

namespace {

// The format must hold exactly one %d, since n is the only argument passed. snprintf cuts longer
// text to 127 characters plus the terminator, so a much longer family name would need a larger
// buffer.
std::string expand(const char* format, int n) {
  char text[128];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// A numbered key family as the game names it: its printf format and its range.
struct Family {
  const char* format;
  // Both ends are included: 1 and 22 stand for 22 keys.
  int first, last;
  std::function<std::string(int)> key;
};

// Built once on the first call and then shared by reference. Each lambda fixes the game and the
// mode, leaving the running number as the only argument, so builders of different arity fit one
// loop.
const std::vector<Family>& families() {
  static const std::vector<Family> all = {
      {"Level_Lock_Shape_%d", 1, 22, [](int k) { return keys::levelLock(1, k); }},
      {"Level_Lock_Path_%d", 1, 22, [](int k) { return keys::levelLock(2, k); }},
      {"Level_Lock_Subtract_%d", 1, 22, [](int k) { return keys::levelLock(3, k); }},
      {"Bunch1_Child_1_%d", 1, 6, [](int n) { return keys::levelBestStars(1, 1, n); }},
      {"Bunch2_Child_1_%d", 1, 6, [](int n) { return keys::levelBestStars(2, 1, n); }},
      {"Bunch3_Child_1_%d", 1, 6, [](int n) { return keys::levelBestStars(3, 1, n); }},
      {"Bunch1_Child_3_%d", 1, 14, [](int n) { return keys::levelBestStars(1, 3, n); }},
      {"Bunch2_Child_3_%d", 1, 14, [](int n) { return keys::levelBestStars(2, 3, n); }},
      {"Bunch3_Child_3_%d", 1, 14, [](int n) { return keys::levelBestStars(3, 3, n); }},
      {"Bunch1_Child_1_PreviousStars%d", 1, 6, [](int n) { return keys::levelShownStars(1, 1, n); }},
      {"Bunch2_Child_1_PreviousStars%d", 1, 6, [](int n) { return keys::levelShownStars(2, 1, n); }},
      {"Bunch3_Child_1_PreviousStars%d", 1, 6, [](int n) { return keys::levelShownStars(3, 1, n); }},
      {"Bunch1_Child_3_PreviousStars%d", 1, 14, [](int n) { return keys::levelShownStars(1, 3, n); }},
      {"Bunch2_Child_3_PreviousStars%d", 1, 14, [](int n) { return keys::levelShownStars(2, 3, n); }},
      {"Bunch3_Child_3_PreviousStars%d", 1, 14, [](int n) { return keys::levelShownStars(3, 3, n); }},
      {"HelpScreen_Show_%d", 1, 12, keys::helpScreenShown},
      {"TimeChallenge_HighScore_Minutes_%d", 1, 3, keys::timeHighScoreMinutes},
      {"TimeChallenge_HighScore_Seconds_%d", 1, 3, keys::timeHighScoreSeconds},
      {"Lighting_Highscore_Star_%d", 1, 3, keys::lightningHighScoreStars},
  };
  return all;
}

// Eleven constants plus two run records for each of three games make 17 keys. The list is returned
// by value, so a caller can append to its own copy.
std::vector<std::string> fixedKeys() {
  std::vector<std::string> all = {keys::kIsLocalAppLanguage, keys::kMyLanguageCode,       keys::kIsGameLaunchFirstTime,
                                  keys::kFirstTime,          keys::kTimeChallengeS,       keys::kTimeChallengeM,
                                  keys::kTimeChallengeStar,  keys::kTimeChallengeLevel,   keys::kTimeChallengeHintOn,
                                  keys::kTimeChallengeHeart, keys::kIsAdColonyAdAvailable};
  for (int game = 1; game <= 3; ++game) {
    all.push_back(keys::runBestStars(game, 2));
    all.push_back(keys::runBestStars(game, 4));
  }
  return all;
}

}  // namespace

TEST(SettingsKeys, NumberedFamiliesExpandOverTheirRanges) {
  for (const auto& family : families())
    for (int n = family.first; n <= family.last; ++n) EXPECT_EQ(family.key(n), expand(family.format, n));
}

TEST(SettingsKeys, RunRecordsCarryNoNumber) {
  EXPECT_EQ(keys::runBestStars(1, 2), "Bunch1_Child_2");
  EXPECT_EQ(keys::runBestStars(2, 4), "Bunch2_Child_4");
  EXPECT_EQ(keys::runBestStars(3, 2), "Bunch3_Child_2");
  EXPECT_EQ(keys::runBestStars(3, 4), "Bunch3_Child_4");
}

TEST(SettingsKeys, TheWholeSchemeHasNoTwoKeysAlike) {
  std::vector<std::string> all = fixedKeys();
  for (const auto& family : families())
    for (int n = family.first; n <= family.last; ++n) all.push_back(family.key(n));
  // The set drops duplicates, so equal sizes prove that no two keys collide and overwrite each
  // other's value.
  const std::set<std::string> distinct(all.begin(), all.end());
  EXPECT_EQ(distinct.size(), all.size());
  // 66 locks, 60 best-star keys, 60 shown-star keys, 12 help screens and 9 records make 207; the
  // 17 fixed keys bring it to 224. Adding a key to the tables means raising this number.
  EXPECT_EQ(all.size(), 224u);
  // An empty string is what a builder returns on refusal, so one here would mean that a number
  // within its range was turned down.
  EXPECT_EQ(distinct.count(""), 0u);
}

TEST(SettingsKeys, GameNamesForTheThreeGames) {
  const std::pair<const char*, const char*> expected[] = {
      {"Bunch1", "Shape"}, {"Bunch2", "Path"}, {"Bunch3", "Subtract"}};
  for (int game = 1; game <= 3; ++game) {
    const auto names = keys::gameKeyNames(game);
    // Stops the test on an empty result, because the next lines dereference it.
    ASSERT_TRUE(names) << game;
    // Games count from 1 and the array from 0: game 3 reads expected[2], Bunch3 and Subtract.
    EXPECT_STREQ(names->bunch, expected[game - 1].first);
    EXPECT_STREQ(names->lock, expected[game - 1].second);
  }
}

TEST(SettingsKeys, AGameOutsideTheThreeHasNoKeys) {
  std::vector<std::string> warnings;
  // The sink holds a reference to the local vector, so it has to be replaced before this test
  // returns.
  eng::setLogSink([&](eng::LogLevel level, const std::string& text) {
    if (level == eng::LogLevel::Warning) warnings.push_back(text);
  });
  // Besides the two neighbours of the range, the extremes of int catch arithmetic done before the
  // range check: game - 1 would overflow at INT_MIN.
  for (int game : {0, 4, -1, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(keys::gameKeyNames(game)) << game;
    EXPECT_EQ(keys::levelLock(game, 1), "") << game;
    EXPECT_EQ(keys::levelBestStars(game, 1, 1), "") << game;
    EXPECT_EQ(keys::levelShownStars(game, 3, 1), "") << game;
    EXPECT_EQ(keys::runBestStars(game, 4), "") << game;
    EXPECT_EQ(keys::timeHighScoreMinutes(game), "") << game;
    EXPECT_EQ(keys::timeHighScoreSeconds(game), "") << game;
    EXPECT_EQ(keys::lightningHighScoreStars(game), "") << game;
  }
  eng::setLogSink({});
  // Eight calls are made per game but seven warnings expected: one for each refused key, none for
  // the plain gameKeyNames lookup.
  EXPECT_EQ(warnings.size(), 5u * 7u) << "every refused key is logged";
}

TEST(SettingsKeys, LockNumbersOfLevelsAndModes) {
  struct Case {
    int mode, level, lock;
  };
  // Mode 1 maps levels 1 to 6 onto the same locks, mode 3 adds 7 (level 14 gives 21), and both
  // give 0 outside their levels. Modes 2 and 4 have a single lock each, 7 and 22, whatever the
  // level. An unknown mode gives 0.
  const Case cases[] = {{1, 1, 1},   {1, 6, 6}, {1, 0, 0},  {1, 7, 0},  {2, 1, 7},  {2, 0, 7}, {3, 1, 8},
                        {3, 14, 21}, {3, 0, 0}, {3, 15, 0}, {4, 1, 22}, {4, 9, 22}, {0, 1, 0}, {5, 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(keys::lockNumber(c.mode, c.level), c.lock) << c.mode << "/" << c.level;
}

TEST(SettingsKeys, TheLastLevelOfAModeUnlocksTheNextMode) {
  // Unlocking by adding one works only while the numbering has no gaps: 6 leads to 7, 7 to 8, 21
  // to 22, and 22 is the last lock.
  EXPECT_EQ(keys::lockNumber(1, keys::kLearningLevels) + 1, keys::lockNumber(2, 1));
  EXPECT_EQ(keys::lockNumber(2, 1) + 1, keys::lockNumber(3, 1));
  EXPECT_EQ(keys::lockNumber(3, keys::kPlayLevels) + 1, keys::lockNumber(4, 1));
  EXPECT_EQ(keys::lockNumber(4, 1), keys::kLocks);
}
