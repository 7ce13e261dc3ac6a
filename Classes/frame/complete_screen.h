#pragma once

#include <array>

#include "eng/bitmap_label.h"
#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "eng/sprite.h"
#include "frame/touch_noting_layer.h"

// The result popup that ends a level of a learning or play series. A puzzle scene builds it hidden with its
// own nodes (Add_To), keeps it in its global (cs_screen, cs, cs_path_stage, cs_path_stage3, CS, CS_Play) and
// opens it once at the end of the level with Call_CompleteScreen. It shows the time, a character, the stars
// earned and a praise, or the lost state when the run's hearts are gone; Level, Replay and Next leave it.
class CompleteScreen : public TouchNotingLayer {
 public:
  // Nothing when the build fails.
  static eng::Ref<CompleteScreen> create();
  // Creates a popup and adds it to `screen` at `z`; null, and nothing added, when the build fails.
  static CompleteScreen* Add_To(eng::Node* screen, int z);
  ~CompleteScreen() override;

  // Opens the popup: the time taken, the game-and-series code (1, 3 Shape Sums, 5, 7 Zuza Viva, 9, 11
  // Dorudu Redi learning and play), the level index Next opens (stored in Pass_View_No) and 0..3 stars.
  // Won or lost is read from the hearts key. A second call is ignored.
  void Call_CompleteScreen(int minutes, int seconds, int code, int view, int stars);

  // Pending_Action values.
  static constexpr int kPendingNext = 1;
  static constexpr int kPendingReplay = 2;

  // Nodes are owned by the node tree. Positions are those of the 1024 x 768 design canvas.
  eng::Sprite* Backdrop = nullptr;
  eng::Layer* Panel_Layer = nullptr;  // everything that shows; scale X 0 until the popup opens
  eng::Sprite* Panel_Image = nullptr;
  eng::Layer* Character_Layer = nullptr;
  eng::Sprite* Character_Body = nullptr;
  eng::Sprite* Character_Expression = nullptr;
  eng::Sprite* Character_Eyes = nullptr;
  eng::Vec2 Body_Point, Expression_Point, Eye_Point;
  eng::Sprite* Time_Panel = nullptr;  // made when the popup opens, as are the clock icon and labels
  eng::Sprite* Clock_Icon = nullptr;
  eng::BitmapLabel* Minutes_Label = nullptr;
  eng::BitmapLabel* Seconds_Label = nullptr;
  eng::MenuItemImage* Level_Item = nullptr;
  eng::Menu* Level_Menu = nullptr;
  eng::MenuItemImage* Replay_Item = nullptr;
  eng::Menu* Replay_Menu = nullptr;
  eng::MenuItemImage* Next_Item = nullptr;
  eng::Menu* Next_Menu = nullptr;
  int Stars = 0;
  std::array<eng::Sprite*, 3> Star_Sprites{};
  std::array<eng::Sprite*, 3> Star_Shadows{};
  std::array<eng::Vec2, 3> Slot_Points{};
  eng::ParticleSystem* Sparkle = nullptr;
  int Pending_Action = 0;
  eng::BitmapLabel* Praise_Bitmap = nullptr;  // one of the two praise labels exists, by language
  eng::Label* Praise_Label = nullptr;
  int Praise_Index = 0;  // 1..5 once a won level has opened the popup
  eng::Sprite* Big_Heart = nullptr;
  bool Opened = false;
  bool Leaving = false;  // a button has been pressed; the popup takes no second one

 protected:
  CompleteScreen() = default;
  bool init();

 private:
  bool Create_Character();
  bool Create_Clock(int minutes, int seconds);
  bool Create_Buttons();
  bool Create_Stars();
  bool Create_Praise();

  void Star_Action();
  void reset_StarParticle(eng::Node* star, int value);
  void Appriciation_Sound();
  void sound_lost();
  void Show_Lost();
  void Set_Praise(const char* bitmapText, const char* trueTypeText);

  void MenuAction();
  void ReplayAction();
  void NextAction();
  void Navigation();
  // Silences the popup's sounds, clicks and pulses the item; false when an earlier press is leaving.
  bool Press(eng::MenuItem* item, float pulseX, float pulseY);
  void Replay_Step_Back();
  // False, and the popup left as it is, when the set-completed popup cannot be shown.
  bool Hand_Over_To_Set_Completed(int z);
  void Stop_Stars();
};
