#pragma once

#include <string>

#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/touch_noting_layer.h"

// What the mode menu and the level grid share: the backdrop, one-button menus, the back button with its
// pulse loop, the flower of an accepted pick, and touches on the layer, which only note where they fall.
class MenuScreen : public TouchNotingLayer {
 public:
  static constexpr uint8_t kLockedOpacity = 125;
  static constexpr int kFlowerZ = 40;
  static constexpr char kPickSound[] = "Sparkling.m4a";

  // Last touch location, in design units.

 protected:
  // The background and the overlay over it, both full-window.
  bool Add_Backdrop(eng::Sprite*& background, eng::Sprite*& overlay);
  // "Setting_Back.png" in its own menu, top left; for ever: a pause, one pulse, a pause, two pulses.
  eng::MenuItemImage* Add_Back_Button(eng::MenuCallback onTap, eng::Menu*& menu);

  // A particle burst at a point of the layer, in front of the buttons.
  void Add_Flower(const std::string& plist, eng::Vec2 at);
};

namespace menu_screen {

// Replaces the running scene with a new scene holding `screen`, through a fade when fadeSeconds > 0. False,
// with nothing changed, when the screen could not be built.
bool show(eng::Ref<eng::Layer> screen, double fadeSeconds = 0);

template <class Screen>
bool open(double fadeSeconds = 0) {
  return show(Screen::create(), fadeSeconds);
}

}  // namespace menu_screen
