#include "path_sums/path_stage_1.h"

#include "eng/log.h"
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

constexpr int kZuzaViva = 2;
constexpr double kNavigationDelay = 8.0;

}  // namespace

Path_Stage_1::Path_Stage_1()
    : PathBoard(learningStyle()),
      levelEnd_({Game::ZuzaViva, Mode::Learning, &Path_Stage_1_Left_Panel, &cs_path_stage, nullptr,
                 &path_rules::pathStars, LevelEnd::TimeShown::SolvedTime}) {}

Ref<Path_Stage_1> Path_Stage_1::create() {
  Ref<Path_Stage_1> screen(new Path_Stage_1());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Path_Stage_1::scene() { return Scene::holding(create()); }

bool Path_Stage_1::init() {
  which_main_view = kZuzaViva;
  if (!Build_Frame()) return false;
  // No opener leaves a level outside 1..6; should one, the series starts at its first level.
  level_ = Pass_View_No + 1;
  const path_rules::PathPuzzle* puzzle = path_rules::learningPuzzle(level_);
  if (!puzzle) {
    log(LogLevel::Error, "Zuza Viva learning: no level %d, playing level 1", level_);
    level_ = 1;
    puzzle = path_rules::learningPuzzle(level_);
  }
  log(LogLevel::Debug, "Path_Stage_Level_No %d", level_);
  Build_Puzzle(*puzzle);
  if (!levelEnd_.build(*this)) return false;
  setSidePanel(levelEnd_.panel());
  schedule(&PathBoard::Timer_Method, 1.0);
  levelEnd_.panel()->Startup_Voice();
  return true;
}

void Path_Stage_1::Solved() {
  levelEnd_.end({level_, level_, wrongChecks(), counterMinutes(), counterSeconds()});
  if (Pass_View_No == path_rules::kLearningLevels) scheduleOnce(&Path_Stage_1::Navigation, kNavigationDelay);
}

void Path_Stage_1::Navigation() { log(LogLevel::Debug, "Zuza Viva learning series completed"); }

void Path_Stage_1::onBackKey() { levelEnd_.backKey(); }
