/*
 * Puts the settings store back to its starting values, for a run and for the help pages.
 */
#include "frame/run_keys.h"

#include "frame/settings_keys.h"

namespace run_keys {

void reset(eng::Settings& store) {
  store.setInt(keys::kTimeChallengeS, 0);
  store.setInt(keys::kTimeChallengeM, 0);
  store.setInt(keys::kTimeChallengeStar, 0);
  store.setInt(keys::kTimeChallengeLevel, 1);
  store.setBool(keys::kTimeChallengeHintOn, false);
  store.setInt(keys::kTimeChallengeHeart, 3);
  store.flush();
}

void clearHelpFlags(eng::Settings& store) {
  // Mode codes count from 1, and the last one, kModeCodes, is included.
  for (int code = 1; code <= keys::kModeCodes; ++code) {
    store.setBool(keys::helpScreenShown(code), false);
    store.flush();
  }
}

}  // namespace run_keys
