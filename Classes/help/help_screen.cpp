/*
 * Builds the help page in init() from the globals Which_HelpScreen_Selected and LanguageID, so
 * both must be set before create(). The legend, demonstration and Play button go into
 * Content_Layer, while the title sits on the page itself. A node that cannot be made ends init()
 * with false, and create() then gives null. Once built, the page runs on looping actions until
 * Play calls Navigation(), which reads Which_HelpScreen_Selected again unless the page is an
 * overlay.
 */
#include "help/help_screen.h"

#include <cmath>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/mode_table.h"
#include "frame/node_building.h"
#include "help/help_play.h"

using namespace eng;

namespace {

constexpr char kTitleFont[] = "Cars";
constexpr float kTitleFontSize = 40;
constexpr float kNarrowTitleFontSize = 35;  // language 4 writes longer titles
constexpr int kNarrowTitleLanguage = 4;
constexpr int kPlayZ = 100;
constexpr double kPlayPulseWait = 4.0;
// A finite count that is endless in practice: at 0.2 s a pulse it lasts about 27 years.
constexpr uint64_t kPlayPulses = 4294967295u;

}  // namespace

Ref<HelpScreen> HelpScreen::create() {
  Ref<HelpScreen> screen(new HelpScreen());
  if (!screen->init()) return nullptr;
  return screen;
}

Ref<Scene> HelpScreen::scene() { return Scene::holding(create()); }

bool HelpScreen::init() {
  setTouchEnabled(true);
  setBackKeyEnabled(false);

  Background = nodes::adopt(this, Sprite::create("help_i-pad.png"));
  Content_Layer = nodes::adopt(this, Layer::create());
  Help_Panel = nodes::addLoneButton(
      Content_Layer, "helpscreen_panel.png", {532 * POSX, 414 * POSY}, 0, [this](MenuItem*) { Popup_Action(); },
      &Panel_Menu);
  // Serves as a ruler for the title's box; it stays in the tree at opacity 0.
  Sizing_Sprite = nodes::adopt(this, Sprite::create("StoreInApp_popup2.png"));
  if (!Background || !Content_Layer || !Help_Panel || !Sizing_Sprite) return false;
  Background->setPosition(512 * POSX, 384 * POSY);
  Sizing_Sprite->setPosition(538 * POSX, 692 * POSY);
  Sizing_Sprite->setOpacity(0);

  // The title's box is the sizing sprite's, less a margin each side.
  const Size box = Sizing_Sprite->contentSize();
  Help_Title = nodes::adopt(this, Label::create("stage1", kTitleFont, kTitleFontSize, Size(box.width - 80, box.height),
                                                TextAlignment::Center, VerticalAlignment::Top));
  if (!Help_Title) return false;
  Help_Title->setPosition(538 * POSX, 672 * POSY);

  // A code without a mode leaves the page with neither legend nor demonstration, but it still gets
  // its Play button. The demonstration may retitle the page, so Help_Title has to exist by now.
  const mode_table::Row* mode = mode_table::find(Which_HelpScreen_Selected);
  if (mode && !Add_Legend(number(mode->mode))) return false;
  if (mode && !help_demo::add(number(mode->game), Content_Layer, Help_Title, Demo)) return false;
  if (LanguageID == kNarrowTitleLanguage) Help_Title->setFontSize(kNarrowTitleFontSize);

  Play_Button = nodes::addLoneButton(
      Content_Layer, "button_correct_enabled.png", {512 * POSX, 140 * POSY}, kPlayZ,
      [this](MenuItem*) { Navigation(); }, &Play_Menu);
  if (!Play_Button) return false;
  // The button works at once; only its pulse waits.
  Play_Button->runAction(
      sequence({delay(kPlayPulseWait),
                repeat(sequence({scaleTo(0.1, 1.05f * POSSCALE), scaleTo(0.1, POSSCALE)}), kPlayPulses)}));
  return true;
}

void HelpScreen::Navigation() {
  playButtonSound();
  if (HelpScreen_FromPauseScreen) {
    // Back to the pause popup underneath; the level stays as it was.
    Ref<Node> keep(this);
    // The parent may hold the last other reference, so `keep` holds the page alive until this
    // method is done with it.
    removeFromParent();
    // Cleared so that a page opened later counts as a scene unless the flag is set again.
    HelpScreen_FromPauseScreen = false;
    return;
  }
  // With no next scene the page simply stays.
  if (Ref<Scene> next = helpPlayScene(Which_HelpScreen_Selected)) director().replaceScene(next);
}

void HelpScreen::Popup_Action() {}

void HelpScreen::touchesEnded(const TouchSet& touches) {
  TouchNotingLayer::touchesEnded(touches);
  if (touches.empty()) return;
  log(LogLevel::Debug, "HelpScreen touch: x %ld, y %ld", std::lround(Touch_Point.x / POSX),
      std::lround(Touch_Point.y / POSY));
}
