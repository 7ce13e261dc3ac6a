#pragma once

#include <optional>
#include <string>

#include "frame/game_mode.h"

// Every key of the settings store. Fixed keys are constants; keys that carry a number (a level, a lock, a
// mode code or a game) come from the functions below, so no key text is written anywhere else. An absent
// key reads false or 0, which is the state of a game never played.
//
// Numbers: game g 1 Shape Sums, 2 Zuza Viva, 3 Dorudu Redi; mode (series) m 1 learning, 2 time challenge,
// 3 play, 4 lightning; mode code c = 4 x (g - 1) + m; lock k, see lockNumber().
namespace keys {

// Language (bool, int 0..10): the player's pick, restored at launch.
inline constexpr char kIsLocalAppLanguage[] = "IsLocalAppLanguage";
inline constexpr char kMyLanguageCode[] = "MyLanguageCode";

// First-launch guards (bool): the records' reset and the locks' reset have run.
inline constexpr char kIsGameLaunchFirstTime[] = "isGameLaunchFirstTime";
inline constexpr char kFirstTime[] = "First_Time";

// The running level or challenge, shared by the side panel, the puzzles and the popups.
inline constexpr char kTimeChallengeS[] = "TimeChallenge_S";             // int, clock seconds 0..59
inline constexpr char kTimeChallengeM[] = "TimeChallenge_M";             // int, clock minutes
inline constexpr char kTimeChallengeStar[] = "TimeChallenge_Star";       // int, stars of the run
inline constexpr char kTimeChallengeLevel[] = "TimeChallenge_Level";     // int, level counter
inline constexpr char kTimeChallengeHintOn[] = "TimeChallenge_Hint_On";  // bool, hint requested
inline constexpr char kTimeChallengeHeart[] = "TimeChallenge_Heart";     // int, hearts left, 0 = lost

// bool: the host reported a video advertisement ready.
inline constexpr char kIsAdColonyAdAvailable[] = "isAdColonyAdAvailable";

// Ranges of the numbered keys.
inline constexpr int kGames = kGameCount;
inline constexpr int kLearningLevels = 6;
inline constexpr int kPlayLevels = 14;
inline constexpr int kModeCodes = kGameCount * kModeCount;
inline constexpr int kLocks = 22;
inline constexpr int kLockTimeChallenge = 7;
inline constexpr int kLockLightning = 22;

// The literal parts that name a game inside its keys: "Bunch1" and "Shape" for game 1.
struct GameKeyNames {
  const char* bunch;
  const char* lock;
};
// Nothing for a game number outside 1..3.
std::optional<GameKeyNames> gameKeyNames(int game);

// Lock number of a level: learning level n is n, the time challenge 7, play level n is n + 7, the lightning
// challenge 22 (level ignored). 0, a lock that never opens, for a level or mode outside its range.
int lockNumber(int mode, int level);

// The functions below give "" for a game outside 1..3 (and log it): that key belongs to no game, so a read
// of it never shows another game's progress and a write never changes it. Other numbers are formatted as
// given.

// bool "Level_Lock_Shape_%d", "Level_Lock_Path_%d", "Level_Lock_Subtract_%d": lock k is open.
std::string levelLock(int game, int lock);
// int "Bunch1_Child_1_%d" (learning, n 1..6), "Bunch1_Child_3_%d" (play, n 1..14): best stars 0..3.
std::string levelBestStars(int game, int series, int level);
// int "Bunch1_Child_1_PreviousStars%d", "Bunch1_Child_3_PreviousStars%d": stars the level grid draws.
std::string levelShownStars(int game, int series, int level);
// int "Bunch1_Child_2" (time challenge, 0..9), "Bunch1_Child_4" (lightning): best stars of a run.
std::string runBestStars(int game, int mode);
// int "TimeChallenge_HighScore_Minutes_%d", "TimeChallenge_HighScore_Seconds_%d": best time, 0:00 = none.
std::string timeHighScoreMinutes(int game);
std::string timeHighScoreSeconds(int game);
// int "Lighting_Highscore_Star_%d": best stars of the lightning result page.
std::string lightningHighScoreStars(int game);
// bool "HelpScreen_Show_%d" (mode code 1..12): the help page was shown since the last mode menu build.
std::string helpScreenShown(int modeCode);

}  // namespace keys
