#pragma once

#include "eng/application.h"

// The game's application object: the launch prepares the store and shows the title; background and
// foreground stop and restart the frame loop and silence or restore the sound.
class GameApp : public eng::Application {
 protected:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
