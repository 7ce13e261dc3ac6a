/*
 * Runs a learning level by handing the series data and the animated board mode to the base class
 * and answering the two outcomes of a check. A wrong check leads to a hint, a right one to the
 * hops and the level's end.
 */
#include "puzzle_sums/subtract_learn.h"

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

Subtract_Learn::Subtract_Learn() : SubtractSeriesLevel(kLearningSeries) {}

Ref<Subtract_Learn> Subtract_Learn::create() {
  Ref<Subtract_Learn> screen(new Subtract_Learn());
  // A failed build returns null, and the local Ref lets go of the half-built screen.
  return screen->Build_Level(kLearningBoard, &subtract_rules::learningPuzzle) ? screen : nullptr;
}

Ref<Scene> Subtract_Learn::scene() { return Scene::holding(create()); }

void Subtract_Learn::onWrongCheck() {
  ending().wrongVoice();
  sidePanel()->Hint_On();
  // The poll picks up the request made through the hint button just switched on.
  startHintPoll();
}

void Subtract_Learn::onRightCheck() {
  Celebrate();
  // Solving level 3 passes 3 and 4, with the time from the board's own stopwatch.
  ending().end({level(), level() + 1, wrongChecks(), stopwatchMinutes(), stopwatchSeconds()});
}
