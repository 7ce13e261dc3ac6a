#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Zuza Viva play series.
class Path_Stage_3 : public PlaceholderScreen<Path_Stage_3> {
 public:
  static constexpr char kName[] = "Path_Stage_3";
};
