#include "puzzle_sums/subtract_lightning.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/menu_screen.h"
#include "frame/run_results.h"
#include "frame/run_state.h"
#include "frame/stored_numbers.h"
#include "puzzle_sums/puzzle_draw.h"

using namespace eng;

namespace {

const SubtractBoardMode kLightningBoard{5, true, SubtractBoardMode::Drops::Instant, false,
                                        subtract_rules::Version::Plain};

constexpr int kPopupZ = 10000000;

}  // namespace

Ref<Subtract_Lightning> Subtract_Lightning::create() {
  Ref<Subtract_Lightning> screen(new Subtract_Lightning());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Subtract_Lightning::scene() { return Scene::holding(create()); }

bool Subtract_Lightning::init() {
  const int number = subtract_rules::drawLightningPuzzle(Sub_Lightning_View, [] { return director().random().next(); });
  if (!Build_Run(kLightningBoard, number, LeftPanel::Panel_Lightning, Sub_Lightning_LeftPanel)) return false;
  sidePanel()->Set_Run_Owner(this);
  return true;
}

void Subtract_Lightning::onWrongCheck() {
  sidePanel()->Heart_Dec();
  sidePanel()->Wrong_Voice();
  // The last heart: nothing more is played on this board; the panel ends the run 3.0 s later.
  if (RunState().hearts() == 0) Close_Board();
}

void Subtract_Lightning::onRightCheck() {
  Solve_Puzzle();
  RunState run;
  run.setLevel(run.level() + 1);
  sidePanel()->Star_Inc_Action(stars());
  scheduleOnce(&Subtract_Lightning::Navigate, kNextPuzzleDelay);
}

void Subtract_Lightning::Navigate() {
  if (!runOver_) menu_screen::show(create(), kFadeSeconds);
}

void Subtract_Lightning::TouchOff() {
  if (runOver_) return;
  runOver_ = true;
  Close_Board();
  unschedule(&Subtract_Lightning::Navigate);
  log(LogLevel::Debug, "old = %d",
      stored::runBestStars(director().settings(), number(Game::DoruduRedi), number(Mode::Lightning)));
  run_results::endLightningRun(*this, Game::DoruduRedi, kPopupZ);
}
