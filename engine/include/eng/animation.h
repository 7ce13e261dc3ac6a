#pragma once

#include <string>
#include <vector>

#include "eng/action.h"

namespace eng {

// Shows the images on the target sprite one after another, each for delayPerFrame seconds, so it lasts
// frames x delay. With restoreOriginal the sprite shows the image it had before the animation once it ends;
// without, it keeps the last frame. On a node that is not a sprite it does nothing.
ActionRef animate(std::vector<std::string> frames, double delayPerFrame = 0.1, bool restoreOriginal = true);

}  // namespace eng
