#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the instruction popup of the learning side panel; its close item removes it.
class Instruction_Scene : public PlaceholderScreen<Instruction_Scene> {
 public:
  static constexpr char kName[] = "Instruction_Scene";

 protected:
  bool init() override;
};
