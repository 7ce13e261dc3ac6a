#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the lightning challenge popup.
class LevelCompleted_LightingChallenge : public PlaceholderScreen<LevelCompleted_LightingChallenge> {
 public:
  static constexpr char kName[] = "LevelCompleted_LightingChallenge";
};
