#pragma once

#include "eng/layer.h"

// The scenes a mode code (4 x (game - 1) + mode) leads to, in one place for every screen that routes by it.
// Each gives nothing for a code it does not serve.
namespace mode_scenes {

// The time challenge of mode code 2, 6 or 10.
eng::Ref<eng::Scene> timeChallenge(int modeCode);
// The lightning run of mode code 4, 8 or 12.
eng::Ref<eng::Scene> lightning(int modeCode);
// Either challenge of an even mode code.
eng::Ref<eng::Scene> challenge(int modeCode);

}  // namespace mode_scenes
