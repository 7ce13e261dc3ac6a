#pragma once

#include "eng/progress_timer.h"
#include "frame/popup_frame.h"

// Celebrates a finished learning or play series (OpenSixOrFourTeenLevelScreen 1 or 3) of the current game:
// the levels done, the sum of the best stars of its levels, a percentage with a bar filling over 3.0 s,
// Menu back to the level grid and Replay from the series' first level. The level result popup adds it over
// the puzzle scene; the stars are summed on the tick after the build.
class LevelCompleted_GlimberyQuest : public PopupFrame {
 public:
  // Nothing when the build fails.
  static eng::Ref<LevelCompleted_GlimberyQuest> create();

  // Sums the best stars of the series once and starts the bar; nothing for a game or series it has no rule for.
  void EarnTotalStars();

  void Action_Menu();
  void Action_Replay();

  int Total_Stars = 0;
  eng::Sprite* Star_Image = nullptr;
  eng::Sprite* Tick_Image = nullptr;
  eng::Sprite* Bar_Frame = nullptr;
  eng::ProgressTimer* Bar = nullptr;
  eng::Label* Title_Label = nullptr;
  eng::Label* Star_Label = nullptr;
  eng::Label* Correct_Label = nullptr;
  eng::Label* Count_Label = nullptr;  // levels done
  eng::Label* Total_Label = nullptr;  // stars of the series
  eng::Label* Percent_Label = nullptr;

 protected:
  LevelCompleted_GlimberyQuest() = default;
  bool init();

 private:
  bool Build_Bar();
  bool Build_Series_Captions();
};
