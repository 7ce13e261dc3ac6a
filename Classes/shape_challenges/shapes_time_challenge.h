#pragma once

#include <optional>

#include "shape_challenges/shape_challenge.h"

class LevelCompleted_TimeChallenge;

// The Shape Sums time challenge: a run of three levels, each a scene of its own on a stage drawn from the
// first six, against the side panel's count-up clock, which runs on over the three. The level's own
// stopwatch and wrong checks give its stars; after the third level the run's best total is kept, the play
// series opens and the time-challenge popup shows the run. Shape_Time_Which_Level is the level to build,
// Total_Stars_Shape_Level_2 the run's stars so far.
class Shapes_Time_Challenge : public ShapeChallengeLevel<Shapes_Time_Challenge, LevelCompleted_TimeChallenge> {
 public:
  // 4.0 s after the third right check: the best run total, never lowered (flushed).
  void Check_Total_Stars_Earned();
  // 0.5 s later: the run is over, the play series opens and the popup shows the run's time and stars.
  void Replace_To_Level_Screen();

  int level() const { return level_; }
  int levelStars() const { return levelStars_; }

 protected:
  friend class ShapeChallengeLevel<Shapes_Time_Challenge, LevelCompleted_TimeChallenge>;
  Shapes_Time_Challenge();
  bool init() override;

  void onTouchOn() override;
  void onWrongCheck() override;
  void onRightCheck() override;

 private:
  // Draws the level's stage and gives its layout; level 1 also stops the clock and touch.
  std::optional<shape_board::BoardLayout> Generate_Random_Pattern();

  int level_ = 1;
  int levelStars_ = 0;
};
