#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Shape Sums play series.
class Shapes_Play : public PlaceholderScreen<Shapes_Play> {
 public:
  static constexpr char kName[] = "Shapes_Play";
};
