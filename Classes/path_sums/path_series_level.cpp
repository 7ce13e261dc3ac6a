/*
 * Builds one level of a series and closes it when solved. Build_Level turns Pass_View_No into a
 * level, lays out its puzzle and only then adds the level-end frame and starts the counter that
 * End_Level reads.
 */
#include "path_sums/path_series_level.h"

#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"

using namespace eng;

namespace {

constexpr double kNavigationDelay = 8.0;

}  // namespace

bool PathSeriesLevel::Build_Level(PuzzleOfLevel puzzleOf, int levels) {
  which_main_view = number(Game::ZuzaViva);
  levels_ = levels;
  if (!Build_Frame()) return false;
  // No opener leaves a level outside the series; should one, the series starts at its first level.
  level_ = Pass_View_No + 1;
  const path_rules::PathPuzzle* puzzle = puzzleOf(level_);
  if (!puzzle) {
    log(LogLevel::Error, "Zuza Viva series %d: no level %d, playing level 1", number(levelEnd_.series().mode), level_);
    level_ = 1;
    // The fallback is dereferenced without another test, so every series must supply a level 1.
    puzzle = puzzleOf(level_);
  }
  log(LogLevel::Debug, "Path_Stage_Level_No %d", level_);
  Build_Puzzle(*puzzle);
  if (!levelEnd_.build(*this)) return false;
  setSidePanel(levelEnd_.panel());
  startStopwatch();
  return true;
}

void PathSeriesLevel::End_Level() {
  levelEnd_.end({level_, level_, wrongChecks(), stopwatchMinutes(), stopwatchSeconds()});
  // On level 6 of 6 Pass_View_No was 5 at the build, so this holds only if it has since risen to
  // 6.
  if (Pass_View_No == levels_) scheduleOnce(&PathSeriesLevel::Navigation, kNavigationDelay);
}

void PathSeriesLevel::Navigation() {
  log(LogLevel::Debug, "Zuza Viva %s series completed",
      levelEnd_.series().mode == Mode::Learning ? "learning" : "play");
}

void PathSeriesLevel::onBackKey() { levelEnd_.backKey(); }
