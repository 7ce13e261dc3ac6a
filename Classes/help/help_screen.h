#pragma once

#include "eng/bitmap_label.h"
#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/touch_noting_layer.h"
#include "help/help_demonstration.h"

// The help page of the mode code in Which_HelpScreen_Selected (1..12): the game's title, the legend of the
// side panel for the timed and heart modes, the game's looping demonstration and a Play button. As a scene
// (from the mode menu or a challenge's intro page) Play leads on to the mode; as an overlay of the pause
// popup (HelpScreen_FromPauseScreen) Play only closes the page. The page has no back key.
class HelpScreen : public TouchNotingLayer {
 public:
  // Nothing when the build fails.
  static eng::Ref<HelpScreen> create();
  static eng::Ref<eng::Scene> scene();

  // The Play button.
  void Navigation();
  // The help panel's button: nothing.
  void Popup_Action();

  // Also logs where the finger left, in whole design units.
  void touchesEnded(const eng::TouchSet& touches) override;

  // Nodes are owned by the node tree; a node the page does not show stays null.
  eng::Sprite* Background = nullptr;
  eng::Layer* Content_Layer = nullptr;
  eng::MenuItemImage* Help_Panel = nullptr;
  eng::Menu* Panel_Menu = nullptr;
  eng::Sprite* Sizing_Sprite = nullptr;
  eng::Label* Help_Title = nullptr;
  // The legend.
  eng::Sprite* Clock_Plate = nullptr;
  eng::Sprite* Legend_Clock = nullptr;
  eng::Label* Clock_Text = nullptr;
  eng::Sprite* Timer_Arrow = nullptr;
  eng::Label* Timer_Label = nullptr;
  eng::Sprite* Heart = nullptr;
  eng::BitmapLabel* Hearts_Label = nullptr;
  eng::Sprite* Lives_Arrow = nullptr;
  eng::Label* Lives_Label = nullptr;
  help_demo::Nodes Demo;
  eng::MenuItemImage* Play_Button = nullptr;
  eng::Menu* Play_Menu = nullptr;

 protected:
  HelpScreen() = default;
  bool init();

 private:
  bool Add_Legend(int modeNumber);
};
