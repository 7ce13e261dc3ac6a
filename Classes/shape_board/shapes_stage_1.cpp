#include "shape_board/shapes_stage_1.h"

#include <optional>

#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"

using namespace eng;

Shapes_Stage_1::Shapes_Stage_1()
    : ShapeSeriesLevel(Mode::Learning, &left_panel_shape_learn, &cs_screen, &Total_Stars_Shape_Level_1) {}

Ref<Shapes_Stage_1> Shapes_Stage_1::create() {
  Ref<Shapes_Stage_1> view(new Shapes_Stage_1());
  return view->init() ? view : nullptr;
}

Ref<Scene> Shapes_Stage_1::scene() { return eng::Scene::holding(create()); }

bool Shapes_Stage_1::init() {
  // After the last view, or from a number no view has, the series starts again.
  Pass_View_No += 1;
  if (Pass_View_No < 1 || Pass_View_No > kViews) Pass_View_No = 1;
  if (Pass_View_No == 1) {
    RunState().setClock(0, 0);
  }
  log(LogLevel::Debug, "Pass view no: %d", Pass_View_No);
  shape_which_stage = Pass_View_No;

  const std::optional<shape_board::BoardLayout> layout = shape_board::boardLayout(Mode::Learning, Pass_View_No);
  return layout && Build_Frame() && Build_Board(*layout);
}

void Shapes_Stage_1::onStopwatchTick() { RunState().setClock(stopwatchMinutes(), stopwatchSeconds()); }

void Shapes_Stage_1::onRightCheck() {
  // Every group's sum shows (a chain's fourth badge stands parked, out of sight).
  for (int k = 1; k <= shape_board::kBadgePairs; ++k) popBadge(sumBadge(k));
  End_Level();
}
