#include "shape_challenges/shapes_lightning_challenge.h"

#include <algorithm>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/run_results.h"
#include "frame/run_state.h"
#include "frame/text_format.h"
#include "shape_challenges/challenge_rules.h"

using namespace eng;

namespace {

constexpr int kRunMinutes = 1;
constexpr int kRunStarted = 2;  // Shape_Lightining_Which_Level once a run's clock is set
// The board before this one opens it while its last star still flies: star i lands i + 1.2 s after the
// check, the next board comes i + 1 s after it, so the last star lands 0.2 s into this board.
constexpr double kLastStarLanded = 0.25;

}  // namespace

Shapes_Lightning_Challenge::Shapes_Lightning_Challenge()
    : ShapeChallengeLevel({Game::ShapeSums, Mode::Lightning, &left_panel_lives}) {}

bool Shapes_Lightning_Challenge::init() {
  if (!Build_Panel()) return false;
  left_panel_lives->Set_Run_Owner(this);
  const std::optional<shape_board::BoardLayout> layout = Generate_Random_Pattern();
  return layout && Build_Board(*layout);
}

std::optional<shape_board::BoardLayout> Shapes_Lightning_Challenge::Generate_Random_Pattern() {
  const shape_rules::LightningBoard next = shape_rules::nextLightningBoard(Pass_View_No);
  Pass_View_No = next.counter;
  RunState run;
  if (next.startsRun) {
    run.setClock(kRunMinutes, 0);
    Total_Stars_Shape_Level_4 = 0;
  }
  shape_which_stage = next.stage;
  run.setHearts(RunState::kFullHearts);
  hearts_ = run.hearts();
  run.setLevel(next.stage);
  LeftPanel* panel = sidePanel();
  if (panel->Lives_Label) panel->Lives_Label->setString(textf("x %d", hearts_));
  if (panel->Level_Label) panel->Level_Label->setString(textf("%d", next.stage));
  log(LogLevel::Debug, "Pass view no: %d", Pass_View_No);
  scheduleOnce(&Shapes_Lightning_Challenge::Show_Run_Stars, kLastStarLanded);
  return shape_board::boardLayout(Mode::Lightning, next.stage);
}

void Shapes_Lightning_Challenge::Show_Run_Stars() {
  if (LeftPanel* panel = sidePanel(); panel->First_Label) {
    panel->First_Label->setString(textf("x %d", RunState().stars()));
  }
}

void Shapes_Lightning_Challenge::onTouchOn() {
  if (Shape_Lightining_Which_Level == 1) {
    Shape_Lightining_Which_Level = kRunStarted;
    RunState().setClock(kRunMinutes, 0);
    Total_Stars_Shape_Level_4 = 0;
  }
  sidePanel()->Start_Clock();
}

void Shapes_Lightning_Challenge::onRightCheck() {
  LeftPanel* panel = sidePanel();
  boardStars_ = shape_rules::lightningStars(wrongChecks());
  // The clock stops before the stars fly: the run never ends with stars in the air.
  panel->Stop_Clock();
  panel->Star_Inc_Action(boardStars_);
  Total_Stars_Shape_Level_4 += boardStars_;
  Check_Total_Stars_Earned();
  runFrame().nextStepAfter(boardStars_, [this] { Replace_Scene(); });
}

void Shapes_Lightning_Challenge::onWrongCheck() {
  LeftPanel* panel = sidePanel();
  hearts_ = std::max(0, hearts_ - 1);
  if (hearts_ == 0) {
    // Nothing more is played on this board; the panel ends the run 3.0 s later.
    panel->Stop_Clock();
    Close_Board();
  }
  panel->Heart_Dec();
}

void Shapes_Lightning_Challenge::Check_Total_Stars_Earned() {
  run_results::keepBestStars(Game::ShapeSums, Mode::Lightning, Total_Stars_Shape_Level_4);
}

void Shapes_Lightning_Challenge::TouchOff() {
  if (runFrame().isOver()) return;
  const RunState run;
  log(LogLevel::Info, "Shape lightning run over: stage %d, %d stars", run.level(), run.stars());
  Keep_Result(runFrame().endLightningRun(*this));
}
