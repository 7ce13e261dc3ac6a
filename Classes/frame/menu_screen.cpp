/*
 * Builds the parts that the menu screens have in common and carries out the change from one screen
 * to the next. The Add_ methods create engine nodes, attach them to this layer and hand back plain
 * pointers that the layer's child list owns. Positions go through design_units and scales through
 * the POS factors, so the 1024 x 768 layout fits the window.
 */
#include "frame/menu_screen.h"

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "eng/particles.h"
#include "frame/design_units.h"
#include "frame/layout.h"
#include "frame/node_building.h"

using namespace eng;

namespace {

constexpr Vec2 kCentre{512, 384};
constexpr Vec2 kBackButtonAt{60, 700};
constexpr double kBackRest = 1.5;
constexpr double kBackStep = 0.2;
constexpr float kBackPulse = 1.1f;

ActionRef backPulse() { return sequence({scaleTo(kBackStep, kBackPulse * POSSCALE), scaleTo(kBackStep, POSSCALE)}); }

}  // namespace

bool MenuScreen::Add_Backdrop(Sprite*& background, Sprite*& overlay) {
  Ref<Sprite> back = Sprite::create("LevelScreen_Bg_Ipad.png");
  Ref<Sprite> over = Sprite::create("Transparent_Ipad.png");
  if (!back || !over) return false;
  // Both sprites exist before either is added, so a failed load leaves the layer and the caller's
  // pointers untouched.
  for (Sprite* sprite : {back.get(), over.get()}) {
    sprite->setPosition(design_units::designPoint(kCentre));
    sprite->setScale(POSX, POSY);
    addChild(sprite, 0);
  }
  background = back;
  overlay = over;
  return true;
}

MenuItemImage* MenuScreen::Add_Back_Button(MenuCallback onTap, Menu*& menu) {
  Ref<MenuItemImage> button = MenuItemImage::create("Setting_Back.png", "Setting_Back.png", std::move(onTap));
  if (!button) return nullptr;
  button->setScale(POSSCALE);
  menu = nodes::addAlone(this, button, design_units::designPoint(kBackButtonAt));
  if (!menu) return nullptr;
  // One round lasts 4.2 s: two rests of 1.5 s and three pulses of 0.4 s.
  button->runAction(
      repeatForever(sequence({delay(kBackRest), backPulse(), delay(kBackRest), backPulse(), backPulse()})));
  return button;
}

void MenuScreen::Add_Flower(const std::string& plist, Vec2 at) {
  Ref<ParticleSystem> flower = ParticleSystem::create(plist);
  // A missing burst is only decoration, so the pick goes on without it.
  if (!flower) return;
  flower->setPosition(at);
  flower->setScale(POSX, POSY);
  addChild(flower, kFlowerZ);
}

namespace menu_screen {

bool show(Ref<Layer> screen, double fadeSeconds) {
  if (!screen) {
    log(LogLevel::Warning, "The next screen could not be built; staying on this one");
    return false;
  }
  director().replaceScene(Scene::holding(screen), fadeSeconds);
  return true;
}

}  // namespace menu_screen
