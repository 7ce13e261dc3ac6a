/*
 * Builds the nodes that the challenge popups share and picks the scene each of their buttons leads
 * to. Positions come in as design units and are multiplied by POSX and POSY here, so callers pass
 * unscaled numbers. Build_Frame has to succeed before Build_Play_Button, which places itself from
 * Popup_Panel. Build_Result_Buttons starts the timer that runs Button_Effects. The open functions
 * choose their scene from program-wide mode variables and from the help flags in the settings
 * store.
 */
#include "frame/popup_frame.h"

#include <vector>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "eng/particles.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/level_screen_2.h"
#include "frame/mode_screens.h"
#include "frame/mode_table.h"
#include "frame/node_building.h"
#include "frame/settings_keys.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

constexpr float kCentreX = 512;
constexpr float kCentreY = 384;
constexpr float kPanelY = 484;
constexpr int kParticleZ = 50000;
constexpr float kResultButtonScale = 1.2f;
constexpr float kPulseScale = 1.3f;
constexpr double kPulseStep = 0.2;
constexpr double kPulseInterval = 2.0;
constexpr float kPlayScale = 0.8f;
constexpr float kPlaySwell = 0.9f;
constexpr double kPlaySwellStep = 0.2;
constexpr double kPlayRests = 3.0;
constexpr double kPlayTurns = 0.5;
constexpr float kPlayBelowPanel = 300;

// Seconds each button waits before its pulse begins.
struct PulseDelays {
  double menu;
  double replay;
};
// The rows start Menu first, Replay first, or both together. The longest wait gives 0.6 + 0.2 +
// 0.2 = 1.0 s, so a pulse is over before the next 2.0 s tick starts another on the same button.
constexpr PulseDelays kPulseOrders[] = {{0.2, 0.4}, {0.6, 0.4}, {0.2, 0.2}};

// An image button alone in a menu at a design point, added to the popup.
MenuItemImage* addButton(Node* popup, const char* image, float scale, Vec2 at, std::function<void()> action) {
  MenuItemImage* item =
      nodes::addLoneButton(popup, image, {at.x * POSX, at.y * POSY}, 0, [action](MenuItem*) { action(); });
  if (item) item->setScale(scale * POSX, scale * POSY);
  return item;
}

// Ends on the scale Build_Result_Buttons gave the button, so repeated pulses leave its size
// unchanged.
void pulse(Node* item, double delay) {
  item->runAction(sequence({eng::delay(delay), scaleTo(kPulseStep, kPulseScale * POSX, kPulseScale * POSY),
                            scaleTo(kPulseStep, kResultButtonScale * POSX, kResultButtonScale * POSY)}));
}

// Four steps of 0.2 s through 0.9, 0.8, 0.9 and 0.8. The last is the resting scale, so the endless
// loop in Build_Play_Button goes on without a jump in size.
ActionRef playSwell() {
  std::vector<ActionRef> steps;
  for (float s : {kPlaySwell, kPlayScale, kPlaySwell, kPlayScale})
    steps.push_back(scaleTo(kPlaySwellStep, s * POSX, s * POSY));
  return sequence(std::move(steps));
}

}  // namespace

// All three sprites are tried even when an earlier one fails. After false, those that were made
// are still on the popup, so the caller has to drop the whole popup.
bool PopupFrame::Build_Frame() {
  setTouchEnabled(true);
  Background = popup::addSpriteAt(this, "LevelScreen_Bg_Ipad.png", kCentreX, kCentreY);
  Backdrop = popup::addSpriteAt(this, "Transparent_Ipad.png", kCentreX, kCentreY);
  Popup_Panel = popup::addSpriteAt(this, "popup.png", kCentreX, kPanelY);
  return Background && Backdrop && Popup_Panel;
}

bool PopupFrame::Build_Result_Buttons(std::function<void()> menu, std::function<void()> replay) {
  Menu_Item = addButton(this, "Setting_Menu.png", kResultButtonScale, {412, 180}, std::move(menu));
  Replay_Item = addButton(this, "Setting_Replay.png", kResultButtonScale, {562, 180}, std::move(replay));
  if (!Menu_Item || !Replay_Item) return false;
  // Reached only with both buttons in place; a failed build leaves no timer behind.
  schedule(&PopupFrame::Button_Effects, kPulseInterval);
  return true;
}

