#pragma once

#include <array>

#include "eng/label.h"
#include "frame/menu_screen.h"
#include "frame/settings_keys.h"

// The level grid of the current series (OpenSixOrFourTeenLevelScreen 1: 6 learning levels, 3: 14 play
// levels) of the current game (which_main_view). Each level shows its number and the stars drawn for it;
// the drawn stars are first raised to the level's best, never lowered. Locked levels are dimmed and ignore
// taps. A tap on an open level hops it, sets off a flower and, 1.0 s later, opens the level's scene with
// the level index in Pass_View_No. Back goes to the mode menu.
class FinalLevelsToOpenGame : public MenuScreen {
 public:
  static constexpr int kMaxLevels = keys::kPlayLevels;
  static constexpr int kStarsPerLevel = 3;

  // Nothing when the build fails.
  static eng::Ref<FinalLevelsToOpenGame> create();
  static eng::Ref<eng::Scene> scene();

  // The level buttons' callback; the item's tag is the level.
  void Selection(eng::MenuItem* item);
  // 1.0 s after an accepted pick: the scene of level InnerLevelNumber.
  void Navigation();
  // The flower at the picked level, one of four at random.
  void Paricle_Reset();
  // Shows the first `count` yellow stars of a level (1..3; any other count shows none).
  void Show_Earned_Stars(int level, int count);
  void Action_Back();

  // The screen's nodes; index i of the per-level arrays is level i + 1, and only the levels of the series
  // are built (the others stay null).
  eng::Sprite* Total_Panel = nullptr;
  eng::Label* Total_Label = nullptr;
  eng::Sprite* Background = nullptr;
  eng::Sprite* Overlay = nullptr;
  std::array<eng::Sprite*, kMaxLevels> Star_Strips{};
  std::array<std::array<eng::Sprite*, kStarsPerLevel>, kMaxLevels> Yellow_Stars{};
  std::array<eng::MenuItemImage*, kMaxLevels> Level_Buttons{};
  eng::MenuItemImage* Back_Button = nullptr;
  std::array<eng::Menu*, kMaxLevels> Level_Menus{};
  eng::Menu* Back_Menu = nullptr;
  std::array<eng::Label*, kMaxLevels> Number_Labels{};

 protected:
  FinalLevelsToOpenGame() = default;
  bool init();

 private:
  bool Build_Total();
  void Raise_Drawn_Stars(int game, int series, int levels);
  bool Build_Level(int game, int series, int level);
};
