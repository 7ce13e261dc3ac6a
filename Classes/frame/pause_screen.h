#pragma once

#include "frame/placeholder_screen.h"

// Stand-in for the pause popup the side panel opens on itself. While it is up the panel's clock stays off
// (Pause_Screen_Active); a full-screen backdrop keeps touches from the screen below; Play resumes.
class PauseScreen : public PlaceholderScreen<PauseScreen> {
 public:
  static constexpr char kName[] = "PauseScreen";

  void onExit() override;

 protected:
  bool init() override;

 private:
  void Action_Play();
};
