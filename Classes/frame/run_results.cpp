/*
 * Closes a challenge run by copying its figures from the run keys, recording the best stars and
 * laying a filled result popup over the screen. The records are written before the popup is
 * created, so they are kept even when it cannot be built.
 */
#include "frame/run_results.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"

using namespace eng;

namespace run_results {

namespace {

// The screen holds the popup once it is added, so the returned plain pointer is good only while
// the popup stays there.
template <class Popup>
Popup* addPopup(Layer& screen, Ref<Popup> popup, int z) {
  if (!popup) {
    log(LogLevel::Error, "Run over, but its result popup could not be built");
    return nullptr;
  }
  screen.addChild(popup, z);
  return popup.get();
}

}  // namespace

void keepBestStars(Game game, Mode mode, int stars) {
  Settings& settings = director().settings();
  const int best = stored::runBestStars(settings, number(game), number(mode));
  // With a stored best of 12, a run of 12 writes the same number again and a run of 11 leaves it.
  if (best <= stars) settings.setInt(keys::runBestStars(number(game), number(mode)), stars);
  // Flushes even without a new best, because endTimeChallenge leaves its unlocked level to be
  // written here.
  if (!settings.flush()) log(LogLevel::Error, "Run over: the settings store could not be written");
}

LevelCompleted_TimeChallenge* endTimeChallenge(Layer& screen, Game game, int stars, int levels, int z) {
  const RunState run;
  const int minutes = run.minutes(), seconds = run.seconds();
  // Flushed with the best stars.
  director().settings().setBool(keys::levelLock(number(game), keys::lockNumber(number(Mode::Play), 1)), true);
  keepBestStars(game, Mode::TimeChallenge, stars);
  Ref<LevelCompleted_TimeChallenge> popup = LevelCompleted_TimeChallenge::create();
  if (popup) popup->setValues(minutes, seconds, stars, levels);
  return addPopup(screen, popup, z);
}

LevelCompleted_LightingChallenge* endLightningRun(Layer& screen, Game game, int z) {
  const RunState run;
  // Copied out first: creating the popup resets the hearts, and the popup must show those the run
  // ended with.
  const int minutes = run.minutes(), seconds = run.seconds(), hearts = run.hearts(), level = run.level();
  const int stars = run.stars();
  keepBestStars(game, Mode::Lightning, stars);
  Ref<LevelCompleted_LightingChallenge> popup = LevelCompleted_LightingChallenge::create();
  if (popup) popup->setValues(minutes, seconds, hearts, level, stars);
  return addPopup(screen, popup, z);
}

}  // namespace run_results
