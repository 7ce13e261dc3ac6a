/*
 * Runs one board of a short series of timed puzzles. create() draws a puzzle number from the
 * director's random source and builds the board with it. A wrong check speaks and turns the hint
 * on; a right one solves the puzzle, then either ends the run or shows a newly created board after
 * a delay. As the boards are separate objects, the progress between them is kept in RunState.
 */
#include "puzzle_sums/subtract_time_challenge.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "puzzle_sums/puzzle_draw.h"

using namespace eng;

namespace {

const SubtractBoardMode kTimeChallengeBoard{5, true, SubtractBoardMode::Drops::Instant, false,
                                            subtract_rules::Version::Harder};

}  // namespace

Subtract_TimeChallenge::Subtract_TimeChallenge()
    : SubtractRun({Game::DoruduRedi, Mode::TimeChallenge, &Sub_TimeChallenge_LeftPanel}) {}

Ref<Subtract_TimeChallenge> Subtract_TimeChallenge::create() {
  Ref<Subtract_TimeChallenge> screen(new Subtract_TimeChallenge());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Subtract_TimeChallenge::scene() { return Scene::holding(create()); }

bool Subtract_TimeChallenge::init() {
  const int number =
      subtract_rules::drawTimeChallengePuzzle(Sub_TimeChallenge_View, [] { return director().random().next(); });
  return Build_Run(kTimeChallengeBoard, number);
}

void Subtract_TimeChallenge::onWrongCheck() {
  startHintPoll();
  sidePanel()->Wrong_Voice();
  sidePanel()->Hint_On();
}

void Subtract_TimeChallenge::onRightCheck() {
  Solve_Puzzle();
  // The panel's pause and hint take no more taps on a solved puzzle.
  sidePanel()->setTouchEnabled(false);
  const int level = RunState().level();
  log(LogLevel::Debug, "Level = %d", level);
  // With kPuzzles at 3, a right check at level 2 leads to another board and one at level 3 ends
  // the run.
  if (level >= kPuzzles) {
    End_Run(stars());
  } else {
    sidePanel()->Star_Inc_Action(stars());
    runFrame().nextStepAfter(kNextPuzzleDelay, [this] { Navigate(); });
  }
}

void Subtract_TimeChallenge::End_Run(int stars) {
  // The first two puzzles' stars have landed; this one's land after the total is taken.
  runFrame().endTimeChallengeOnKeys(stars, kPuzzles);
}

void Subtract_TimeChallenge::Navigate() {
  RunState run;
  // The level goes up before create(), because the next board reads it from RunState in its own
  // onRightCheck().
  run.setLevel(run.level() + 1);
  RunFrame::showNextBoard(create());
}
