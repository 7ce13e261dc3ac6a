#pragma once

#include <array>

#include "eng/label.h"
#include "frame/game_mode.h"
#include "frame/menu_screen.h"

// The mode menu of the current game (which_main_view): its four modes with the player's stars under each,
// locked modes dimmed, and the game's star total on the panel. Every build starts the next run clean (run
// keys, help flags, Path_Stage_2_Completed), recounts every star sum and asks the host for an
// advertisement. A tap on an open mode sets the mode and the mode code and, 1.0 s later, opens the mode's
// help screen (series) or its intro popup (challenges). Back goes to the game selection.
class LevelScreen_2 : public MenuScreen {
 public:
  // The mode buttons' tags: the mode numbers.
  static constexpr int Learning = number(Mode::Learning);
  static constexpr int TimeChallenge = number(Mode::TimeChallenge);
  static constexpr int Play = number(Mode::Play);
  static constexpr int Lightning = number(Mode::Lightning);
  static constexpr int kModes = kModeCount;
  static constexpr int kPanelTag = 100000;

  // Nothing when the build fails.
  static eng::Ref<LevelScreen_2> create();
  static eng::Ref<eng::Scene> scene();

  // The mode buttons' callback; the item's tag is the mode.
  void Selection(eng::MenuItem* item);
  // 1.0 s after an accepted pick: the screen of Which_HelpScreen_Selected.
  void Navigation();
  // Every 2.0 s: the mode buttons pulse in one of three orders.
  void Button_Effects();
  void Action_Back();
  void onBackKey() override;

  // The screen's state and nodes; a node the build does not make (no game shown) stays null. Index i of
  // the arrays is mode i + 1.
  int Pick_Tag = 0;     // the mode whose pick is under way; 0 while none
  int Lock_Result = 0;  // the last lock test: 1 open, 0 locked
  eng::Label* Total_Label = nullptr;
  eng::Sprite* Background = nullptr;
  eng::Sprite* Overlay = nullptr;
  eng::MenuItemImage* Panel_Button = nullptr;
  eng::MenuItemImage* Back_Button = nullptr;
  eng::Menu* Back_Menu = nullptr;
  eng::Menu* Panel_Menu = nullptr;
  std::array<eng::MenuItemImage*, kModes> Mode_Buttons{};
  std::array<eng::Menu*, kModes> Mode_Menus{};
  std::array<eng::Label*, kModes> Caption_Labels{};
  std::array<eng::Label*, kModes> Count_Labels{};

 protected:
  LevelScreen_2() = default;
  bool init();

 private:
  void Start_Clean_Run();
  bool Build_Game(int game);
  bool Build_Mode(int game, int mode);
  bool Open_Series(int modeCode);
};
