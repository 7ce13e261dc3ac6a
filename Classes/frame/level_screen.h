#pragma once

#include <array>

#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/settings_keys.h"

class PageScrollLayer;

// The game selection: the three games as cards on a pager, each with its name and its star total over all
// four modes. The cards wait 1.0 s after entry; a tap on one sets which_main_view and, 1.0 s later, opens
// that game's mode menu. One pick per visit. The back button and the back key return to the title.
class LevelScreen : public eng::Layer {
 public:
  static constexpr int kGames = keys::kGames;
  static constexpr int kFireworkZ = 40;
  static constexpr int kButtonsZ = 500;

  // Nothing when the build fails.
  static eng::Ref<LevelScreen> create();
  // A scene holding a new game selection; nothing when it cannot be built.
  static eng::Ref<eng::Scene> scene();

  // The cards' callback; the card's tag is its game number.
  void Selection(eng::MenuItem* item);
  void setTouchOn();
  void Navigation();
  void Call_Back();
  // The language popup's opener; its button sits off-screen.
  void Call_MultiLanguage();
  void onBackKey() override;

  // Game number of the accepted pick, 0 while none.
  int Picked_Game = 0;
  // Nodes, owned by the node tree; index = game number - 1.
  std::array<eng::MenuItemImage*, kGames> Cards{};
  std::array<eng::Sprite*, kGames> Name_Panels{};
  std::array<eng::Label*, kGames> Total_Labels{};
  std::array<eng::Label*, kGames> Name_Labels{};
  eng::MenuItemImage* Back_Button = nullptr;
  eng::MenuItemImage* MultiLanguage_Button = nullptr;
  PageScrollLayer* Pager = nullptr;

 protected:
  LevelScreen() = default;
  bool init();

 private:
  bool Build_Cards();
  bool Build_Card_Labels();
  bool Build_Buttons();
};
