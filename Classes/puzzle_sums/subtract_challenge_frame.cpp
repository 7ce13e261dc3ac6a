/*
 * Gives a run its side panel and takes the player back to the mode menu.
 */
#include "puzzle_sums/subtract_challenge_frame.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/left_panel.h"
#include "frame/level_screen_2.h"
#include "frame/menu_screen.h"
#include "puzzle_sums/subtract_board.h"

namespace subtract_challenge {

LeftPanel* addPanel(eng::Layer& screen, int type, LeftPanel*& global) {
  eng::Ref<LeftPanel> panel = LeftPanel::create();
  if (!panel) {
    eng::log(eng::LogLevel::Error, "Dorudu Redi: the side panel could not be built");
    return nullptr;
  }
  screen.addChild(panel, SubtractBoard::kPanelZ);
  panel->Which_Panel(type);
  // A raw pointer that doesn't keep the panel alive; a failed build leaves its old value.
  global = panel;
  return panel;
}

void leaveForModeMenu(eng::Layer& screen) {
  eng::director().audio().stopAllEffects();
  // If the menu does not open, the back key stays on for another try.
  screen.setBackKeyEnabled(!menu_screen::open<LevelScreen_2>());
}

}  // namespace subtract_challenge
