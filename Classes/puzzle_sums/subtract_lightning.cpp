/*
 * Plays one lightning puzzle and leads on to the next. A drawn number becomes a board, a right
 * check raises the run's level and schedules a new screen, and a wrong one costs a heart. The
 * delayed step and the panel's call can both come late, so each first asks whether the run is
 * over.
 */
#include "puzzle_sums/subtract_lightning.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "frame/stored_numbers.h"
#include "puzzle_sums/puzzle_draw.h"

using namespace eng;

namespace {

const SubtractBoardMode kLightningBoard{5, true, SubtractBoardMode::Drops::Instant, false,
                                        subtract_rules::Version::Plain};

}  // namespace

Subtract_Lightning::Subtract_Lightning() : SubtractRun({Game::DoruduRedi, Mode::Lightning, &Sub_Lightning_LeftPanel}) {}

Ref<Subtract_Lightning> Subtract_Lightning::create() {
  Ref<Subtract_Lightning> screen(new Subtract_Lightning());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Subtract_Lightning::scene() { return Scene::holding(create()); }

bool Subtract_Lightning::init() {
  const int number = subtract_rules::drawLightningPuzzle(Sub_Lightning_View, [] { return director().random().next(); });
  if (!Build_Run(kLightningBoard, number)) return false;
  // The panel exists only once Build_Run has succeeded.
  sidePanel()->Set_Run_Owner(this);
  return true;
}

void Subtract_Lightning::onWrongCheck() {
  // Comes before the test below, which must see the new count: one heart left becomes 0 and closes
  // the board.
  sidePanel()->Heart_Dec();
  sidePanel()->Wrong_Voice();
  // The last heart: nothing more is played on this board; the panel ends the run 3.0 s later.
  if (RunState().hearts() == 0) Close_Board();
}

void Subtract_Lightning::onRightCheck() {
  // Sets the stars that Star_Inc_Action reads below; before it, stars() is still 0.
  Solve_Puzzle();
  RunState run;
  run.setLevel(run.level() + 1);
  sidePanel()->Star_Inc_Action(stars());
  runFrame().nextStepAfter(kNextPuzzleDelay, [this] { Navigate(); });
}

void Subtract_Lightning::Navigate() {
  // The run may have ended during the 5 s wait, and then no new board may replace its end.
  if (!runFrame().isOver()) RunFrame::showNextBoard(create());
}

void Subtract_Lightning::TouchOff() {
  if (runFrame().isOver()) return;
  log(LogLevel::Debug, "old = %d",
      stored::runBestStars(director().settings(), number(Game::DoruduRedi), number(Mode::Lightning)));
  runFrame().endLightningRun(*this);
}
