#include "puzzle_sums/subtract_learn.h"

#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "puzzle_sums/star_rule.h"

using namespace eng;

namespace {

const LevelEnd::Series kLearningSeries{Game::DoruduRedi,
                                       Mode::Learning,
                                       &Sub_Learn_LeftPanel,
                                       &CS,
                                       nullptr,
                                       &subtract_rules::starsFor,
                                       LevelEnd::TimeShown::SolvedTime};

const SubtractBoardMode kLearningBoard{5, true, SubtractBoardMode::Drops::Animated, true,
                                       subtract_rules::Version::Plain};

}  // namespace

Subtract_Learn::Subtract_Learn() : levelEnd_(kLearningSeries) {}

Ref<Subtract_Learn> Subtract_Learn::create() {
  Ref<Subtract_Learn> screen(new Subtract_Learn());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Subtract_Learn::scene() { return Scene::holding(create()); }

bool Subtract_Learn::init() {
  which_main_view = number(Game::DoruduRedi);
  level_ = Pass_View_No == 0 ? 1 : Pass_View_No;
  const std::optional<int> puzzle = subtract_rules::learningPuzzle(level_);
  log(LogLevel::Debug, "Dorudu Redi learning level %d", level_);
  if (!levelEnd_.build(*this)) return false;
  setSidePanel(levelEnd_.panel());
  if (!Build_Board(kLearningBoard, puzzle ? subtract_rules::findPuzzle(*puzzle) : nullptr)) return false;
  levelEnd_.panel()->Startup_Voice();
  return true;
}

void Subtract_Learn::Wrong_Check() {
  countWrongCheck();
  levelEnd_.wrongVoice();
  sidePanel()->Hint_On();
  Start_Hint_Poll();
}

void Subtract_Learn::Right_Check() {
  Close_Board();
  Celebrate();
  levelEnd_.end({level_, level_ + 1, wrongChecks(), counterMinutes(), counterSeconds()});
}

void Subtract_Learn::onBackKey() { levelEnd_.backKey(); }
