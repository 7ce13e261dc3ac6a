#pragma once

#include <functional>
#include <string>

#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/game_mode.h"
#include "frame/touch_noting_layer.h"

// What the time challenge, lightning challenge and set-completed popups have in common: the frame
// (background, backdrop, popup panel), a touch handler that only notes where the finger is, the Menu and
// Replay buttons of a result page with their pulse, the Play button of an intro page and the celebration
// particle. Each Build_ member returns false when a node cannot be made, so create() can give nothing.
class PopupFrame : public TouchNotingLayer {
 public:
  // Menu and Replay swell to 1.3 and back, after start delays drawn from three orders.
  void Button_Effects();

  eng::Sprite* Background = nullptr;
  eng::Sprite* Backdrop = nullptr;
  eng::Sprite* Popup_Panel = nullptr;
  eng::MenuItemImage* Menu_Item = nullptr;  // result page
  eng::MenuItemImage* Replay_Item = nullptr;
  eng::MenuItemImage* Play_Item = nullptr;  // intro page

 protected:
  // Touch on, then background, backdrop and panel.
  bool Build_Frame();
  // Menu and Replay at (412, 180) and (562, 180), pulsing every 2.0 s.
  bool Build_Result_Buttons(std::function<void()> menu, std::function<void()> replay);
  // Play below the panel, turning and swelling for ever.
  bool Build_Play_Button(std::function<void()> play);
  bool Add_Celebration();
};

namespace popup {

constexpr char kFont[] = "Cars";

// An image at a design point, at scale 1 by 1, added to the parent. Nothing when it cannot be made.
eng::Sprite* addSpriteAt(eng::Node* parent, const char* image, float x, float y);
// A child at offset (dx, dy) from the centre of its parent sprite, added to it. Nothing when it cannot be made.
eng::Sprite* addSprite(eng::Node* parent, const char* image, float dx, float dy);
eng::Label* addLabel(eng::Node* parent, const std::string& text, float fontSize, float dx, float dy,
                     const char* font = kFont);
void placeAt(eng::Node* child, const eng::Node* parent, float dx, float dy);

// "1:5": minutes and seconds as the result pages show a run's time.
std::string runTime(int minutes, int seconds);
// "1:05": a best time in the emblem.
std::string bestTime(int minutes, int seconds);
// The uniform scale of a caption that is too wide in languages 4 and 3.
float captionScale(float inLanguage3);

// Play of an intro page: the mode's help page the first time after the mode menu, else the challenge.
void openHelpOrChallenge(Mode challenge);
// Replaces the running scene with the challenge of the current mode code when the code is of that mode;
// a run from its start: the mode's new-run globals are set first.
void openChallenge(Mode challenge);
// Menu of a challenge page: the level grid for a series, else the mode menu.
void openMenuOfMode();

}  // namespace popup
