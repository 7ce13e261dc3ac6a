#pragma once

#include <cstdint>
#include <string>

#include "eng/bitmap_label.h"
#include "eng/layer.h"
#include "eng/particles.h"
#include "eng/sprite.h"
#include "frame/game_mode.h"
#include "frame/lightning_run_owner.h"

// The column of controls and counters down the left edge of every puzzle scene: pause, help or counters,
// hint and the clock, plus the effects of a run (flying stars, the big heart of a lost lightning run). The
// owner creates it, adds it, then calls Which_Panel with its mode number; a lightning run's owner also
// calls Set_Run_Owner.
//
// The clock, stars, hearts, level and the hint request live in the run keys of the settings store, so the
// panel, the puzzle and the result popups share them and a run carries them from one scene to the next. A
// lightning run ends through the owner's LightningRunOwner::TouchOff, once. Once a run is over the panel
// takes no pause, hint or help taps: a popup opened under a result page would swallow every touch.
class LeftPanel : public eng::Layer {
 public:
  // A panel's type is its mode's number.
  enum Type {
    Panel_Learn = number(Mode::Learning),
    Panel_TimeChallenge = number(Mode::TimeChallenge),
    Panel_Play = number(Mode::Play),
    Panel_Lightning = number(Mode::Lightning),
  };

  // Drawing orders of the popups the panel opens on itself.
  static constexpr int kPauseScreenZ = 10000000;
  static constexpr int kInstructionZ = 50000000;

  static eng::Ref<LeftPanel> create();

  // Builds the buttons and counters of a panel type (a mode number 1..4); other numbers build nothing.
  void Which_Panel(int type);
  // The scene layer the end of a lightning run is delivered to (it holds the panel, so it outlives it).
  void Set_Run_Owner(LightningRunOwner* owner) { Run_Owner = owner; }
  // The run is over and its result page shows: no more taps, and no end delivered to the owner.
  void Close_Run() { Run_Ended = true; }

  // The one-second tick: a count-down on a lightning panel, else a count-up. Start does nothing while the
  // pause popup is open, or on a lightning panel whose time is already up.
  void Start_Clock();
  void Stop_Clock();
  // n stars fly into the stars counter; each adds one to the run's stars as it lands.
  void Star_Inc_Action(int n);
  // One heart less, never below 0; a lightning panel ends the run 3.0 s after its last heart.
  void Heart_Dec();
  // The hint button, active and pulsing, or inactive. A lightning panel has no visible hint button.
  void Hint_On();
  void Hint_Off();
  void Appreciation_Voice();
  void Startup_Voice();
  // At most one wrong-answer voice per 2.5 s, program-wide; the count-down's hurry-up voice keeps quiet too.
  void Wrong_Voice();

  void touchesBegan(const eng::TouchSet& touches) override;
  void touchesMoved(const eng::TouchSet& touches) override;
  void touchesEnded(const eng::TouchSet& touches) override;

  // State and nodes, in the panel's own terms. Nodes are owned by the node tree; a node a panel type does
  // not build stays null. The owners write First_Label and Level_Label when they build a board.
  int Hearts_Gone = 0;  // 1 once the last lightning heart is lost: the pause button does nothing then
  // The clock ran, or was asked to start, when the pause popup opened: its Play starts it again then only.
  bool Clock_Was_Running = false;
  eng::Vec2 Touch_Point;
  eng::Sprite* Lost_Overlay = nullptr;
  eng::Layer* Button_Layer = nullptr;
  eng::Sprite* Pause_Button = nullptr;
  eng::Sprite* Help_Button = nullptr;
  eng::Sprite* First_Counter = nullptr;  // stars, or hearts on a play panel
  eng::Sprite* Lives_Counter = nullptr;  // hearts of a lightning panel
  eng::Sprite* Lives_Icon = nullptr;
  eng::BitmapLabel* Lives_Label = nullptr;
  eng::Sprite* First_Icon = nullptr;
  eng::BitmapLabel* First_Label = nullptr;
  eng::Sprite* Level_Counter = nullptr;
  eng::BitmapLabel* Level_Label = nullptr;
  eng::Sprite* Hint_Button = nullptr;
  eng::Sprite* Clock_Panel = nullptr;
  eng::Sprite* Clock_Icon = nullptr;
  eng::BitmapLabel* Minutes_Label = nullptr;
  eng::BitmapLabel* Seconds_Label = nullptr;
  eng::Sprite* Flying_Star = nullptr;  // the last star Star_Inc_Action made
  int Hint_Active = 0;
  int PanelType = 0;
  eng::Sprite* Big_Heart = nullptr;
  unsigned Timer_Sound_Id = 0;
  eng::ParticleSystem* Star_Burst = nullptr;
  bool Run_Ended = false;  // the run is over (the panel told its owner, or the owner closed it)
  LightningRunOwner* Run_Owner = nullptr;

 protected:
  LeftPanel() = default;
  ~LeftPanel() override;
  bool init();

 private:
  using Callback = void (LeftPanel::*)();
  static constexpr uint8_t kHintOffOpacity = 150;

  void Create_Clock();
  void Timer_Method();
  void Timer_Method_Reverse();
  void Star_Inc();
  void HeartFail();
  static void Falg_Reset();

  Callback Tick() const;
  void Show_Clock(int minutes, int seconds);
  // Shows m:ss and stores it (flushed).
  void Set_Clock(int totalSeconds);
  void End_Run();
  void Lose_Last_Heart();
  bool Takes_Touches() const;
  void Take_Touch(const eng::TouchSet& touches);
};
