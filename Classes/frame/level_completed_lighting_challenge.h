#pragma once

#include "frame/popup_frame.h"

// The lightning challenge popup of every game, one of two pages chosen when it is built: the intro page
// (rules, the game's best star count, Play) while IsLightingChallengeFirstTime is 0, which sets the flag to
// 1, else the result page of a run (time left, hearts left, boards reached, stars, Menu and Replay). Both
// pages give the next run its 3 hearts.
class LevelCompleted_LightingChallenge : public PopupFrame {
 public:
  // Nothing when the build fails.
  static eng::Ref<LevelCompleted_LightingChallenge> create();
  // The intro page, as the mode menu opens it.
  static eng::Ref<eng::Scene> scene();

  // Fills a result page with the run as it ended and keeps the game's best star count, which only strictly
  // more stars replace; the emblem shows only for a new best. Does nothing on an intro page.
  void setValues(int minutes, int seconds, int hearts, int levels, int stars);

  void Action_Play();
  void Action_Menu();
  void Action_Replay();

  bool Is_Result_Page = false;
  eng::Label* Title_Label = nullptr;
  // Intro page.
  eng::Sprite* Tick_Mark = nullptr;
  eng::Sprite* Heart = nullptr;
  eng::Sprite* Time = nullptr;
  eng::Label* Description_Label = nullptr;
  // Both pages: the best-score emblem.
  eng::Sprite* High_Score_Emblem = nullptr;
  eng::Sprite* Emblem_Star = nullptr;
  eng::Label* Best_Stars_Label = nullptr;
  eng::Label* High_Score_Label = nullptr;
  // Result page.
  eng::Sprite* Star = nullptr;
  eng::Sprite* Time_Panel = nullptr;
  eng::Sprite* Heart_Panel = nullptr;
  eng::Sprite* Level_Panel = nullptr;
  eng::Label* Star_Caption = nullptr;
  eng::Label* Time_Left_Label = nullptr;
  eng::Label* Hearts_Label = nullptr;
  eng::Label* Levels_Label = nullptr;
  eng::Label* Stars_Label = nullptr;

 protected:
  LevelCompleted_LightingChallenge() = default;
  bool init();

 private:
  bool Build_Intro_Page();
  bool Build_Result_Page();
  bool Build_Emblem(const std::string& caption, float captionSize);
};
