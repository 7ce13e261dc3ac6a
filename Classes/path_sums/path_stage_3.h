#pragma once

#include "path_sums/path_series_level.h"

// A level of the Zuza Viva play series: the fixed board of play level Pass_View_No + 1 (1..14) with hearts
// and the side panel's count-up clock, which starts from 0:00 at 3.0 s. The puzzle counter runs from the
// build, 3 s ahead of the clock, and gives the stars and the time shown. Every wrong check costs a heart;
// the check that finds the last one loses the level at once.
class Path_Stage_3 : public PathSeriesLevel {
 public:
  static eng::Ref<Path_Stage_3> create();
  static eng::Ref<eng::Scene> scene();

  // 3.0 s after the build: the panel clock from 0:00.
  void Timer_Start();

 protected:
  Path_Stage_3();
  bool init();
  void onWrongCheck() override;
  void onRightCheck() override;
};
