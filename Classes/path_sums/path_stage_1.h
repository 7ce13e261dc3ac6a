#pragma once

#include "path_sums/path_series_level.h"

// A level of the Zuza Viva learning series: the fixed board of level Pass_View_No + 1 (1..6), a learning
// side panel (no clock), the puzzle counter for the star rule, and at a solved board the next lock, the
// best stars and the result popup with the counter's time.
class Path_Stage_1 : public PathSeriesLevel {
 public:
  // Nothing when the screen cannot be built.
  static eng::Ref<Path_Stage_1> create();
  static eng::Ref<eng::Scene> scene();

 protected:
  Path_Stage_1();
  bool init();
  void onRightCheck() override;
};