bool PopupFrame::Build_Play_Button(std::function<void()> play) {
  // The panel's position is already scaled and addButton scales again, so it is divided back to
  // design units first. With the panel at (512, 484), Play lands at (512, 184).
  Vec2 at{Popup_Panel->position().x / POSX, Popup_Panel->position().y / POSY - kPlayBelowPanel};
  Play_Item = addButton(this, "MainScreen_Play.png", kPlayScale, at, std::move(play));
  if (!Play_Item) return false;
  // One round lasts 2 × (3.0 + 0.5 + 0.8) = 8.6 s. The second turn undoes the first, so the
  // rotation returns to its start each round.
  Play_Item->runAction(repeatForever(sequence({delay(kPlayRests), rotateBy(kPlayTurns, 360), playSwell(),
                                               delay(kPlayRests), rotateBy(kPlayTurns, -360), playSwell()})));
  return true;
}

bool PopupFrame::Add_Celebration() {
  Ref<ParticleSystem> particle = ParticleSystem::create("Stomuch_Level_Complete.plist");
  if (!particle) return false;
  particle->setScale(POSX, POSY);
  particle->setPosition(kCentreX * POSX, kCentreY * POSY);
  // The high order keeps the particles above the buttons, which are added at 0.
  addChild(particle, kParticleZ);
  return true;
}

void PopupFrame::Button_Effects() {
  // The 3 is the number of rows in kPulseOrders and must change with it.
  const PulseDelays& order = kPulseOrders[director().random().next() % 3];
  if (Menu_Item) pulse(Menu_Item, order.menu);
  if (Replay_Item) pulse(Replay_Item, order.replay);
}

namespace popup {

// Works in the parent's own coordinates, from half its content size; only the offset is scaled.
// With a parent 400 wide, dx 50 and POSX 2, x is 200 + 100 = 300.
void placeAt(Node* child, const Node* parent, float dx, float dy) {
  Size size = parent->contentSize();
  child->setPosition(size.width / 2 + dx * POSX, size.height / 2 + dy * POSY);
}

Sprite* addSpriteAt(Node* parent, const char* image, float x, float y) {
  Sprite* sprite = nodes::adopt(parent, Sprite::create(image));
  if (!sprite) return nullptr;
  sprite->setScale(POSX, POSY);
  sprite->setPosition(x * POSX, y * POSY);
  return sprite;
}

// Unlike addSpriteAt, this leaves the sprite's own scale alone.
Sprite* addSprite(Node* parent, const char* image, float dx, float dy) {
  Sprite* sprite = nodes::adopt(parent, Sprite::create(image));
  if (sprite) placeAt(sprite, parent, dx, dy);
  return sprite;
}

Label* addLabel(Node* parent, const std::string& text, float fontSize, float dx, float dy, const char* font) {
  Label* label = nodes::adopt(parent, Label::create(text, font, fontSize));
  if (label) placeAt(label, parent, dx, dy);
  return label;
}

std::string runTime(int minutes, int seconds) { return textf("%d:%d", minutes, seconds); }

std::string bestTime(int minutes, int seconds) {
  return seconds <= 9 ? textf("%d:0%d", minutes, seconds) : textf("%d:%d", minutes, seconds);
}

// The argument counts for language 3 only; language 4 has a fixed 0.8 and the rest stay at full
// size.
float captionScale(float inLanguage3) {
  if (LanguageID == 4) return 0.8f;
  if (LanguageID == 3) return inLanguage3;
  return 1;
}

namespace {

void replaceWithChallenge(Mode challenge) {
  if (Ref<Scene> scene = mode_table::sceneOf(Which_HelpScreen_Selected, challenge)) director().replaceScene(scene);
}

}  // namespace

void openChallenge(Mode challenge) {
  const mode_table::Row* mode = mode_table::find(Which_HelpScreen_Selected);
  // The globals are set before the scene is built, and only when the code belongs to this
  // challenge, so a mismatch changes neither them nor the screen.
  if (mode && mode->mode == challenge && mode->newRunGlobals) mode->newRunGlobals();
  replaceWithChallenge(challenge);
}

void openHelpOrChallenge(Mode challenge) {
  // The flag is kept per mode code, so seeing one mode's help does not skip another's.
  const std::string shown = keys::helpScreenShown(Which_HelpScreen_Selected);
  Settings& store = director().settings();
  if (store.getBool(shown)) {
    replaceWithChallenge(challenge);
    return;
  }
  // The flag is stored on the way to the help page, so the next press for this code takes the
  // branch above.
  director().replaceScene(mode_screens::helpScene());
  store.setBool(shown, true);
  store.flush();
}

void openMenuOfMode() {
  // The choice rests on OpenSixOrFourTeenLevelScreen read as a Mode, not on the mode code the
  // other open functions use.
  const bool series = isSeries(static_cast<Mode>(OpenSixOrFourTeenLevelScreen));
  director().replaceScene(series ? FinalLevelsToOpenGame::scene() : LevelScreen_2::scene());
}

}  // namespace popup
