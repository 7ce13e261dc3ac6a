#pragma once

#include <string>

#include "eng/settings.h"

// Numbers read back from the settings store are not trusted: a hand-edited or damaged file may hold any
// int. Every stored number the game computes with is read through one of these, so it is always within
// its range; an out-of-range value reads as the nearest valid one, with one log line.
namespace stored {

// Stated bounds.
inline constexpr int kMaxLevelStars = 3;
// The count-up clock shows 100 minutes and more. This bound keeps a damaged value sane: three digits are
// what every clock label shows on one line, game time passes only while the game is in front (999 minutes
// is more than 16 hours of play on one level), and a clock in seconds stays far inside an int.
inline constexpr int kMaxMinutes = 999;
inline constexpr int kMaxRunStars = 999;  // stars of one challenge run
inline constexpr int kMaxLevel = 99;      // the run's level counter; no series or run comes near
inline constexpr int kMaxHearts = 3;
inline constexpr int kMaxSeconds = 59;
// The longest clock, in seconds: a count-up stops there.
inline constexpr int kMaxClockSeconds = kMaxMinutes * 60 + kMaxSeconds;

// The key's value limited to low..high (an absent key reads 0 first).
int inRange(const eng::Settings& store, const std::string& key, int low, int high);

// Best and drawn stars of a series level: 0..3.
int levelBestStars(const eng::Settings& store, int game, int series, int level);
int levelShownStars(const eng::Settings& store, int game, int series, int level);
// Best stars of a challenge run: a time challenge's three levels 0..9, a lightning run 0..kMaxRunStars.
int runBestStars(const eng::Settings& store, int game, int mode);
// Best stars of the lightning result page: 0..kMaxRunStars.
int lightningHighScoreStars(const eng::Settings& store, int game);

struct Time {
  int minutes = 0;
  int seconds = 0;
};
// The best time of a game's time challenge; 0:00 is none.
Time timeHighScore(const eng::Settings& store, int game);

}  // namespace stored
