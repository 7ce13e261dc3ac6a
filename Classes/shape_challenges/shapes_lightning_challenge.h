#pragma once

#include <optional>

#include "frame/lightning_run_owner.h"
#include "shape_challenges/shape_challenge.h"

class LevelCompleted_LightingChallenge;

// The Shape Sums lightning challenge: the fourteen stages in order, and round again, against the side
// panel's one-minute count-down, each board a scene of its own with three hearts. A board's stars come from
// its wrong ticks alone and a solved board leads to the next after as many seconds as it earned. The run
// ends once, through the panel (the clock at 0:00, or 3.0 s after a board's last heart): TouchOff keeps the
// best stars and opens the lightning popup. Pass_View_No is the run's stage counter,
// Shape_Lightining_Which_Level 1 makes the next touch-on start a run, Total_Stars_Shape_Level_4 is the run's
// star total.
class Shapes_Lightning_Challenge
    : public ShapeChallengeLevel<Shapes_Lightning_Challenge, LevelCompleted_LightingChallenge>,
      public LightningRunOwner {
 public:
  // The end of the run: closes the board, keeps the best stars and opens the popup with the run as it
  // ended. A second call does nothing.
  void TouchOff() override;
  // After a solved board: the best run total so far, never lowered (flushed).
  void Check_Total_Stars_Earned();

  int hearts() const { return hearts_; }
  int boardStars() const { return boardStars_; }

 protected:
  friend class ShapeChallengeLevel<Shapes_Lightning_Challenge, LevelCompleted_LightingChallenge>;
  Shapes_Lightning_Challenge();
  bool init() override;

  void onTouchOn() override;
  void onWrongCheck() override;
  void onRightCheck() override;

 private:
  // The run step (the next stage; a fresh minute and star total on stage 1; three hearts) and the layout.
  std::optional<shape_board::BoardLayout> Generate_Random_Pattern();
  // The stars counter shows the run's stars once the previous board's last star has landed.
  void Show_Run_Stars();

  int hearts_ = 3;
  int boardStars_ = 0;
};
