#pragma once

#include <gtest/gtest.h>

#include "eng/director.h"
#include "eng/menu.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/pause_screen.h"
#include "left_panel_fixture.h"

namespace pause_test {

using test::is;

// A level scene with a panel of a type, its pause popup opened by a tap on the panel's pause button.
class PauseScreenTest : public panel_test::LeftPanelTest {
 protected:
  // The panel's clock when pause is tapped: stopped, running, or due to start (the owner scheduled the
  // start on the panel).
  enum class Clock { Stopped, Running, StartPending };

  // Sounds and host calls made before the popup opened are forgotten.
  PauseScreen* open(int type, Clock clock = Clock::Stopped, const panel_test::RunKeys& keys = {}) {
    build(type, keys);
    h.advance(1.1);  // the panel's buttons have popped in
    if (clock == Clock::Running) panel->Start_Clock();
    if (clock == Clock::StartPending) panel->scheduleOnce(&LeftPanel::Start_Clock, 2.0);
    h.tap(panel->Pause_Button);
    pause = panel_test::childOf<PauseScreen>(panel);
    EXPECT_TRUE(pause);
    h.audio().clearCalls();
    h.hostCalls().clearRequests();
    return pause;
  }

  void tap(const eng::MenuItem* button) {
    ASSERT_TRUE(button);
    h.tap(button);
  }

  PauseScreen* pause = nullptr;
};

}  // namespace pause_test
