#pragma once

#include <cstdint>
#include <optional>

#include "eng/layer.h"
#include "shape_board/gesture_recognizer.h"

// The base of every Shape Sums scene: a layer that hands each touch phase to hooks of its own and
// recognises swipes, taps, double taps and long taps on top of them. Every hook is empty here; a scene
// overrides the ones it needs. Touch stays off until the scene switches it on.
class XTLayer : public eng::Layer {
 public:
  enum XTTouchDirection {
    XTTouchDirectionRight = 0,
    XTTouchDirectionLeft = 1,
    XTTouchDirectionDown = 2,
    XTTouchDirectionUp = 3,
  };

  void touchesBegan(const eng::TouchSet& touches) override;
  void touchesMoved(const eng::TouchSet& touches) override;
  void touchesEnded(const eng::TouchSet& touches) override;
  // A cancelled touch is no gesture; it only reaches the set hook below.
  void touchesCancelled(const eng::TouchSet& touches) override;

  // Touch sets, after the point hooks (ended: after the gesture decision and the point hook).
  virtual void xtTouchesBegan(const eng::TouchSet&) {}
  virtual void xtTouchesMoved(const eng::TouchSet&) {}
  virtual void xtTouchesEnded(const eng::TouchSet&) {}
  virtual void xtTouchesCancelled(const eng::TouchSet&) {}
  // The first touch of the set, in this layer's space.
  virtual void xtTouchesBegan(eng::Vec2) {}
  virtual void xtTouchesMoved(eng::Vec2) {}
  virtual void xtTouchesEnded(eng::Vec2) {}
  // Gestures. A tap or a double tap is reported when the tap wait after the first tap has passed.
  virtual void xtTapGesture(eng::Vec2) {}
  virtual void xtDoubleTapGesture(eng::Vec2) {}
  virtual void xtLongTapGesture(eng::Vec2) {}
  // Distance in layer units along the swipe's axis, speed in layer units per millisecond.
  virtual void xtSwipeGesture(XTTouchDirection, float /*distance*/, float /*speed*/) {}

  // Game time in milliseconds: runs with the engine's ticks, so a replayed run sees the same times.
  static std::int64_t millisecondNow();

 protected:
  XTLayer();

  // Where a touch is in this layer's space.
  eng::Vec2 locationOf(const eng::Touch& touch) const { return convertTouchToNodeSpace(touch); }

 private:
  void tapHandler();
  void report(const shape_rules::Gesture& gesture);

  shape_rules::GestureRecognizer recognizer_;
};
