#include "help/help_play.h"

#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/level_screen_2.h"
#include "frame/mode_scenes.h"
#include "frame/settings_keys.h"

eng::Ref<eng::Scene> helpPlayScene(int modeCode) {
  if (modeCode < 1 || modeCode > keys::kModeCodes) return LevelScreen_2::scene();
  if (modeCode % 2 == 1) return FinalLevelsToOpenGame::scene();
  if (modeCode == 2) Shape_Time_Which_Level = 1;
  if (modeCode == 4) {
    Pass_View_No = 0;
    Shape_Lightining_Which_Level = 1;
  }
  return mode_scenes::challenge(modeCode);
}
