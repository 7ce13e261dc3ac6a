#pragma once

#include "eng/layer.h"

// A screen or popup whose own touch handlers only note where the finger is (its buttons are menu items);
// with touch on, it still receives the touches no menu swallowed.
class TouchNotingLayer : public eng::Layer {
 public:
  void touchesBegan(const eng::TouchSet& touches) override { Note(touches); }
  void touchesMoved(const eng::TouchSet& touches) override { Note(touches); }
  void touchesEnded(const eng::TouchSet& touches) override { Note(touches); }

  eng::Vec2 Touch_Point;  // the last touch, in the layer's own coordinates

 private:
  void Note(const eng::TouchSet& touches) {
    if (!touches.empty()) Touch_Point = convertTouchToNodeSpace(*touches.front());
  }
};
