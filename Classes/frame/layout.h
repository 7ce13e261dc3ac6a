#pragma once

#include "eng/director.h"

// Layout factors of the 1024 x 768 design canvas. The engine always presents that canvas stretched to the
// window, so the factors are the design size over itself: 1.0. Positions are written as design values times
// POSX and POSY, uniform scales times POSSCALE.
constexpr float POSX = eng::Director::kDesignSize.width / 1024.0f;
constexpr float POSY = eng::Director::kDesignSize.height / 768.0f;
constexpr float POSSCALE = (POSX + POSY) / 2;
