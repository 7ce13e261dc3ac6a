#pragma once

#include "eng/layer.h"

class LeftPanel;

// What the two Dorudu Redi runs (time challenge, lightning) take from the frame besides the board: their
// side panel, kept in the run's global, and the back key that leaves the run for the mode menu.
namespace subtract_challenge {

// Adds a side panel of the mode's type (a mode number) at the Dorudu Redi drawing order and stores it in
// `global`; null, and nothing added, when it cannot be built.
LeftPanel* addPanel(eng::Layer& screen, int type, LeftPanel*& global);

// Stops every sound and opens the mode menu at once; the screen's back key goes off once it is on its way.
void leaveForModeMenu(eng::Layer& screen);

}  // namespace subtract_challenge
