/*
 * Builds a series level from the level number to its puzzle, with the level end made first because
 * it supplies the side panel.
 */
#include "puzzle_sums/subtract_series_level.h"

#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"

bool SubtractSeriesLevel::Build_Level(const SubtractBoardMode& mode, PuzzleOfLevel puzzleOf) {
  which_main_view = number(Game::DoruduRedi);
  level_ = Pass_View_No == 0 ? 1 : Pass_View_No;
  const std::optional<int> puzzle = puzzleOf(level_);
  eng::log(eng::LogLevel::Debug, "Dorudu Redi level %d of series %d", level_, number(levelEnd_.series().mode));
  if (!levelEnd_.build(*this)) return false;
  setSidePanel(levelEnd_.panel());
  // A level without a puzzle still gets a full screen, but its board has nothing to play.
  if (!Build_Board(mode, puzzle ? subtract_rules::findPuzzle(*puzzle) : nullptr)) return false;
  levelEnd_.panel()->Startup_Voice();
  return true;
}

void SubtractSeriesLevel::onBackKey() { levelEnd_.backKey(); }
