/*
 * Brings the stored settings into a known state at launch, then runs the title scene, and mutes or
 * restores the sound as the application leaves and returns. Some resets happen once, marked by a
 * flag in the store, while others run at each launch. The order matters for the locks: the first
 * launch closes them all before the first ones are opened.
 */
#include "frame/game_app.h"

#include "eng/director.h"
#include "frame/demo_class.h"
#include "frame/game_state.h"
#include "frame/hello_world.h"
#include "frame/language.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"

namespace {

constexpr float kMusicVolume = 0.3f;
constexpr float kEffectsVolume = 1.0f;

void resetRecordsOnFirstLaunch(eng::Settings& store) {
  // A true flag means the records were already reset, so high scores survive later launches.
  if (store.getBool(keys::kIsGameLaunchFirstTime)) return;
  for (int game = 1; game <= keys::kGames; ++game) {
    store.setInt(keys::timeHighScoreMinutes(game), 0);
    store.setInt(keys::timeHighScoreSeconds(game), 0);
    store.setInt(keys::lightningHighScoreStars(game), 0);
  }
  store.setBool(keys::kIsGameLaunchFirstTime, true);
  store.flush();
}

// Runs at each launch; the level grid raises the counts to the stored best when it is opened.
void resetShownStars(eng::Settings& store, int series, int levels) {
  for (int n = 1; n <= levels; ++n) {
    for (int game = 1; game <= keys::kGames; ++game) store.setInt(keys::levelShownStars(game, series, n), 0);
    store.flush();
  }
}

void resetLocksOnFirstLaunch(eng::Settings& store) {
  if (store.getBool(keys::kFirstTime)) return;
  store.setBool(keys::kFirstTime, true);
  for (int lock = 1; lock <= keys::kLocks; ++lock) {
    for (int game = 1; game <= keys::kGames; ++game) store.setBool(keys::levelLock(game, lock), false);
    store.flush();
  }
}

void openFirstLevels(eng::Settings& store) {
  // Lock 1 of each game is written at each launch, whatever the first-launch flag says.
  for (int game = 1; game <= keys::kGames; ++game) store.setBool(keys::levelLock(game, 1), true);
  store.flush();
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
  eng::Director& director = eng::director();
  eng::Settings& store = director.settings();
  // The design canvas is fixed at 1024 x 768, stretched to the window (the engine's only policy).
  if (auto picked = language::saved(store)) {
    LanguageID = *picked;
    demoClass::My_LanguageCodeIs(LanguageID);
  }
  resetRecordsOnFirstLaunch(store);
  resetShownStars(store, 1, keys::kLearningLevels);
  resetShownStars(store, 3, keys::kPlayLevels);
  RunState(store).startNewRun();
  clearHelpFlags(store);
  resetLocksOnFirstLaunch(store);
  openFirstLevels(store);
  director.runWithScene(HelloWorld::scene());
  return true;
}

void GameApp::applicationDidEnterBackground() {
  eng::Director& director = eng::director();
  director.stopAnimation();
  director.audio().setMusicVolume(0);
  director.audio().setEffectsVolume(0);
}

void GameApp::applicationWillEnterForeground() {
  eng::Director& director = eng::director();
  director.startAnimation();
  // With sound off, both volumes stay at the 0 set on entering the background.
  if (sound_flag == 1) {
    director.audio().setMusicVolume(kMusicVolume);
    director.audio().setEffectsVolume(kEffectsVolume);
  }
}
