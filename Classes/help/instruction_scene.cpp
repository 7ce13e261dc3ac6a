#include "help/instruction_scene.h"

#include "eng/menu.h"

using namespace eng;

bool Instruction_Scene::init() {
  if (!PlaceholderScreen::init()) return false;
  Ref<MenuItemImage> close = MenuItemImage::create("instruction_close-button.png", "instruction_close-button.png",
                                                   [this](MenuItem*) { removeFromParent(); });
  Ref<Menu> menu = Menu::create({close});
  if (!menu) return false;
  close->setPosition(318 * POSX, -254 * POSY);  // (830, 130) on the screen
  addChild(menu);
  return true;
}
