#pragma once

#include "eng/layer.h"
#include "path_sums/path_stage_1.h"
#include "shape_board/shape_series_level.h"
#include "shape_board/shapes_play.h"

// What a series level that a screen has just opened plays, read from the level itself.
namespace shape_level_test {

// The stage of its board: the learning view or the play level; 0 when the screen is no such level.
inline int stageShown(const eng::Layer* screen) {
  if (const auto* path = dynamic_cast<const Path_Stage_1*>(screen)) return path->level();
  const auto* level = dynamic_cast<const ShapeSeriesLevel*>(screen);
  return level ? level->stage().number : 0;
}

// The hearts a play level holds; 0 when the screen is no play level (the learning stage has none).
inline int heartsShown(const eng::Layer* screen) {
  const auto* level = dynamic_cast<const Shapes_Play*>(screen);
  return level ? level->hearts() : 0;
}

}  // namespace shape_level_test
