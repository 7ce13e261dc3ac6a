/*
 * Looks the mode code up in the mode table and picks the next scene from the row found, running
 * newRunGlobals, where the row has one, before the challenge's scene is built.
 */
#include "help/help_play.h"

#include "frame/final_levels_to_open_game.h"
#include "frame/level_screen_2.h"
#include "frame/mode_table.h"

eng::Ref<eng::Scene> helpPlayScene(int modeCode) {
  const mode_table::Row* mode = mode_table::find(modeCode);
  if (!mode) return LevelScreen_2::scene();
  if (isSeries(mode->mode)) return FinalLevelsToOpenGame::scene();
  if (mode->newRunGlobals) mode->newRunGlobals();
  return mode->scene();
}
