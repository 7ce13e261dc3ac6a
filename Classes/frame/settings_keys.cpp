/*
 * Builds the text of the numbered settings keys from a format and its numbers. A key that belongs
 * to a game first looks up that game's name parts; a game outside the table ends in a warning and
 * an empty string. Keys with two numbers are filled in two passes, mode first and level second.
 * Nothing is kept between calls, so they may come in any order.
 */
#include "frame/settings_keys.h"

#include "eng/log.h"

namespace keys {

namespace {

// Key formats and their parts; each "%d" takes one decimal number.
constexpr char kLevelLockPrefix[] = "Level_Lock_";
constexpr char kMode[] = "_Child_%d";
constexpr char kLevel[] = "_%d";
constexpr char kShownStars[] = "_PreviousStars%d";
constexpr char kTimeHighScoreMinutes[] = "TimeChallenge_HighScore_Minutes_%d";
constexpr char kTimeHighScoreSeconds[] = "TimeChallenge_HighScore_Seconds_%d";
constexpr char kLightningHighScoreStars[] = "Lighting_Highscore_Star_%d";
constexpr char kHelpScreenShow[] = "HelpScreen_Show_%d";

constexpr GameKeyNames kGameNames[kGames] = {{"Bunch1", "Shape"}, {"Bunch2", "Path"}, {"Bunch3", "Subtract"}};

// The one formatter: the number in place of the format's "%d". Replacing instead of calling printf keeps a
// stray "%" in a format harmless.
std::string key(std::string format, int n) {
  // Only the first "%d" is replaced, and a format without one comes back unchanged.
  const auto field = format.find("%d");
  if (field != std::string::npos) format.replace(field, 2, std::to_string(n));
  return format;
}

std::optional<GameKeyNames> namesOrWarn(int game) {
  auto names = gameKeyNames(game);
  if (!names) eng::log(eng::LogLevel::Warning, "No settings keys for game %d", game);
  return names;
}

// The name parts go unused here: the lookup serves only to refuse an unknown game.
std::string perGame(const char* format, int game) { return namesOrWarn(game) ? key(format, game) : std::string(); }

// "Bunch<g>_Child_<mode>" followed by `tail`.
std::string bunchFormat(int game, int mode, const char* tail) {
  const auto names = namesOrWarn(game);
  return names ? names->bunch + key(kMode, mode) + tail : std::string();
}

// The mode is already text when the level goes in, so the first "%d" found is the tail's. Game 1,
// series 3, level 5: "Bunch1_Child_3_%d", then "Bunch1_Child_3_5".
std::string bunchLevelKey(int game, int series, const char* tail, int level) {
  const auto format = bunchFormat(game, series, tail);
  return format.empty() ? format : key(format, level);
}

}  // namespace

std::optional<GameKeyNames> gameKeyNames(int game) {
  // Keeps game - 1 inside the table: game 3 reads row 2.
  if (game < 1 || game > kGames) return std::nullopt;
  return kGameNames[game - 1];
}

int lockNumber(int mode, int level) {
  switch (mode) {
    case 1: return level >= 1 && level <= kLearningLevels ? level : 0;
    case 2: return kLockTimeChallenge;
    // Play levels 1 and 14 give locks 8 and 21, so they fill the gap between the two challenge
    // locks and no two levels share a lock.
    case 3: return level >= 1 && level <= kPlayLevels ? level + kLockTimeChallenge : 0;
    case 4: return kLockLightning;
    default: return 0;
  }
}

std::string levelLock(int game, int lock) {
  const auto names = namesOrWarn(game);
  return names ? key(kLevelLockPrefix + std::string(names->lock) + kLevel, lock) : std::string();
}

std::string levelBestStars(int game, int series, int level) { return bunchLevelKey(game, series, kLevel, level); }

std::string levelShownStars(int game, int series, int level) { return bunchLevelKey(game, series, kShownStars, level); }

std::string runBestStars(int game, int mode) { return bunchFormat(game, mode, ""); }

std::string timeHighScoreMinutes(int game) { return perGame(kTimeHighScoreMinutes, game); }

std::string timeHighScoreSeconds(int game) { return perGame(kTimeHighScoreSeconds, game); }

std::string lightningHighScoreStars(int game) { return perGame(kLightningHighScoreStars, game); }

// A mode code already includes the game, so no name lookup is made and no number is refused.
std::string helpScreenShown(int modeCode) { return key(kHelpScreenShow, modeCode); }

}  // namespace keys
