/*
 * Reads and writes the running level's figures straight through the settings store and keeps no
 * copy, so separate RunState objects over one store see the same run. Setters write and flush at
 * once, while the named starts share one routine that groups its writes under a single flush.
 */
#include "frame/run_state.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"

RunState::RunState() : RunState(eng::director().settings()) {}

int RunState::minutes() const { return stored::inRange(store_, keys::kTimeChallengeM, 0, stored::kMaxMinutes); }

int RunState::seconds() const { return stored::inRange(store_, keys::kTimeChallengeS, 0, stored::kMaxSeconds); }

int RunState::stars() const { return stored::inRange(store_, keys::kTimeChallengeStar, 0, stored::kMaxRunStars); }

int RunState::hearts() const { return stored::inRange(store_, keys::kTimeChallengeHeart, 0, stored::kMaxHearts); }

int RunState::level() const { return stored::inRange(store_, keys::kTimeChallengeLevel, 0, stored::kMaxLevel); }

bool RunState::hintRequested() const { return store_.getBool(keys::kTimeChallengeHintOn); }

// Both parts are set before the one flush, so a new minute is not flushed with the old seconds.
void RunState::setClock(int minutes, int seconds) {
  store_.setInt(keys::kTimeChallengeS, seconds);
  store_.setInt(keys::kTimeChallengeM, minutes);
  flush();
}

void RunState::setStars(int stars) { setInt(keys::kTimeChallengeStar, stars); }

void RunState::setHearts(int hearts) { setInt(keys::kTimeChallengeHeart, hearts); }

void RunState::setLevel(int level) { setInt(keys::kTimeChallengeLevel, level); }

void RunState::setHintRequested(bool requested) {
  store_.setBool(keys::kTimeChallengeHintOn, requested);
  flush();
}

void RunState::startNewRun() { start(0, Level::First, Hint::Cleared); }

void RunState::startReplay() { start(0, Level::Kept, Hint::Cleared); }

// The one start with a minute on the clock, since this run counts down. The hint request is kept,
// so a caller that wants it gone clears it separately, as the pause popup's replay does.
void RunState::startLightningRun() { start(1, Level::First, Hint::Kept); }

void RunState::clearForReplay() { start(0, Level::Kept, Hint::Cleared, Hearts::Kept); }

// Clock and stars are reset in every case; the other keys are written only when asked and
// otherwise keep their stored values. Hearts default to full, so clearForReplay has to ask for
// them to be kept.
void RunState::start(int minutes, Level level, Hint hint, Hearts hearts) {
  store_.setInt(keys::kTimeChallengeS, 0);
  store_.setInt(keys::kTimeChallengeM, minutes);
  store_.setInt(keys::kTimeChallengeStar, 0);
  if (level == Level::First) store_.setInt(keys::kTimeChallengeLevel, 1);
  if (hint == Hint::Cleared) store_.setBool(keys::kTimeChallengeHintOn, false);
  if (hearts == Hearts::Full) store_.setInt(keys::kTimeChallengeHeart, kFullHearts);
  flush();
}

void RunState::setInt(const char* key, int value) {
  store_.setInt(key, value);
  flush();
}

// A failed write is only logged; callers are not told and carry on.
void RunState::flush() {
  if (!store_.flush()) eng::log(eng::LogLevel::Error, "Run state: the settings store could not be written");
}

void clearHelpFlags(eng::Settings& store) {
  for (int code = 1; code <= keys::kModeCodes; ++code) {
    store.setBool(keys::helpScreenShown(code), false);
    // Flushed per code, so flags already cleared stay cleared if a later write fails.
    store.flush();
  }
}
