#pragma once

#include <gtest/gtest.h>

#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "shape_board/series_fixture.h"

namespace shape_test {

// A Shape Sums challenge in the harness, entered as the mode menu and the help page leave the game: Shape
// Sums picked, the challenge's mode code chosen, the run keys reset, the intro page seen. Every level is a
// scene of its own, so the fixture drives the one that runs now.
struct ChallengeFixture : SeriesFixture {
  void enter(int mode) {
    which_main_view = kShapeSums;
    OpenSixOrFourTeenLevelScreen = mode;
    Which_HelpScreen_Selected = mode;
    IsTimeChallengeFirstTime = 1;
    IsLightingChallengeFirstTime = 1;
    dragQuickly();
  }

  // The board's right check after `wrongChecks` wrong ones, with the level stopwatch at m:ss or later.
  void solveAfter(int wrongChecks, int minutes = 0, int seconds = 0) {
    ASSERT_NO_FATAL_FAILURE(playTo(wrongChecks, minutes, seconds, false));
  }

  // The run clock of the keys, in seconds.
  int runSeconds() const { return stored(keys::kTimeChallengeM) * 60 + stored(keys::kTimeChallengeS); }
};

}  // namespace shape_test
