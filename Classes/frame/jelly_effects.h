#pragma once

#include "eng/action.h"
#include "eng/node.h"

// Short squash-and-stretch animations for buttons, tiles, stars and labels. Every member runs one action
// on the node at once; the caller keeps nothing. d is the step duration, delay the wait before it starts.
class JellyEffects {
 public:
  // Delay, then 1.2 x 0.9, 0.85 x 1.0 and the end scale, each taking d.
  static void BouncingJelly_Square(eng::Node* node, float d, float delay);
  static void BouncingJelly_Circle(eng::Node* node, float d, float delay);
  // 1.2, 1.0 x 1.2, 1.2 x 1.0, 1.0 x 1.2, 1.0, each taking d; the wobble starts at once.
  static void ShakingJelly_Square(eng::Node* node, float d, float delay);
  static void ShakingJelly_Circle(eng::Node* node, float d, float delay);
  // Forever: delay, a hop rocking to -5 degrees, a hop rocking to +5 degrees.
  static void Jumping_Circle(eng::Node* node, float d, float delay);

 protected:
  static void bounce(eng::Node* node, float d, float delay, eng::ActionRef last, bool hop);
};

// The Shape Sums boards' set: the shared members plus three bounce variants.
class ShapeJellyEffects : public JellyEffects {
 public:
  // Ends at 1.0 x 1.0, then one hop of height 25 lasting 2 d.
  static void BouncingJelly_Rectangle(eng::Node* node, float d, float delay);
  // Ends at 0.7 x 0.7.
  static void BouncingJelly_Labels(eng::Node* node, float d, float delay);
  // Ends at 0.8 x 0.8.
  static void BouncingJelly_Hexagon(eng::Node* node, float d, float delay);
};
