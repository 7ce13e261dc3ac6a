#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Shape Sums time challenge.
class Shapes_Time_Challenge : public PlaceholderScreen<Shapes_Time_Challenge> {
 public:
  static constexpr char kName[] = "Shapes_Time_Challenge";
};
