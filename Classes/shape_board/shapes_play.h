#pragma once

#include "eng/layer.h"
#include "frame/run_state.h"
#include "shape_board/shape_series_level.h"

// The Shape Sums play series: level n is stage n of the fourteen (Pass_View_No holds n - 1), played with
// three hearts against the side panel's clock. A wrong check takes a heart and the third loses the level;
// a right check counts the level, opens the next one and shows the stars.
class Shapes_Play : public ShapeSeriesLevel {
 public:
  // Nothing when the level cannot be built (a stage outside 1..14 among the reasons).
  static eng::Ref<Shapes_Play> create();
  static eng::Ref<eng::Scene> scene();

  int hearts() const { return hearts_; }

 protected:
  Shapes_Play();
  bool init();

  void onTouchOn() override;
  void onWrongCheck() override;
  void onRightCheck() override;

 private:
  int hearts_ = RunState::kFullHearts;
};
