#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Shape Sums lightning run.
class Shapes_Lightning_Challenge : public PlaceholderRunScreen<Shapes_Lightning_Challenge> {
 public:
  static constexpr char kName[] = "Shapes_Lightning_Challenge";
};
