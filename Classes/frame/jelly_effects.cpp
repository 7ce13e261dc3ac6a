/*
 * Starts squash-and-stretch animations on a node, each put together from timed scale steps. The
 * bounces share one sequence and the shakes share the wobble; variants differ in the last step
 * they pass in. Scales are absolute, so a node ends at its variant's scale whatever it had before,
 * even when it starts at 0. A null node is ignored.
 */
#include "frame/jelly_effects.h"

#include "eng/action.h"
#include "frame/layout.h"

using namespace eng;

namespace {

ActionRef scaleStep(float d, float x, float y) { return scaleTo(d, x * POSX, y * POSY); }

ActionRef uniformStep(float d, float s) { return scaleTo(d, s * POSSCALE); }

ActionRef wobble(float d, ActionRef last) {
  return sequence({uniformStep(d, 1.2f), scaleStep(d, 1.0f, 1.2f), scaleStep(d, 1.2f, 1.0f), scaleStep(d, 1.0f, 1.2f),
                   std::move(last)});
}

}  // namespace

void JellyEffects::bounce(Node* node, float d, float delay, ActionRef last, bool hop) {
  if (!node) return;
  // With d = 0.1 and a delay of 0.3 the squash starts at 0.3 s and the end scale is reached at 0.6
  // s; a hop would run on to 0.8 s.
  std::vector<ActionRef> steps{scaleStep(d, 1.2f, 0.9f), scaleStep(d, 0.85f, 1.0f), std::move(last)};
  if (hop) steps.push_back(jumpBy(2 * d, {0, 0}, 25 * POSY, 1));
  node->runAction(sequence({eng::delay(delay), sequence(std::move(steps))}));
}

void JellyEffects::BouncingJelly_Square(Node* node, float d, float delay) {
  bounce(node, d, delay, scaleStep(d, 1, 1), false);
}

void JellyEffects::BouncingJelly_Circle(Node* node, float d, float delay) {
  bounce(node, d, delay, uniformStep(d, 1), false);
}

void JellyEffects::ShakingJelly_Square(Node* node, float d, float) {
  if (node) node->runAction(wobble(d, scaleStep(d, 1, 1)));
}

void JellyEffects::ShakingJelly_Circle(Node* node, float d, float) {
  if (node) node->runAction(wobble(d, uniformStep(d, 1)));
}

void JellyEffects::Jumping_Circle(Node* node, float d, float delay) {
  if (!node) return;
  auto hop = [d](float degrees, float sx, float sy) {
    // The three parts share the duration d and end together. The jump has no displacement, so
    // endless hopping does not carry the node away.
    return spawn({jumpBy(d, {0, 0}, 10 * POSY, 1), rotateTo(d, degrees), scaleStep(d, sx, sy)});
  };
  // The delay is inside the repeated part, so it comes before every pair of hops: with d = 0.2 and
  // a delay of 0.5 a round takes 0.9 s.
  node->runAction(repeatForever(sequence({eng::delay(delay), hop(-5, 1.0f, 1.1f), eng::delay(0), hop(5, 1.1f, 1.0f)})));
}

void ShapeJellyEffects::BouncingJelly_Rectangle(Node* node, float d, float delay) {
  bounce(node, d, delay, scaleStep(d, 1, 1), true);
}

void ShapeJellyEffects::BouncingJelly_Labels(Node* node, float d, float delay) {
  bounce(node, d, delay, scaleStep(d, 0.7f, 0.7f), false);
}

void ShapeJellyEffects::BouncingJelly_Hexagon(Node* node, float d, float delay) {
  bounce(node, d, delay, scaleStep(d, 0.8f, 0.8f), false);
}
