#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Dorudu Redi play series.
class Subtract_Play : public PlaceholderScreen<Subtract_Play> {
 public:
  static constexpr char kName[] = "Subtract_Play";
};
