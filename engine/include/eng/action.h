#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "eng/geometry.h"
#include "eng/ref.h"

namespace eng {

class Node;

// An action changes its target over a duration. The engine advances it with the time elapsed since it
// started; progress is elapsed over duration, clamped to 1, and an action ends exactly on its last value.
class Action : public RefCounted {
 public:
  double duration() const { return duration_; }
  bool isDone() const { return done_; }
  Node* target() const { return target_; }

  virtual void start(Node* target);
  // Elapsed seconds since start; never decreases between two starts.
  virtual void advance(double elapsed);
  // Progress 0..1 (eases may pass values beyond 1 on their way).
  virtual void update(double progress) = 0;
  virtual void stop() {}

  static constexpr double kForever = std::numeric_limits<double>::infinity();

 protected:
  explicit Action(double duration) : duration_(duration < 0 ? 0 : duration) {}
  void setDone(bool d) { done_ = d; }

  // Time comparisons tolerate the rounding of summed durations, also of durations given as float.
  static constexpr double kEpsilon = 1e-6;

 private:
  double duration_;
  Node* target_ = nullptr;
  bool done_ = false;
};

using ActionRef = Ref<Action>;

// Movement, scale, rotation, jumps, opacity.
ActionRef moveTo(double duration, Vec2 target);
ActionRef moveBy(double duration, Vec2 delta);
ActionRef scaleTo(double duration, float scale);
ActionRef scaleTo(double duration, float sx, float sy);
ActionRef scaleBy(double duration, float scale);
ActionRef scaleBy(double duration, float sx, float sy);
ActionRef rotateTo(double duration, float degrees);
ActionRef rotateBy(double duration, float degrees);
ActionRef jumpBy(double duration, Vec2 delta, float height, int jumps);
ActionRef jumpTo(double duration, Vec2 target, float height, int jumps);
ActionRef fadeTo(double duration, uint8_t opacity);

// Instants and time.
ActionRef delay(double duration);
ActionRef show();
ActionRef hide();
ActionRef callFunc(std::function<void()> fn);
ActionRef callFuncWith(std::function<void(Node*, int)> fn, int datum);

// Composition.
ActionRef sequence(std::vector<ActionRef> steps);
ActionRef spawn(std::vector<ActionRef> parts);
ActionRef repeat(ActionRef body, uint64_t times);
ActionRef repeatForever(ActionRef body);

// Eases.
ActionRef easeBackIn(ActionRef inner);
ActionRef easeBackOut(ActionRef inner);
ActionRef easeBounceOut(ActionRef inner);
ActionRef easeSineOut(ActionRef inner);
ActionRef easeOut(ActionRef inner, double rate);

}  // namespace eng
