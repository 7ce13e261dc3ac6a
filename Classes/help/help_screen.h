#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the help screen of the current mode.
class HelpScreen : public PlaceholderScreen<HelpScreen> {
 public:
  static constexpr char kName[] = "HelpScreen";
};
