#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Dorudu Redi lightning run.
class Subtract_Lightning : public PlaceholderRunScreen<Subtract_Lightning> {
 public:
  static constexpr char kName[] = "Subtract_Lightning";
};
