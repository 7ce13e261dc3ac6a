#include "frame/pause_screen.h"

#include "eng/menu.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"

using namespace eng;

bool PauseScreen::init() {
  if (!PlaceholderScreen::init()) return false;
  Ref<MenuItemImage> backdrop = MenuItemImage::create("Transparent_Ipad.png", "Transparent_Ipad.png", nullptr);
  Ref<MenuItemImage> play =
      MenuItemImage::create("MainScreen_Play.png", "MainScreen_Play.png", [this](MenuItem*) { Action_Play(); });
  Ref<Menu> menu = Menu::create({backdrop, play});  // later items are hit first
  if (!menu) return false;
  play->setPosition(0, -150 * POSY);
  addChild(menu);
  Pause_Screen_Active = true;
  return true;
}

void PauseScreen::Action_Play() {
  Pause_Screen_Active = false;
  if (auto* panel = dynamic_cast<LeftPanel*>(parent())) panel->Start_Clock();
  removeFromParent();
}

void PauseScreen::onExit() {
  // However the popup goes (Play, its scene replaced), the clock must not stay blocked.
  Pause_Screen_Active = false;
  PlaceholderScreen::onExit();
}
