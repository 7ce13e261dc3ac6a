#include "help/help_screen.h"

#include "eng/director.h"
#include "eng/menu.h"
#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/mode_scenes.h"

using namespace eng;

bool HelpScreen::init() {
  if (!PlaceholderScreen::init()) return false;
  Ref<MenuItemImage> play = MenuItemImage::create("button_correct_enabled.png", "button_correct_enabled.png",
                                                  [this](MenuItem*) { Navigation(); });
  if (!play) return false;
  Play_Button = play;
  Ref<Menu> menu = Menu::create({play});
  menu->setPosition(512 * POSX, 140 * POSY);
  addChild(menu, 100);
  return true;
}

void HelpScreen::Navigation() {
  playButtonSound();
  if (HelpScreen_FromPauseScreen) {
    Ref<Node> keep(this);
    removeFromParent();
    HelpScreen_FromPauseScreen = 0;
    return;
  }
  const int code = Which_HelpScreen_Selected;
  if (code < 1 || code > 12) return;
  if (code % 2 == 1) {
    director().replaceScene(FinalLevelsToOpenGame::scene());
    return;
  }
  if (code == 2) Shape_Time_Which_Level = 1;
  if (code == 4) {
    Pass_View_No = 0;
    Shape_Lightining_Which_Level = 1;
  }
  if (Ref<Scene> scene = mode_scenes::challenge(code)) director().replaceScene(scene);
}
