#pragma once

#include <cstdint>

#include "eng/director.h"

namespace eng {

// The backend without a window: it steps whole ticks on demand, as fast as the CPU allows.
class HeadlessHost {
 public:
  // Starts a fresh engine; the destructor ends it.
  explicit HeadlessHost(Size frame = Director::kDesignSize);
  ~HeadlessHost();

  void advanceTicks(int64_t ticks);
  // Rounds to whole ticks the way timers do (0.25 s is 15 ticks).
  void advanceSeconds(double seconds) { advanceTicks(ticksFor(seconds)); }

  // Input in design units (origin lower left), delivered at the next tick.
  void touchDown(int id, Vec2 design);
  void touchMove(int id, Vec2 design);
  void touchUp(int id, Vec2 design);
  void touchCancel(int id, Vec2 design);
  void backKey();
};

}  // namespace eng
