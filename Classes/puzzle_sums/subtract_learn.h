#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Dorudu Redi learning series.
class Subtract_Learn : public PlaceholderScreen<Subtract_Learn> {
 public:
  static constexpr char kName[] = "Subtract_Learn";
};
