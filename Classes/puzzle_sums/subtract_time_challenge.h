#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the Dorudu Redi time challenge.
class Subtract_TimeChallenge : public PlaceholderScreen<Subtract_TimeChallenge> {
 public:
  static constexpr char kName[] = "Subtract_TimeChallenge";
};
