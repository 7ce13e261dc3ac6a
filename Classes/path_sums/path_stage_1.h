#pragma once

#include "eng/layer.h"
#include "frame/level_end.h"
#include "path_sums/path_board.h"

class CompleteScreen;

// A level of the Zuza Viva learning series: the fixed board of level Pass_View_No + 1 (1..6), a learning
// side panel (no clock), the puzzle counter for the star rule, and at a solved board the next lock, the
// best stars and the result popup with the counter's time.
class Path_Stage_1 : public PathBoard {
 public:
  // Nothing when the screen cannot be built.
  static eng::Ref<Path_Stage_1> create();
  static eng::Ref<eng::Scene> scene();

  // Stops every sound and opens the mode menu at once.
  void onBackKey() override;
  // After the last level is solved: only a debug log.
  void Navigation();

  int level() const { return level_; }
  CompleteScreen* resultPopup() const { return levelEnd_.popup(); }

 protected:
  Path_Stage_1();
  bool init();
  void Solved() override;

 private:
  LevelEnd levelEnd_;
  int level_ = 1;
};
