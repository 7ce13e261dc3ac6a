#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the set-completed popup.
class LevelCompleted_GlimberyQuest : public PlaceholderScreen<LevelCompleted_GlimberyQuest> {
 public:
  static constexpr char kName[] = "LevelCompleted_GlimberyQuest";
};
