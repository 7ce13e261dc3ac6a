#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Zuza Viva time challenge.
class Path_Stage_2 : public PlaceholderScreen<Path_Stage_2> {
 public:
  static constexpr char kName[] = "Path_Stage_2";
};
