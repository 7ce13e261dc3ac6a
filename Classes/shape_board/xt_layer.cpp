/*
 * Feeds the first touch of a set, with the game time, to a gesture recognizer and passes what it
 * finds to the scene's hooks. A gesture decided at touch end is reported at once; a tap may have
 * to wait for a second one, and then tapHandler, scheduled for the end of that wait, asks the
 * recognizer again. Began, moved and ended ignore an empty set and finish with the point hook,
 * then the set hook.
 */
#include "shape_board/xt_layer.h"

#include "eng/director.h"

using shape_rules::Gesture;

namespace {

shape_rules::DesignPoint designPoint(eng::Vec2 p) { return {p.x, p.y}; }
eng::Vec2 vec(shape_rules::DesignPoint p) { return {p.x, p.y}; }

XTLayer::XTTouchDirection directionOf(shape_rules::SwipeDirection direction) {
  switch (direction) {
    case shape_rules::SwipeDirection::Right: return XTLayer::XTTouchDirectionRight;
    case shape_rules::SwipeDirection::Left: return XTLayer::XTTouchDirectionLeft;
    case shape_rules::SwipeDirection::Down: return XTLayer::XTTouchDirectionDown;
    case shape_rules::SwipeDirection::Up: return XTLayer::XTTouchDirectionUp;
  }
  // Reached only by a value outside the four directions, which then reads as Right.
  return XTLayer::XTTouchDirectionRight;
}

// The window size is read once, when the layer is constructed; the recognizer is not rebuilt if
// the window changes size later.
shape_rules::GestureRecognizer windowRecognizer() {
  const eng::Size window = eng::director().winSize();
  return shape_rules::GestureRecognizer(window.width, window.height);
}

}  // namespace

XTLayer::XTLayer() : recognizer_(windowRecognizer()) {}

// Multiplies before dividing, because in whole numbers the other order would cut the time to full
// seconds. At 60 ticks a second, for example, tick 90 reads as 1500 ms.
std::int64_t XTLayer::millisecondNow() { return eng::director().ticks() * 1000 / eng::kTicksPerSecond; }

void XTLayer::touchesBegan(const eng::TouchSet& touches) {
  if (touches.empty()) return;
  const eng::Vec2 location = locationOf(*touches.front());
  recognizer_.touchBegan(millisecondNow(), designPoint(location));
  xtTouchesBegan(location);
  xtTouchesBegan(touches);
}

void XTLayer::touchesMoved(const eng::TouchSet& touches) {
  if (touches.empty()) return;
  // The recognizer is told that the touch moved but not where to, so a swipe's distance can come
  // only from the points given at began and ended.
  recognizer_.touchMoved();
  xtTouchesMoved(locationOf(*touches.front()));
  xtTouchesMoved(touches);
}

void XTLayer::touchesEnded(const eng::TouchSet& touches) {
  if (touches.empty()) return;
  const eng::Vec2 location = locationOf(*touches.front());
  // One reading serves both the recognizer and the delay below, so the two agree on when the touch
  // ended.
  const std::int64_t now = millisecondNow();
  if (const std::optional<Gesture> gesture = recognizer_.touchEnded(now, designPoint(location))) {
    report(*gesture);
  } else if (const std::optional<std::int64_t> due = recognizer_.tapWaitEndsAt();
             due && !isScheduled(&XTLayer::tapHandler)) {
    // Skipped while a tap check is already scheduled, so the second tap of a pair adds no second
    // timer. The delay is in seconds: a wait that ends 250 ms from now gives 0.25.
    scheduleOnce(&XTLayer::tapHandler, static_cast<double>(*due - now) / 1000.0);
  }
  xtTouchesEnded(location);
  xtTouchesEnded(touches);
}

void XTLayer::touchesCancelled(const eng::TouchSet& touches) { xtTouchesCancelled(touches); }

void XTLayer::tapHandler() {
  if (const std::optional<Gesture> gesture = recognizer_.advance(millisecondNow())) report(*gesture);
  // A wait that is not due yet (a tick rounded short) is looked at again on the next tick.
  if (recognizer_.tapWaitEndsAt()) scheduleOnce(&XTLayer::tapHandler, 0);
}

void XTLayer::report(const Gesture& gesture) {
  switch (gesture.kind) {
    case Gesture::Kind::Swipe: xtSwipeGesture(directionOf(gesture.direction), gesture.distance, gesture.speed); break;
    case Gesture::Kind::Tap: xtTapGesture(vec(gesture.point)); break;
    case Gesture::Kind::DoubleTap: xtDoubleTapGesture(vec(gesture.point)); break;
    case Gesture::Kind::LongTap: xtLongTapGesture(vec(gesture.point)); break;
  }
}
