#pragma once

#include "path_sums/path_challenge.h"

// A board of the Zuza Viva time challenge: a run of three boards of distinct bank entries against the side
// panel's count-up clock, which runs on from board to board. Each board's stars come from its own counter
// (from the build); 6.0 s after a solved board the next one follows, and after the third the run's best
// total, the play series' lock and the time-challenge popup. Path_Stage_2_Completed is the run's round.
class Path_Stage_2 : public PathChallengeScreen<Path_Stage_2> {
 public:
  static constexpr int kRounds = 3;

  void Navigate() override;

  int round() const { return round_; }

 protected:
  friend class PathChallengeScreen<Path_Stage_2>;
  Path_Stage_2();
  bool init() override;
  void onRightCheck() override;

 private:
  void End_Run();

  int round_ = 1;
};
