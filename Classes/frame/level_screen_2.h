#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the mode menu of the current game.
class LevelScreen_2 : public PlaceholderScreen<LevelScreen_2> {
 public:
  static constexpr char kName[] = "LevelScreen_2";
};
