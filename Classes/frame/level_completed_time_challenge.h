#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the time challenge popup.
class LevelCompleted_TimeChallenge : public PlaceholderScreen<LevelCompleted_TimeChallenge> {
 public:
  static constexpr char kName[] = "LevelCompleted_TimeChallenge";
};
