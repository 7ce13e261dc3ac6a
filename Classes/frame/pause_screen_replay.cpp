// Replay: the mode's level or run from its start, by mode code.
#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/mode_table.h"
#include "frame/pause_screen.h"
#include "frame/run_state.h"

using namespace eng;
using mode_table::RunStart;

namespace {

// The clock, stars, hint request and, as every replay gives, full hearts; one flush.
void restartRun(RunStart start) {
  RunState run;
  switch (start) {
    case RunStart::Replay: run.startReplay(); break;
    case RunStart::NewRun: run.startNewRun(); break;
    case RunStart::LightningRun:
      run.startLightningRun();
      run.setHintRequested(false);
      break;
  }
}

}  // namespace

void PauseScreen::Action_Replay() {
  if (Leaving) return;
  Click_Alone();
  Pause_Screen_Active = false;
  const mode_table::Row* mode = mode_table::find(Which_HelpScreen_Selected);
  if (!mode) {
    // Nothing to go to: the keys every Replay clears first are cleared, and the level stays under the
    // popup, its clock stopped.
    RunState().clearForReplay();
    log(LogLevel::Warning, "PauseScreen: mode code %d has no scene to replay", Which_HelpScreen_Selected);
    return;
  }
  Leaving = true;
  restartRun(mode->replayStart);
  if (mode->replayGlobals) mode->replayGlobals();
  director().replaceScene(mode->scene(), mode->replayFade);
}
