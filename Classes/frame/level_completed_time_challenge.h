#pragma once

#include "frame/popup_frame.h"

// The time challenge popup of every game, one of two pages chosen when it is built: the intro page (rules,
// the game's best time, Play) while IsTimeChallengeFirstTime is 0, which sets the flag to 1, else the
// result page of a run (its time, stars and levels, the best time, Menu and Replay).
class LevelCompleted_TimeChallenge : public PopupFrame {
 public:
  // Nothing when the build fails.
  static eng::Ref<LevelCompleted_TimeChallenge> create();
  // The intro page, as the mode menu opens it.
  static eng::Ref<eng::Scene> scene();

  // Fills a result page with the run (stars 0..9, levels played) and keeps the game's best time: the run's
  // time replaces it when none is stored (0:00) or the run was strictly faster. Does nothing on an intro page.
  void setValues(int minutes, int seconds, int stars, int levels);

  void Action_Play();
  void Action_Menu();
  void Action_Replay();

  bool Is_Result_Page = false;
  eng::Label* Title_Label = nullptr;
  // Intro page.
  eng::Sprite* Tick_Mark = nullptr;
  eng::Sprite* Clock = nullptr;
  eng::Label* Description_Label = nullptr;
  // Both pages: the best-time emblem, with the clock above it; its labels.
  eng::Sprite* High_Score_Emblem = nullptr;
  eng::Sprite* Emblem_Clock = nullptr;
  eng::Label* High_Score_Label = nullptr;
  eng::Label* Best_Time_Label = nullptr;
  // Result page.
  eng::Sprite* Time_Box = nullptr;
  eng::Sprite* Star_Panel = nullptr;
  eng::Sprite* Level_Panel = nullptr;
  eng::Label* Time_Taken_Label = nullptr;
  eng::Label* Run_Time_Label = nullptr;
  eng::Label* Stars_Label = nullptr;
  eng::Label* Levels_Label = nullptr;

 protected:
  LevelCompleted_TimeChallenge() = default;
  bool init();

 private:
  bool Build_Intro_Page();
  bool Build_Result_Page();
  bool Build_Emblem();
  void Show_Best(int minutes, int seconds, const std::string& caption, float captionSize);
};
