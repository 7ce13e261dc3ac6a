#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Zuza Viva learning series.
class Path_Stage_1 : public PlaceholderScreen<Path_Stage_1> {
 public:
  static constexpr char kName[] = "Path_Stage_1";
};
