// The popup's nodes, its pulse, and the buttons that go back to the level, to the menus or to the help page.
#include "frame/pause_screen.h"

#include <functional>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "frame/mode_screens.h"
#include "frame/node_building.h"
#include "frame/popup_frame.h"

using namespace eng;

namespace {

constexpr double kPulseInterval = 2.0;
constexpr double kPulseStep = 0.2;

struct Button {
  const char* image;
  float scale;
  float dx, dy;  // from the centre of the popup window
};
constexpr Button kPlay{"MainScreen_Play.png", 0.9f, -150, -40};
constexpr Button kReplay{"Setting_Replay.png", 0.8f, 150, -40};
constexpr Button kMenu{"Setting_Menu.png", 0.8f, -150, -150};
constexpr Button kHelp{"CS_Hint_On.png", 1, 150, -150};
constexpr Button kShare{"Setting_Share.png", 1, 0, -100};

// The waits before Play, Replay, Menu and Help pulse, one order drawn per pulse.
struct PulseOrder {
  double play, replay, menu, help;
};
constexpr PulseOrder kPulseOrders[] = {{0.2, 0.4, 0.6, 0.8}, {0.8, 0.6, 0.4, 0.2}, {0.2, 0.2, 0.2, 0.2}};

// An image button alone in its menu, the menu at a point of `parent`; the menu goes into `menu`.
MenuItemImage* addButton(Node* parent, const Button& button, Vec2 at, Menu*& menu, std::function<void()> action) {
  MenuItemImage* item = nodes::addLoneButton(
      parent, button.image, at, 0, [action](MenuItem*) { action(); }, &menu);
  if (item) item->setScale(button.scale);
  return item;
}

void pulse(Node* item, double wait, float swell, float rest) {
  item->runAction(sequence({delay(wait), scaleTo(kPulseStep, swell), scaleTo(kPulseStep, rest)}));
}

}  // namespace

void PauseScreen::Click_Alone() {
  director().audio().stopAllEffects();
  playButtonSound();
}

Ref<PauseScreen> PauseScreen::create() {
  Ref<PauseScreen> screen(new PauseScreen());
  if (!screen->init()) return nullptr;
  return screen;
}

bool PauseScreen::init() {
  Ref<MenuItemImage> backdrop = MenuItemImage::create("Transparent_Ipad.png", "Transparent_Ipad.png", nullptr);
  Ref<Menu> backdropMenu = backdrop ? Menu::create({backdrop}) : nullptr;
  Ref<Sprite> window = Sprite::create("popup.png");
  Ref<Label> title = Label::create("Paused", popup::kFont, 40);
  if (!backdropMenu || !window || !title) return false;

  Pause_Screen_Active = true;
  setTouchEnabled(true);
  // The backdrop takes every touch the buttons leave, so nothing under the popup sees it.
  Backdrop_Item = backdrop;
  Backdrop_Item->setScale(POSX, POSY);
  Backdrop_Menu = backdropMenu;
  Backdrop_Menu->setPosition(512 * POSX, 384 * POSY);
  addChild(Backdrop_Menu);

  Popup = window;
  Popup->setScale(POSX, POSY);
  Popup->setPosition(512 * POSX, 384 * POSY);
  addChild(Popup);

  Paused_Label = title;
  Paused_Label->setPosition(310, 330);
  Popup->addChild(Paused_Label);

  const Size size = Popup->contentSize();
  auto at = [size](const Button& button) { return Vec2(size.width / 2 + button.dx, size.height / 2 + button.dy); };
  Play_Item = addButton(Popup, kPlay, at(kPlay), Play_Menu, [this] { Action_Play(); });
  Replay_Item = addButton(Popup, kReplay, at(kReplay), Replay_Menu, [this] { Action_Replay(); });
  Menu_Item = addButton(Popup, kMenu, at(kMenu), Menu_Menu, [this] { Action_Menu(); });
  Help_Item = addButton(Popup, kHelp, at(kHelp), Help_Menu, [this] { Action_Help(); });
  Share_Item = addButton(Popup, kShare, at(kShare), Share_Menu, [this] { Action_Share(); });
  if (!Play_Item || !Replay_Item || !Menu_Item || !Help_Item || !Share_Item) {
    Pause_Screen_Active = false;  // this popup never shows
    return false;
  }
  schedule(&PauseScreen::Button_Effects, kPulseInterval);
  return true;
}

void PauseScreen::Button_Effects() {
  const PulseOrder& order = kPulseOrders[director().random().next() % 3];
  pulse(Play_Item, order.play, 0.9f, 0.8f);
  pulse(Replay_Item, order.replay, 0.9f, 0.8f);
  pulse(Menu_Item, order.menu, 0.9f, 0.8f);
  pulse(Help_Item, order.help, 1.0f, 0.9f);
}

LeftPanel* PauseScreen::Panel() const { return dynamic_cast<LeftPanel*>(parent()); }

void PauseScreen::Action_Play() {
  if (Leaving) return;
  Leaving = true;
  Pause_Screen_Active = false;
  LeftPanel* panel = Panel();
  if (panel && panel->Clock_Was_Running && panel->PanelType != LeftPanel::Panel_Learn) panel->Start_Clock();
  Click_Alone();  // after the start, so its ticking sound is cut at once
  removeFromParent();
}

void PauseScreen::Action_Menu() {
  if (Leaving) return;
  Leaving = true;
  Pause_Screen_Active = false;
  Click_Alone();
  popup::openMenuOfMode();
}

void PauseScreen::Action_Help() {
  if (Leaving) return;
  Click_Alone();
  HelpScreen_FromPauseScreen = true;  // the help page's Play then only closes it
  Ref<Layer> help = mode_screens::helpPage();
  if (!help) {
    HelpScreen_FromPauseScreen = false;
    log(LogLevel::Error, "PauseScreen: the help page could not be built");
    return;
  }
  addChild(help);
}

void PauseScreen::onExit() {
  // However the popup goes, the clock must not stay blocked and the level must not stay frozen.
  Pause_Screen_Active = false;
  Resume_After_Share();
  Layer::onExit();
}
