/*
 * Opens a popup of language buttons and turns a pick into stored settings and a new title screen.
 * The program-wide multi_lang_open flag admits one popup at a time. All buttons report to
 * Button_TouchMethod, which tells them apart by tag. Closing and picking clear the flag and park
 * the layer, and a failed build or a leaving scene clears it too; a path that left it set would
 * block every later opening.
 */
#include "frame/language_selection.h"

#include <string>

#include "eng/director.h"
#include "eng/sprite.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/front_screen_parts.h"
#include "frame/game_state.h"
#include "frame/hello_world.h"
#include "frame/node_building.h"
#include "frame/settings_keys.h"

using namespace eng;

namespace {

// Hundreds of millions of units to the right: no touch reaches it there.
constexpr float kParkedX = 500000000;
constexpr float kLanguageButtonScale = 0.6f;

const Vec2 kLanguagePositions[LanguageSelection::kLanguages] = {
    {269, 594}, {440, 594}, {605, 594}, {765, 594}, {269, 393}, {440, 393},
    {605, 393}, {765, 393}, {269, 201}, {440, 201}, {605, 201},
};

}  // namespace

Ref<LanguageSelection> LanguageSelection::create() {
  Ref<LanguageSelection> popup(new LanguageSelection());
  if (!popup->init()) return nullptr;
  return popup;
}

void LanguageSelection::Open_On(Node* opener) {
  if (multi_lang_open) return;
  playButtonSound();
  multi_lang_open = true;
  Ref<LanguageSelection> popup = create();
  if (!popup) {
    // A popup that failed to build was never added to a scene, so its onExit cannot clear the flag
    // that init set.
    multi_lang_open = false;
    return;
  }
  opener->addChild(popup, kPopupZ);
}

bool LanguageSelection::init() {
  demoClass::VYXPromotion_HideMoreButton();
  multi_lang_open = true;
  Size win = director().winSize();
  // Positions are design values times these factors, taken from the window. In a 1366 x 768 window
  // horizontal is about 1.33, vertical 1 and uniform about 1.17, so the round parts are not
  // stretched one way.
  float horizontal = win.width / 1024;
  float vertical = win.height / 768;
  float uniform = (horizontal + vertical) / 2;
  auto onTap = [this](MenuItem* item) { Button_TouchMethod(item); };

  Backdrop = nodes::addLoneButton(this, "Complete_PopupBg.png", {win.width / 2, win.height / 2}, 0, onTap);
  if (!Backdrop) return false;
  Backdrop->setScale(horizontal, vertical);
  Backdrop->setTag(kBackdropTag);
  Size backdropSize = Backdrop->contentSize();
  // A child of the backdrop, so it is placed in the backdrop's own units and inherits its stretch.
  Sprite* box = front::addSprite(Backdrop, "PopUp_Box.png", {backdropSize.width / 2, backdropSize.height / 2});
  if (!box) return false;
  box->setRotation(90);

  Close_Button = nodes::addLoneButton(this, "PopUp_Close.png", {880 * horizontal, 691 * vertical}, 0, onTap);
  if (!Close_Button) return false;
  Close_Button->setScale(uniform);
  Close_Button->setTag(kCloseTag);

  for (int i = 0; i < kLanguages; ++i) {
    Vec2 place{kLanguagePositions[i].x * horizontal, kLanguagePositions[i].y * vertical};
    // One index names the image, picks the position and becomes the tag, which Pick later stores
    // as the language. Reordering one of them alone would save the wrong language.
    MenuItemImage* button = nodes::addLoneButton(this, "Language_" + std::to_string(i) + ".png", place, 0, onTap);
    if (!button) return false;
    button->setScale(kLanguageButtonScale * uniform);
    button->setTag(i);
    Language_Buttons[i] = button;
  }
  return true;
}

void LanguageSelection::Button_TouchMethod(MenuItem* item) {
  int tag = item->tag();
  if (tag == kCloseTag) {
    multi_lang_open = false;
    playButtonSound();
    demoClass::VYXPromotion_ShowMoreButton();
    Park();
  } else if (tag >= 0 && tag < kLanguages) {
    Pick(tag);
  }
}

void LanguageSelection::Pick(int language) {
  playButtonSound();
  multi_lang_open = false;
  LanguageID = language;
  Settings& store = director().settings();
  store.setBool(keys::kIsLocalAppLanguage, true);
  store.flush();
  store.setInt(keys::kMyLanguageCode, language);
  store.flush();
  Park();
  // Park has already cleared Open, so the old popup's onExit leaves the flag alone when this
  // change takes its scene away.
  director().replaceScene(HelloWorld::scene());
  demoClass::My_LanguageCodeIs(language);
}

void LanguageSelection::Park() {
  // This runs inside the callback of one of the popup's own buttons; moving the layer instead of
  // removing it keeps that button alive until the callback returns.
  setPosition(kParkedX, 0);
  Open = false;
}

void LanguageSelection::onExit() {
  // A parked popup is closed already; an open one that leaves with its screen must not keep the flag.
  if (Open) multi_lang_open = false;
  Layer::onExit();
}
