#pragma once

#include "puzzle_sums/subtract_series_level.h"

// The Dorudu Redi play series: fourteen levels, level n showing puzzle n + 6, with hearts and the side
// panel's count-up clock, which starts from 0:00 at 7.0 s and gives the stars and the time shown. Every
// wrong check costs a heart; the check that finds the last one loses the level.
class Subtract_Play : public SubtractSeriesLevel {
 public:
  static eng::Ref<Subtract_Play> create();
  static eng::Ref<eng::Scene> scene();

 protected:
  Subtract_Play();
  bool init();

  void Timer_Method();
  void onWrongCheck() override;
  void onRightCheck() override;
};
