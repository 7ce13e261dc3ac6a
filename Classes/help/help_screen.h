#pragma once

#include "eng/menu.h"
#include "frame/placeholder_screen.h"

// Stand-in for the help page of the current mode: its name and the Play button that leads on to the mode.
class HelpScreen : public PlaceholderScreen<HelpScreen> {
 public:
  static constexpr char kName[] = "HelpScreen";

  // Over the pause popup: removes itself. Otherwise opens what the mode code starts with.
  void Navigation();

  eng::MenuItemImage* Play_Button = nullptr;

 protected:
  bool init() override;
};
