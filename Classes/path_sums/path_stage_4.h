#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Zuza Viva lightning run.
class Path_Stage_4 : public PlaceholderRunScreen<Path_Stage_4> {
 public:
  static constexpr char kName[] = "Path_Stage_4";
};
