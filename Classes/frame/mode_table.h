#pragma once

#include "eng/layer.h"
#include "frame/game_mode.h"

// Where every mode code leads: one row per code 1..12, read by every screen that routes by game and mode
// (the mode menu, the level grid, the help page's Play, the popups' Next, Replay and Menu, the pause popup's
// Replay).
namespace mode_table {

// How the run keys start when the pause popup replays the mode (run_state.h).
enum class RunStart { Replay, NewRun, LightningRun };

struct Row {
  int code;  // 4 x (game - 1) + mode
  Game game;
  Mode mode;
  eng::Ref<eng::Scene> (*scene)();  // the mode's screen; a series plays the level Pass_View_No says
  int levels;                       // a series' levels; 0 for a run
  int popupCode;                    // a series' result popup code; 0 for a run (it has its own popup)
  int levelIndexOffset;             // its scenes play level n when Pass_View_No is n - 1 + this
  RunStart replayStart;             // the pause popup's Replay: the run keys
  void (*replayGlobals)();          // and the mode's own globals; null: none
  void (*newRunGlobals)();          // a run from its start (the help page's Play, a run popup's Replay)
  double replayFade;                // the pause popup's Replay fades over this long
  double levelFade;                 // the level grid opens a level through a fade this long

  // Pass_View_No after the series' last level: its Next leaves the series.
  int lastView() const { return levels + levelIndexOffset; }
};

// Null for a code outside 1..12, a game outside 1..3 or a mode outside 1..4.
const Row* find(int code);
const Row* find(int game, int mode);

// The mode of a code's row opens its screen when it is this mode; nothing otherwise.
eng::Ref<eng::Scene> sceneOf(int code, Mode mode);

}  // namespace mode_table
