/*
 * Plays one level per scene. The init step turns Pass_View_No into a stage, builds the frame,
 * refills the hearts, sets the labels and builds the board last. After that the board's callbacks
 * drive the level: touch-on starts the panel's clock, a wrong check takes a heart and may lose the
 * level, and a right check stops the clock and ends it.
 */
#include "shape_board/shapes_play.h"

#include <algorithm>
#include <optional>
#include <string>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

// Only the second level starts the series' clock keys again; later levels count on from there.
constexpr int kClockResetPassView = 1;

}  // namespace

Shapes_Play::Shapes_Play() : ShapeSeriesLevel(Mode::Play, &left_panel_shape_play, &cs, &Total_Stars_Shape_Level_3) {}

Ref<Shapes_Play> Shapes_Play::create() {
  Ref<Shapes_Play> level(new Shapes_Play());
  return level->init() ? level : nullptr;
}

Ref<Scene> Shapes_Play::scene() { return eng::Scene::holding(create()); }

bool Shapes_Play::init() {
  const int stageNumber = Pass_View_No + 1;
  const std::optional<shape_board::BoardLayout> layout = shape_board::boardLayout(Mode::Play, stageNumber);
  // Tested before the frame is built or a run variable is written, so a refused stage leaves both
  // as they were.
  if (!layout) {
    log(LogLevel::Error, "Shapes_Play: no stage %d", stageNumber);
    return false;
  }
  if (!Build_Frame()) return false;
  LeftPanel* panel = sidePanel();
  RunState run;
  if (Pass_View_No == kClockResetPassView) {
    run.setClock(0, 0);
    panel->Stop_Clock();
  }
  log(LogLevel::Debug, "Pass view no: %d", Pass_View_No);
  shape_which_stage = stageNumber;

  run.setHearts(RunState::kFullHearts);
  hearts_ = run.hearts();
  if (panel->First_Label) panel->First_Label->setString(textf("x %d", hearts_));
  run.setLevel(stageNumber);
  if (panel->Level_Label) panel->Level_Label->setString(textf("%d/14", stageNumber));
  return Build_Board(*layout);
}

void Shapes_Play::onTouchOn() {
  sidePanel()->Start_Clock();
  ShapeSeriesLevel::onTouchOn();
}

void Shapes_Play::onWrongCheck() {
  ShapeSeriesLevel::onWrongCheck();
  hearts_ = std::max(0, hearts_ - 1);
  // From three hearts the first two wrong checks leave 2 and 1 and go to the panel; the third
  // leaves 0 and falls through to the loss, without a Heart_Dec.
  if (hearts_ > 0) {
    sidePanel()->Heart_Dec();
    return;
  }
  // Nothing more is played on a lost board: touch, the tick button and the hint poll go off at once.
  log(LogLevel::Info, "Shapes_Play: stage %d lost", stage().number);
  Lose_Level();
}

void Shapes_Play::onRightCheck() {
  sidePanel()->Stop_Clock();
  RunState run;
  // Raised before End_Level, so the run state already names the next level when the level end
  // runs: after stage 4 it goes from 4 to 5.
  run.setLevel(run.level() + 1);
  End_Level();
}
