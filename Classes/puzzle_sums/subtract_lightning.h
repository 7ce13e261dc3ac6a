#pragma once

#include "frame/lightning_run_owner.h"
#include "puzzle_sums/subtract_run.h"

// One puzzle of the Dorudu Redi lightning run: a puzzle not shown since the history was last emptied,
// against the side panel's one-minute count-down and three hearts for the whole run. A right check stops
// the count-down and flies the puzzle's stars in; 5 s later the next puzzle fades in. A wrong check costs a
// heart, and the last heart closes the board at once. The panel ends the run, once, through TouchOff.
class Subtract_Lightning : public SubtractRun, public LightningRunOwner {
 public:
  static eng::Ref<Subtract_Lightning> create();
  static eng::Ref<eng::Scene> scene();

  // The end of the run: the best stars kept and the lightning popup over the board.
  void TouchOff() override;

 protected:
  Subtract_Lightning();
  bool init();

  void Navigate();
  void onWrongCheck() override;
  void onRightCheck() override;
};
