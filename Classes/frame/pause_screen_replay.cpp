// Replay: the mode's level or run from its start, by mode code.
#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/pause_screen.h"
#include "frame/run_state.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_3.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_play.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

using namespace eng;

namespace {

constexpr double kImmediate = 0;
constexpr double kFade = 1.0;

// How the run keys start again: a series level keeps its level counter, a time challenge starts a new run
// and a lightning run a new one at 1:00.
enum class Start { Replay, NewRun, LightningRun };

struct Replay {
  int modeCode;
  Start start;
  void (*reset)();  // null: the mode needs no more than the run keys
  Ref<Scene> (*scene)();
  double fade;
};

// The learning stage and the lightning run of Shape Sums step Pass_View_No on when they are built, so one
// step back shows the same level or board again; the other series read it as it is.
const Replay kReplays[] = {
    {1, Start::Replay, [] { Pass_View_No -= 1; }, &Shapes_Stage_1::scene, kImmediate},
    {2, Start::NewRun, [] { Shape_Time_Which_Level = 1; }, &Shapes_Time_Challenge::scene, kImmediate},
    {3, Start::Replay, nullptr, &Shapes_Play::scene, kImmediate},
    {4, Start::LightningRun,
     [] {
       Pass_View_No -= 1;
       Shape_Lightining_Which_Level = 1;
     },
     &Shapes_Lightning_Challenge::scene, kImmediate},
    {5, Start::Replay, nullptr, &Path_Stage_1::scene, kFade},
    {6, Start::NewRun, [] { Path_Stage_2_Completed = 0; }, &Path_Stage_2::scene, kFade},
    {7, Start::Replay, nullptr, &Path_Stage_3::scene, kFade},
    {8, Start::LightningRun, [] { Path_TimeChallenge_View.fill(0); }, &Path_Stage_4::scene, kFade},
    {9, Start::Replay, nullptr, &Subtract_Learn::scene, kImmediate},
    {10, Start::NewRun, [] { Sub_TimeChallenge_View.fill(0); }, &Subtract_TimeChallenge::scene, kImmediate},
    {11, Start::Replay, nullptr, &Subtract_Play::scene, kImmediate},
    {12, Start::LightningRun, nullptr, &Subtract_Lightning::scene, kImmediate},
};

const Replay* replayOf(int modeCode) {
  for (const Replay& replay : kReplays)
    if (replay.modeCode == modeCode) return &replay;
  return nullptr;
}

// The clock, stars, hint request and, as every replay gives, full hearts; one flush.
void restartRun(Start start) {
  RunState run;
  switch (start) {
    case Start::Replay: run.startReplay(); break;
    case Start::NewRun: run.startNewRun(); break;
    case Start::LightningRun:
      run.startLightningRun();
      run.setHintRequested(false);
      break;
  }
}

}  // namespace

void PauseScreen::Action_Replay() {
  if (Leaving) return;
  Click_Alone();
  const Replay* replay = replayOf(Which_HelpScreen_Selected);
  if (!replay) {
    // Nothing to go to: the level goes on as it was, under the popup.
    log(LogLevel::Warning, "PauseScreen: mode code %d has no scene to replay", Which_HelpScreen_Selected);
    return;
  }
  Leaving = true;
  Pause_Screen_Active = false;
  restartRun(replay->start);
  if (replay->reset) replay->reset();
  director().replaceScene(replay->scene(), replay->fade);
}
