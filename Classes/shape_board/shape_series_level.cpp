/*
 * Ties a board of a level series to the frame's level end: the constructor binds the series'
 * variables and the star rule, Build_Frame hands the side panel to the board once the frame is
 * built, and the two endings pass on the stage number and the stopwatch time.
 */
#include "shape_board/shape_series_level.h"

#include "shape_board/star_rule.h"

ShapeSeriesLevel::ShapeSeriesLevel(Mode mode, LeftPanel** panel, CompleteScreen** popup, int* stars)
    : levelEnd_({Game::ShapeSums, mode, panel, popup, stars, &shape_rules::starsFor}) {}

bool ShapeSeriesLevel::Build_Frame() {
  if (!levelEnd_.build(*this)) return false;
  setSidePanel(levelEnd_.panel());
  return true;
}

void ShapeSeriesLevel::End_Level() {
  levelEnd_.end({stage().number, stage().number, wrongChecks(), stopwatchMinutes(), stopwatchSeconds()});
}

void ShapeSeriesLevel::Lose_Level() { loseLevel(levelEnd_, {stage().number, stopwatchMinutes(), stopwatchSeconds()}); }
