#pragma once

#include <vector>

#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/touch_noting_layer.h"

class LeftPanel;

// The popup the side panel's pause button opens over a running level (the panel adds it to itself): Play,
// Replay, Menu, Help and Share on a window over a full-screen backdrop that swallows every other touch.
// Pause_Screen_Active is set exactly while it is on screen, so the panel's clock stays off; however it
// goes (Play, or its scene replaced by Replay, Menu or the level's back key) the flag is cleared and what
// Share paused runs again.
class PauseScreen : public TouchNotingLayer {
 public:
  // Nothing when the build fails.
  static eng::Ref<PauseScreen> create();

  // Back to the level: the panel's clock runs again if it was running (or about to start) when pause was
  // pressed; a learning panel's never does.
  void Action_Play();
  // The current mode's level or run again (Which_HelpScreen_Selected), from its start and with 3 hearts. A
  // mode code with no scene changes nothing and the popup stays.
  void Action_Replay();
  // The level grid of a series, the mode menu of a challenge.
  void Action_Menu();
  // The mode's help page over the popup; it removes itself and leaves the popup as it was.
  void Action_Help();
  // A picture of the level under the panel and the popup, saved as Image_Save.png in the writable folder
  // and handed to the host's share sheet. The level waits (the panel, its children, the effects) until the
  // popup goes. A picture that cannot be saved is logged and not shared.
  void Action_Share();
  // Every 2.0 s: Play, Replay, Menu and Help pulse in one of three orders.
  void Button_Effects();

  void onExit() override;

  // Nodes are owned by the node tree.
  eng::Sprite* Popup = nullptr;
  eng::MenuItemImage* Backdrop_Item = nullptr;
  eng::MenuItemImage* Play_Item = nullptr;
  eng::MenuItemImage* Menu_Item = nullptr;
  eng::MenuItemImage* Replay_Item = nullptr;
  eng::MenuItemImage* Help_Item = nullptr;
  eng::MenuItemImage* Share_Item = nullptr;
  eng::Menu* Backdrop_Menu = nullptr;
  eng::Menu* Play_Menu = nullptr;
  eng::Menu* Menu_Menu = nullptr;
  eng::Menu* Replay_Menu = nullptr;
  eng::Menu* Help_Menu = nullptr;
  eng::Menu* Share_Menu = nullptr;
  eng::Label* Paused_Label = nullptr;
  // Play, Replay or Menu has been pressed: a second press in the same tick (another finger) is ignored.
  bool Leaving = false;

 protected:
  PauseScreen() = default;
  bool init();

 private:
  LeftPanel* Panel() const;
  // The click of a button, alone: whatever else was sounding stops.
  static void Click_Alone();
  void Pause_For_Share(LeftPanel& panel);
  void Resume_After_Share();

  // What Share paused, besides the popup itself (held: a paused node must be there to resume).
  std::vector<eng::Ref<eng::Node>> Share_Paused;
  bool Share_Pause_On = false;
};
