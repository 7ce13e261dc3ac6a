#pragma once

#include "puzzle_sums/subtract_board.h"

// One puzzle of a Dorudu Redi run (the time challenge or the lightning run): a drawn puzzle on the board,
// the run's side panel, whose clock the puzzle resumes at 7.0 s, and the back key that leaves the run for
// the mode menu. Each puzzle of a run is a screen of its own.
class SubtractRun : public SubtractBoard {
 public:
  static constexpr double kNextPuzzleDelay = 5.0;
  static constexpr double kFadeSeconds = 1.0;

  int puzzleNumber() const { return puzzleNumber_; }
  // The stars of this puzzle, once it is solved.
  int stars() const { return stars_; }

  void onBackKey() override;

 protected:
  // Builds the screen on puzzle `number` with a side panel of the mode's type kept in `global`; false when
  // a node cannot be made.
  bool Build_Run(const SubtractBoardMode& mode, int number, int panelType, LeftPanel*& global);

  // Resumes the run's clock as play starts.
  void Timer_Method();
  // A solved puzzle (the board closed): the clock stopped, the praise, the hops, and the stars from its own
  // counter.
  void Solve_Puzzle();

 private:
  int puzzleNumber_ = 0;
  int stars_ = 0;
};
