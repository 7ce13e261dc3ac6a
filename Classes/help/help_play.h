#pragma once

#include "eng/layer.h"

// Where the help page's Play button leads when the page is a scene of its own: the level grid of a series,
// a challenge from the first level of its run, and the mode menu for a mode code that has no mode (so the
// player is never stuck on the page). Sets the run globals the challenge starts from.
eng::Ref<eng::Scene> helpPlayScene(int modeCode);
