#pragma once

#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "eng/sprite.h"

// The title screen, first scene of every run: a garden with drifting clouds, a title that drops in and
// breathes, flipping plus and minus symbols, a spinning Play button (a sprite the layer hit-tests), the store
// button and the sound switch with its balloons. Play opens the game selection 1.0 s later.
class HelloWorld : public eng::Layer {
 public:
  // Nothing when the build fails.
  static eng::Ref<HelloWorld> create();
  // A scene holding a new title; nothing when the title cannot be built.
  static eng::Ref<eng::Scene> scene();

  void Call_PlayAction();
  void NavigateToLevel();
  // Sound on and off: sound_flag, the balloons and the volumes (the only mute there is).
  void Call_Sound();
  void Call_ShopScreen();
  void MoreCall1();
  // The language popup's opener; its button sits off-screen.
  void Call_MultiLanguage();
  void Button_Effects();
  void Effect_Symbol_Addition();
  void Effect_Symbol_Substraction();
  void setCloud1InitialPosition();
  void setCloud2InitialPosition();
  void EnableTitleFlag();

  void touchesBegan(const eng::TouchSet& touches) override;
  void onBackKey() override;

  // Nodes, owned by the node tree.
  eng::Sprite* Cloud_1 = nullptr;
  eng::Sprite* Cloud_2 = nullptr;
  eng::Sprite* Title = nullptr;
  eng::Sprite* Wheat_Plant = nullptr;
  eng::Sprite* Addition_Symbol = nullptr;
  eng::Sprite* Substraction_Symbol = nullptr;
  eng::Sprite* Play_Button = nullptr;
  eng::MenuItemImage* Shop_Button = nullptr;
  eng::MenuItemImage* MultiLanguage_Button = nullptr;
  eng::MenuItemImage* Sound_Button = nullptr;
  eng::ParticleSystem* Balloons = nullptr;
  // True while a tap on the title must not shake it.
  bool Title_Busy = false;

  static constexpr int kTitleZ = 100;
  static constexpr int kPlayParticleZ = 40;

 protected:
  HelloWorld() = default;
  bool init();

 private:
  // Both clouds start here; the first comes back here after each crossing, the second 100 units lower.
  static constexpr float kCloudStartX = -500;
  static constexpr float kCloudY = 700;
  static constexpr float kCloud2ReturnY = 600;

  bool Build_Garden();
  bool Build_Title();
  bool Build_Symbols_And_Play();
  bool Build_Buttons();
  void Shake_Title();
};
