#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the game selection.
class LevelScreen : public PlaceholderScreen<LevelScreen> {
 public:
  static constexpr char kName[] = "LevelScreen";
};
