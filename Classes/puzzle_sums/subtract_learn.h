#pragma once

#include "puzzle_sums/subtract_series_level.h"

// The Dorudu Redi learning series: six levels, level n showing puzzle n, with the learning side panel (help
// and hint, no clock, no hearts), the board's own puzzle counter for the stars and the time shown, and the
// level result popup (code 9) at the end.
class Subtract_Learn : public SubtractSeriesLevel {
 public:
  // Nothing when the screen cannot be built.
  static eng::Ref<Subtract_Learn> create();
  static eng::Ref<eng::Scene> scene();

 protected:
  Subtract_Learn();

  // Warns and offers one hint.
  void onWrongCheck() override;
  // Hops and ends the level: stars, best stars, the next lock, the popup.
  void onRightCheck() override;
};
