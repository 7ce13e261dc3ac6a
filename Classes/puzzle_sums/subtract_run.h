#pragma once

#include "frame/run_frame.h"
#include "puzzle_sums/subtract_board.h"

// One puzzle of a Dorudu Redi run (the time challenge or the lightning run): a drawn puzzle on the board and
// the frame of the run (its side panel, whose clock the puzzle resumes at 7.0 s, and the back key that
// leaves the run for the mode menu). Each puzzle of a run is a screen of its own.
class SubtractRun : public SubtractBoard {
 public:
  static constexpr double kNextPuzzleDelay = 5.0;

  int puzzleNumber() const { return puzzleNumber_; }
  // The stars of this puzzle, once it is solved.
  int stars() const { return stars_; }
  bool isRunOver() const { return runFrame_.isOver(); }

  void onBackKey() override { runFrame_.backKey(); }

 protected:
  explicit SubtractRun(const RunFrame::Run& run) : runFrame_(run) {}

  // Builds the screen on puzzle `number` with the run's side panel; false when a node cannot be made.
  bool Build_Run(const SubtractBoardMode& mode, int number);

  // Resumes the run's clock as play starts.
  void Timer_Method();
  // A solved puzzle (the board closed): the clock stopped, the praise, the hops, and the stars from its own
  // counter.
  void Solve_Puzzle();

  RunFrame& runFrame() { return runFrame_; }

 private:
  RunFrame runFrame_;
  int puzzleNumber_ = 0;
  int stars_ = 0;
};
