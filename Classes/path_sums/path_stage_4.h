#pragma once

#include "frame/lightning_run_owner.h"
#include "path_sums/path_challenge.h"

// A board of the Zuza Viva lightning challenge: a bank entry the run's history has not shown yet, against
// the side panel's one-minute count-down and three hearts. The board's stars come from its counter, which
// runs from the clock start; 5.0 s after a solve the next board follows. Every wrong check costs a heart
// and opens the hint at once; the last heart closes the board at once. The run ends once, through the
// panel (the clock at 0:00, or 3.0 s after the last heart): TouchOff keeps the best stars and opens the
// lightning popup.
class Path_Stage_4 : public PathChallengeScreen<Path_Stage_4>, public LightningRunOwner {
 public:
  void Navigate() override;
  void TouchOff() override;

 protected:
  friend class PathChallengeScreen<Path_Stage_4>;
  Path_Stage_4();
  bool init() override;
  void onWrongCheck() override;
};
