#pragma once

#include "frame/lightning_run_owner.h"
#include "puzzle_sums/subtract_board.h"

// One puzzle of the Dorudu Redi lightning run: a puzzle not shown since the history was last emptied,
// against the side panel's one-minute count-down and three hearts for the whole run. A right check stops
// the count-down and flies the puzzle's stars in; 5 s later the next puzzle fades in. A wrong check costs a
// heart, and the last heart closes the board at once. The panel ends the run, once, through TouchOff.
class Subtract_Lightning : public SubtractBoard, public LightningRunOwner {
 public:
  static eng::Ref<Subtract_Lightning> create();
  static eng::Ref<eng::Scene> scene();

  int puzzleNumber() const { return puzzleNumber_; }
  int stars() const { return stars_; }
  bool isRunOver() const { return runOver_; }

  // The end of the run: the best stars kept and the lightning popup over the board.
  void TouchOff() override;
  void onBackKey() override;

 protected:
  Subtract_Lightning() = default;
  bool init();

  void Timer_Method();
  void Navigate();
  void Wrong_Check() override;
  void Right_Check() override;

 private:
  int puzzleNumber_ = 0;
  int stars_ = 0;
  bool runOver_ = false;
};
