#pragma once

#include "eng/layer.h"
#include "frame/game_mode.h"

class LevelCompleted_LightingChallenge;
class LevelCompleted_TimeChallenge;

// The end of a challenge run, for any game: the run's best stars kept and the run's result popup over its
// last screen. The run keys are read before the popup is built (a lightning popup's build gives the next
// run its hearts); every record is flushed.
namespace run_results {

// The run's stars become the mode's best when they are at least the stored best (flushed).
void keepBestStars(Game game, Mode mode, int stars);

// A time challenge of `levels` levels: the play series opened, the best stars kept, the popup with the
// run's clock. Null when the popup cannot be built.
LevelCompleted_TimeChallenge* endTimeChallenge(eng::Layer& screen, Game game, int stars, int levels, int z);

// A lightning run: the best stars kept, the popup with the clock, hearts, level and stars of the run keys.
// Null when the popup cannot be built.
LevelCompleted_LightingChallenge* endLightningRun(eng::Layer& screen, Game game, int z);

}  // namespace run_results
