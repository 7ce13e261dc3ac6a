#pragma once

#include "puzzle_sums/subtract_run.h"

// One puzzle of the Dorudu Redi time challenge: three puzzles drawn without repeats (the harder versions
// of 12 and 20), played against the side panel's count-up clock, which runs on from puzzle to puzzle. Each
// puzzle's stars come from its own counter; after the third the best total, the play series' lock and the
// time-challenge popup follow.
class Subtract_TimeChallenge : public SubtractRun {
 public:
  static constexpr int kPuzzles = 3;

  static eng::Ref<Subtract_TimeChallenge> create();
  static eng::Ref<eng::Scene> scene();

 protected:
  Subtract_TimeChallenge();
  bool init();

  void Navigate();
  void onWrongCheck() override;
  void onRightCheck() override;

 private:
  void End_Run(int stars);
};
