#pragma once

#include "frame/level_end.h"
#include "puzzle_sums/subtract_board.h"

// The Dorudu Redi learning series: six levels, level n (Pass_View_No, 0 read as 1) showing puzzle n, with
// the learning side panel (help and hint, no clock, no hearts), the board's own puzzle counter for the
// stars and the time shown, and the level result popup (code 9) at the end.
class Subtract_Learn : public SubtractBoard {
 public:
  // Nothing when the screen cannot be built.
  static eng::Ref<Subtract_Learn> create();
  static eng::Ref<eng::Scene> scene();

  int level() const { return level_; }
  const LevelEnd& levelEnd() const { return levelEnd_; }

  void onBackKey() override;

 protected:
  Subtract_Learn();
  bool init();

  // Counts the check, warns, and offers one hint.
  void Wrong_Check() override;
  // Closes the board, hops, and ends the level: stars, best stars, the next lock, the popup.
  void Right_Check() override;

 private:
  LevelEnd levelEnd_;
  int level_ = 0;
};
