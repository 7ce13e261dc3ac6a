#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the level grid of the current series.
class FinalLevelsToOpenGame : public PlaceholderScreen<FinalLevelsToOpenGame> {
 public:
  static constexpr char kName[] = "FinalLevelsToOpenGame";
};
