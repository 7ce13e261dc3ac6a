/*
 * Sets up the learning series on top of PathSeriesLevel: its style, its puzzles and its level-end
 * data. A right check goes straight to End_Level, with no clock to stop.
 */
#include "path_sums/path_stage_1.h"

#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "path_sums/learning_puzzles.h"
#include "path_sums/path_stars.h"

using namespace eng;

namespace {

path_board::ModeStyle learningStyle() {
  path_board::ModeStyle style;
  style.sumBoxScale = 1.3f;
  style.sumBox2Y = 458;
  style.pickAtFinger = false;
  style.slideAside = true;
  style.hintRules = path_rules::HintRules::Learning;
  style.starRule = &path_rules::pathStars;
  style.tray = &array_point;
  return style;
}

}  // namespace

// learningStyle() names pathStars as well, so a new star rule has to be set in both places.
Path_Stage_1::Path_Stage_1()
    : PathSeriesLevel(learningStyle(), {Game::ZuzaViva, Mode::Learning, &Path_Stage_1_Left_Panel, &cs_path_stage,
                                        nullptr, &path_rules::pathStars, LevelEnd::TimeShown::SolvedTime}) {}

Ref<Path_Stage_1> Path_Stage_1::create() {
  Ref<Path_Stage_1> screen(new Path_Stage_1());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Path_Stage_1::scene() { return Scene::holding(create()); }

bool Path_Stage_1::init() {
  // Build_Level sets the side panel, so the voice can only follow a successful build.
  if (!Build_Level(&path_rules::learningPuzzle, path_rules::kLearningLevels)) return false;
  sidePanel()->Startup_Voice();
  return true;
}

void Path_Stage_1::onRightCheck() { End_Level(); }
