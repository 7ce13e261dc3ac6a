/*
 * Launches GameApp against the harness's settings store and checks which keys a launch writes,
 * resets or leaves alone. Tests of later launches fill the store before run() and read the same
 * store afterwards. LanguageID and sound_flag are program-wide, so the fixture resets the game
 * state around each test.
 */
#include "frame/game_app.h"

#include <gtest/gtest.h>

#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "harness.h"

namespace {

struct GameAppTest : ::testing::Test {
  test::Harness h;
  // Bound while the fixture is constructed, so it must stay declared after h: members are
  // initialised in the order of their declaration.
  eng::Settings& store = h.settings();
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }
};

}  // namespace

TEST_F(GameAppTest, FirstLaunchPreparesTheStore) {
  GameApp app;
  ASSERT_TRUE(app.run());
  EXPECT_TRUE(store.getBool(keys::kIsGameLaunchFirstTime));
  EXPECT_TRUE(store.getBool(keys::kFirstTime));
  for (int game = 1; game <= 3; ++game) {
    EXPECT_TRUE(store.getBool(keys::levelLock(game, 1)));
    for (int lock = 2; lock <= 22; ++lock) EXPECT_FALSE(store.getBool(keys::levelLock(game, lock)));
  }
  EXPECT_EQ(store.getInt(keys::kTimeChallengeLevel), 1);
  EXPECT_EQ(store.getInt(keys::kTimeChallengeHeart), 3);
  EXPECT_FALSE(store.hasUnflushedChanges());
  EXPECT_EQ(LanguageID, 10);
  ASSERT_TRUE(h.layer());
}

TEST_F(GameAppTest, LaterLaunchesResetTheRunButKeepProgress) {
  // A first launch leaves both of these flags true, so setting them makes the store look like one
  // that was launched before.
  store.setBool(keys::kIsGameLaunchFirstTime, true);
  store.setBool(keys::kFirstTime, true);
  store.setBool(keys::levelLock(2, 9), true);
  store.setInt(keys::levelBestStars(1, 3, 4), 2);
  store.setInt(keys::timeHighScoreMinutes(3), 4);
  // Shown stars go back to 0 with the run, while the best stars set above keep their 2.
  store.setInt(keys::levelShownStars(1, 1, 6), 3);
  store.setInt(keys::levelShownStars(3, 3, 14), 1);
  store.setInt(keys::kTimeChallengeS, 41);
  store.setInt(keys::kTimeChallengeHeart, 0);
  store.setBool(keys::kTimeChallengeHintOn, true);
  store.setBool(keys::helpScreenShown(12), true);
  // Lock 1 is stored closed to show that a later launch opens it again, while lock 9 of game 2
  // just stays as it was.
  store.setBool(keys::levelLock(1, 1), false);

  GameApp app;
  app.run();
  EXPECT_TRUE(store.getBool(keys::levelLock(2, 9)));
  EXPECT_EQ(store.getInt(keys::levelBestStars(1, 3, 4)), 2);
  EXPECT_EQ(store.getInt(keys::timeHighScoreMinutes(3)), 4);
  EXPECT_EQ(store.getInt(keys::levelShownStars(1, 1, 6)), 0);
  EXPECT_EQ(store.getInt(keys::levelShownStars(3, 3, 14)), 0);
  EXPECT_EQ(store.getInt(keys::kTimeChallengeS), 0);
  EXPECT_EQ(store.getInt(keys::kTimeChallengeHeart), 3);
  EXPECT_FALSE(store.getBool(keys::kTimeChallengeHintOn));
  EXPECT_FALSE(store.getBool(keys::helpScreenShown(12)));
  EXPECT_TRUE(store.getBool(keys::levelLock(1, 1)));
}

TEST_F(GameAppTest, ASavedLanguageIsAppliedAndClamped) {
  struct Case {
    bool picked;
    int stored;
    // Out-of-range codes fall back to 10, not to the nearest bound: -4 gives 10 and not 0. A
    // stored 3 counts only when the picked flag is set.
    int expected;
  } cases[] = {{false, 3, 10}, {true, 3, 3}, {true, 0, 0}, {true, 11, 10}, {true, -4, 10}, {true, 99, 10}};
  for (const Case& c : cases) {
    game_state::reset();
    store.setBool(keys::kIsLocalAppLanguage, c.picked);
    store.setInt(keys::kMyLanguageCode, c.stored);
    GameApp app;
    app.run();
    EXPECT_EQ(LanguageID, c.expected) << c.stored;
  }
}

TEST_F(GameAppTest, BackgroundSilencesAndForegroundRestoresWhenSoundIsOn) {
  GameApp app;
  app.run();
  auto& audio = eng::director().audio();
  // With the flag at 0, coming to the foreground restarts the animation but leaves both volumes at
  // 0.
  for (int sound : {1, 0}) {
    sound_flag = sound;
    app.enterBackground();
    EXPECT_FALSE(eng::director().isAnimating());
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.effectsVolume(), 0);
    app.enterForeground();
    EXPECT_TRUE(eng::director().isAnimating());
    EXPECT_FLOAT_EQ(audio.musicVolume(), sound ? 0.3f : 0);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), sound ? 1.0f : 0);
  }
}

TEST_F(GameAppTest, TheLaunchRunsOnce) {
  GameApp app;
  app.run();
  // A second launch reset would turn this 12 back into 0.
  store.setInt(keys::kTimeChallengeS, 12);
  app.run();
  EXPECT_EQ(store.getInt(keys::kTimeChallengeS), 12);
}
