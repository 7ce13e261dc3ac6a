#pragma once

#include <string>

#include "eng/geometry.h"

namespace eng {

class Plist;

// Colour channels 0..1, as particle descriptions give them.
struct ColorF {
  float r = 0, g = 0, b = 0, a = 0;
};

// What a particle description says about an emitter. Every "Var" field is the spread around its value: a
// particle draws each quantity from value + Var x (a random number in -1..1). Angles are in degrees, sizes
// in points, times in seconds.
struct ParticleConfig {
  enum class Mode { Gravity, Radial };

  // Bounds that keep hostile descriptions from exhausting memory or overflowing the arithmetic.
  static constexpr int kMaxParticles = 10000;
  static constexpr float kMaxMagnitude = 1e6f;

  int maxParticles = 0;
  double duration = -1;     // negative: emits for ever
  double emissionRate = 0;  // particles per second
  Mode mode = Mode::Gravity;

  float life = 0, lifeVar = 0;
  float angle = 0, angleVar = 0;
  Vec2 positionVar;
  float startSize = 0, startSizeVar = 0;
  float finishSize = -1, finishSizeVar = 0;  // finishSize -1: stays at the start size
  float startRotation = 0, startRotationVar = 0;
  float finishRotation = 0, finishRotationVar = 0;
  ColorF startColor, startColorVar, finishColor, finishColorVar;

  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;

  // Radial mode: particles circle the emitter while their radius goes from maxRadius to minRadius.
  float maxRadius = 0, maxRadiusVar = 0;
  float minRadius = 0;
  float rotatePerSecond = 0, rotatePerSecondVar = 0;

  std::string textureFileName;
  // Read for completeness; particles are drawn with ordinary alpha blending.
  int blendSource = 0, blendDestination = 0;

  // Values of the wrong type or out of bounds fall back to defaults or are clamped.
  static ParticleConfig fromPlist(const Plist& description);
};

}  // namespace eng
