#pragma once

#include "frame/placeholder_screen.h"

// The title screen.
class HelloWorld : public PlaceholderScreen<HelloWorld> {
 public:
  static constexpr const char* kName = "HelloWorld";
};
