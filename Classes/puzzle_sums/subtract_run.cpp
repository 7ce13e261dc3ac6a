/*
 * Builds a run's puzzle screen and winds it up once solved. The frame comes first because it makes
 * the panel that the board and the clock step use.
 */
#include "puzzle_sums/subtract_run.h"

#include "eng/log.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "puzzle_sums/star_rule.h"

bool SubtractRun::Build_Run(const SubtractBoardMode& mode, int number) {
  which_main_view = ::number(Game::DoruduRedi);
  puzzleNumber_ = number;
  eng::log(eng::LogLevel::Debug, "Current View = %d", puzzleNumber_);
  if (!runFrame_.build(*this)) return false;
  LeftPanel* panel = runFrame_.panel();
  setSidePanel(panel);
  if (!Build_Board(mode, subtract_rules::findPuzzle(puzzleNumber_, mode.version))) return false;
  scheduleOnce(&SubtractRun::Timer_Method, kPlayStarts);
  panel->Startup_Voice();
  return true;
}

void SubtractRun::Timer_Method() { startPanelClock(*this, *sidePanel(), ClockStart::RunOn); }

void SubtractRun::Solve_Puzzle() {
  // Cancels a clock start still pending, which would otherwise set the panel's clock going again
  // after Stop_Clock.
  unschedule(&SubtractRun::Timer_Method);
  sidePanel()->Stop_Clock();
  sidePanel()->Appreciation_Voice();
  Celebrate();
  stars_ = subtract_rules::starsFor(wrongChecks(), stopwatchMinutes(), stopwatchSeconds());
}
