/*
 * Runs a play level, adding hearts and a panel clock to the shared series level. Build_Level comes
 * first because the clock and the voice both need the side panel it sets.
 */
#include "path_sums/path_stage_3.h"

#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_frame.h"
#include "frame/run_state.h"
#include "path_sums/path_stars.h"
#include "path_sums/puzzle_bank.h"

using namespace eng;

namespace {

path_board::ModeStyle playStyle() {
  path_board::ModeStyle style;
  style.slideAside = true;
  style.starRule = &path_rules::playStars;
  style.tray = &array_point_3;
  return style;
}

constexpr double kClockStarts = 3.0;

}  // namespace

Path_Stage_3::Path_Stage_3()
    : PathSeriesLevel(playStyle(), {Game::ZuzaViva, Mode::Play, &Path_Stage_3_Left_Panel, &cs_path_stage3, nullptr,
                                    &path_rules::playStars, LevelEnd::TimeShown::SolvedTime}) {}

Ref<Path_Stage_3> Path_Stage_3::create() {
  Ref<Path_Stage_3> screen(new Path_Stage_3());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Path_Stage_3::scene() { return Scene::holding(create()); }

bool Path_Stage_3::init() {
  if (!Build_Level(&path_rules::playLevel, path_rules::kPlayLevels)) return false;
  scheduleOnce(&Path_Stage_3::Timer_Start, kClockStarts);
  sidePanel()->Startup_Voice();
  return true;
}

void Path_Stage_3::Timer_Start() { startPanelClock(*this, *sidePanel(), ClockStart::FromZero); }

// With two hearts left a wrong check goes to Heart_Dec; with one it goes to loseLevel, and the
// return keeps Heart_Dec from running on a lost level.
void Path_Stage_3::onWrongCheck() {
  // One heart or fewer left: this check takes the last one.
  if (RunState().hearts() <= 1) {
    loseLevel(ending(), {level(), stopwatchMinutes(), stopwatchSeconds()});
    return;
  }
  sidePanel()->Heart_Dec();
}

// The panel clock stops first, and the run's level counter is raised before End_Level brings up
// the ending.
void Path_Stage_3::onRightCheck() {
  LeftPanel* panel = sidePanel();
  panel->Stop_Clock();
  panel->Appreciation_Voice();
  RunState run;
  run.setLevel(run.level() + 1);
  End_Level();
}
