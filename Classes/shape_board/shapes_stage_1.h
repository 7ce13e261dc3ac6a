#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Shape Sums learning stage.
class Shapes_Stage_1 : public PlaceholderScreen<Shapes_Stage_1> {
 public:
  static constexpr char kName[] = "Shapes_Stage_1";
};
