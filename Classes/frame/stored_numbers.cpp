/*
 * Reads star counts and times by building the key, fetching the int and limiting it to the range
 * of that kind of number. The readers all end in inRange(), which corrects only the value it
 * returns and leaves the stored one as it is.
 */
#include "frame/stored_numbers.h"

#include <algorithm>

#include "eng/log.h"
#include "frame/game_mode.h"
#include "frame/settings_keys.h"

namespace stored {

namespace {

constexpr int kTimeChallengeLevels = 3;

}  // namespace

int inRange(const eng::Settings& store, const std::string& key, int low, int high) {
  const int value = store.getInt(key);
  // Needs low <= high, as std::clamp demands. For 0..3, a stored 7 gives 3 and a stored -2 gives
  // 0.
  const int valid = std::clamp(value, low, high);
  if (valid != value) {
    eng::log(eng::LogLevel::Warning, "Stored \"%s\" is %d, outside %d..%d: read as %d", key.c_str(), value, low, high,
             valid);
  }
  return valid;
}

int levelBestStars(const eng::Settings& store, int game, int series, int level) {
  return inRange(store, keys::levelBestStars(game, series, level), 0, kMaxLevelStars);
}

int levelShownStars(const eng::Settings& store, int game, int series, int level) {
  return inRange(store, keys::levelShownStars(game, series, level), 0, kMaxLevelStars);
}

int runBestStars(const eng::Settings& store, int game, int mode) {
  // Three levels of three stars give 9; any other mode gets the wide limit.
  const int most = mode == number(Mode::TimeChallenge) ? kTimeChallengeLevels * kMaxLevelStars : kMaxRunStars;
  return inRange(store, keys::runBestStars(game, mode), 0, most);
}

int lightningHighScoreStars(const eng::Settings& store, int game) {
  return inRange(store, keys::lightningHighScoreStars(game), 0, kMaxRunStars);
}

Time timeHighScore(const eng::Settings& store, int game) {
  // The parts are limited separately with no carry: 5 minutes and 75 seconds read as 5:59.
  return {inRange(store, keys::timeHighScoreMinutes(game), 0, kMaxMinutes),
          inRange(store, keys::timeHighScoreSeconds(game), 0, kMaxSeconds)};
}

}  // namespace stored
