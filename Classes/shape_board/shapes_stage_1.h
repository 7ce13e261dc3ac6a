#pragma once

#include "eng/layer.h"
#include "shape_board/shape_series_level.h"

// The Shape Sums learning stage: six views, one per scene and in order, view n being stage n. The view is
// the one after Pass_View_No (after view 6 comes view 1 again). There are no hearts and no visible clock:
// the level clock of the board is written into the clock keys every second, so the result popup shows it.
class Shapes_Stage_1 : public ShapeSeriesLevel {
 public:
  static constexpr int kViews = 6;

  // Nothing when the view cannot be built.
  static eng::Ref<Shapes_Stage_1> create();
  static eng::Ref<eng::Scene> scene();

 protected:
  Shapes_Stage_1();
  bool init();

  void onStopwatchTick() override;
  void onRightCheck() override;
};
