#pragma once

#include <cstdint>
#include <optional>

#include "shape_board/design_point.h"

namespace shape_rules {

enum class SwipeDirection { Right, Left, Down, Up };

// The thresholds of the recogniser; a screen may pass its own.
struct GestureSettings {
  float swipeMinPerMille = 30;    // a swipe moves more than this share of the window side along its axis
  std::int64_t swipeMaxMs = 500;  // and ends less than this long after it began
  std::int64_t longTapMinMs = 2000;
  std::int64_t tapWaitMs = 250;  // from the end of a first tap until the taps are counted out
};

struct Gesture {
  enum class Kind { Swipe, Tap, DoubleTap, LongTap };
  Kind kind;
  DesignPoint point;  // where the (latest) touch ended
  // Swipes only: the direction, the distance along the swipe's axis and the speed in units per ms.
  SwipeDirection direction = SwipeDirection::Right;
  float distance = 0;
  float speed = 0;
};

// Turns one touch at a time into swipes, taps, double taps and long taps. Times are milliseconds of a
// monotonic clock, points are in the receiving layer's space, the window size is in the same units.
// Swipes and long taps are decided when the touch ends; taps are counted out by advance() once the tap
// wait has passed, so the screen calls advance() every frame, after the frame's touches.
class GestureRecognizer {
 public:
  GestureRecognizer(float windowWidth, float windowHeight, GestureSettings settings = {});

  void touchBegan(std::int64_t ms, DesignPoint point);
  void touchMoved();
  // A swipe or a long tap, at once; a tap is counted and reported by advance(). An end without a begin
  // is no gesture.
  std::optional<Gesture> touchEnded(std::int64_t ms, DesignPoint point);
  // Ends a tap wait that is due: one tap of a touch that never moved, or a double tap; three or more taps
  // are nothing.
  std::optional<Gesture> advance(std::int64_t ms);

  std::optional<std::int64_t> tapWaitEndsAt() const { return tapWaitEndsAt_; }
  std::optional<SwipeDirection> lastSwipe() const { return lastSwipe_; }

 private:
  // A swipe along one axis: delta is begin minus end on it, across the same on the other axis, side the
  // window's extent along it.
  std::optional<Gesture> swipe(float delta, float across, float side, std::int64_t elapsed, DesignPoint end,
                               SwipeDirection endGreater, SwipeDirection endLess) const;

  float windowWidth_;
  float windowHeight_;
  GestureSettings settings_;
  bool touching_ = false;
  bool moved_ = false;
  std::int64_t beganAt_ = 0;
  DesignPoint begin_;
  DesignPoint end_;
  int taps_ = 0;
  std::optional<std::int64_t> tapWaitEndsAt_;
  std::optional<SwipeDirection> lastSwipe_;
};

}  // namespace shape_rules
