/*
 * Sorts finished touches into gestures by distance, direction and time. touchEnded() tries a swipe
 * along x, then along y, then a long tap, and returns these at once. Anything else raises a tap
 * count, which advance() turns into a single or double tap once the wait is over. Both share the
 * count and the deadline, so taps stay unreported unless advance() keeps being called.
 */
#include "shape_board/gesture_recognizer.h"

#include <algorithm>
#include <cmath>

namespace shape_rules {

GestureRecognizer::GestureRecognizer(float windowWidth, float windowHeight, GestureSettings settings)
    : windowWidth_(windowWidth), windowHeight_(windowHeight), settings_(settings) {}

void GestureRecognizer::touchBegan(std::int64_t ms, DesignPoint point) {
  touching_ = true;
  moved_ = false;
  beganAt_ = ms;
  begin_ = point;
}

void GestureRecognizer::touchMoved() {
  if (touching_) moved_ = true;
}

std::optional<Gesture> GestureRecognizer::swipe(float delta, float across, float side, std::int64_t elapsed,
                                                DesignPoint end, SwipeDirection endGreater,
                                                SwipeDirection endLess) const {
  const float distance = std::fabs(delta);
  // distance / side x 1000 > minimum, multiplied out so that a zero-sized window never divides.
  const bool farEnough = side > 0 && distance * 1000 > settings_.swipeMinPerMille * side;
  // The bounds are strict: with the default settings and a side of 1000, a move of 30 is too short
  // and 500 ms too long. An exact diagonal fails on both axes.
  if (!(distance > std::fabs(across)) || !farEnough || elapsed >= settings_.swipeMaxMs) return std::nullopt;
  Gesture gesture{Gesture::Kind::Swipe, end};
  // Delta is begin minus end, so x going from 100 to 300 gives -200 and the direction for a
  // greater end, Right.
  gesture.direction = delta < 0 ? endGreater : endLess;
  gesture.distance = distance;
  // A swipe that begins and ends within one millisecond counts as taking one.
  gesture.speed = static_cast<float>(double{distance} / static_cast<double>(std::max<std::int64_t>(elapsed, 1)));
  return gesture;
}

std::optional<Gesture> GestureRecognizer::touchEnded(std::int64_t ms, DesignPoint point) {
  if (!touching_) return std::nullopt;
  touching_ = false;
  end_ = point;
  const std::int64_t elapsed = ms - beganAt_;
  const float dx = begin_.x - point.x;
  const float dy = begin_.y - point.y;
  std::optional<Gesture> gesture =
      swipe(dx, dy, windowWidth_, elapsed, point, SwipeDirection::Right, SwipeDirection::Left);
  if (!gesture) gesture = swipe(dy, dx, windowHeight_, elapsed, point, SwipeDirection::Up, SwipeDirection::Down);
  if (gesture) {
    lastSwipe_ = gesture->direction;
    return gesture;
  }
  if (elapsed >= settings_.longTapMinMs) return Gesture{Gesture::Kind::LongTap, point};
  // Only the first tap sets the deadline: ending at 1000 ms it is due at 1250, and a second tap
  // does not extend it.
  if (taps_ == 0) tapWaitEndsAt_ = ms + settings_.tapWaitMs;
  ++taps_;
  return std::nullopt;
}

std::optional<Gesture> GestureRecognizer::advance(std::int64_t ms) {
  if (!tapWaitEndsAt_ || ms < *tapWaitEndsAt_) return std::nullopt;
  const int taps = taps_;
  taps_ = 0;
  tapWaitEndsAt_.reset();
  if (taps == 1 && !moved_) return Gesture{Gesture::Kind::Tap, end_};
  if (taps == 2) return Gesture{Gesture::Kind::DoubleTap, end_};
  return std::nullopt;
}

}  // namespace shape_rules
