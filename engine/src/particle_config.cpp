/*
 * Turns the property list of a particle effect into a ParticleConfig. Reader looks keys up,
 * supplies fallbacks and clamps what it finds, and fromPlist maps the keys to fields. The emission
 * rate comes last because, when absent, it is derived from the particle limit and lifespan read
 * earlier.
 */
#include "eng/particle_config.h"

#include <algorithm>
#include <cmath>

#include "eng/plist.h"

namespace eng {

namespace {

class Reader {
 public:
  explicit Reader(const Plist& d) : d_(d) {}

  // Only numeric values count as present, so a number written as a string is treated like a
  // missing key.
  bool has(const std::string& key) const {
    return d_[key].type() == Plist::Type::Integer || d_[key].type() == Plist::Type::Real;
  }
  float number(const std::string& key, float fallback = 0) const {
    constexpr double kLimit = ParticleConfig::kMaxMagnitude;
    return static_cast<float>(std::clamp(d_[key].asNumber(fallback), -kLimit, kLimit));
  }
  // Writers disagree on a few names; the first one present wins.
  float firstNumber(const std::string& key, const std::string& otherKey) const {
    // With neither name present the result is number()'s fallback, 0.
    return number(has(key) ? key : otherKey);
  }
  float nonNegative(const std::string& key) const { return std::max(0.0f, number(key)); }
  int integer(const std::string& key, int64_t lo, int64_t hi) const {
    // Clamping happens in 64 bits before the narrowing, so 5000000000 with a limit of 0xffff gives
    // 65535 instead of a wrapped value.
    return static_cast<int>(std::clamp<int64_t>(d_[key].asInteger(0), lo, hi));
  }
  Vec2 pair(const std::string& prefix) const { return {number(prefix + "x"), number(prefix + "y")}; }
  ColorF color(const std::string& prefix) const {
    return {number(prefix + "Red"), number(prefix + "Green"), number(prefix + "Blue"), number(prefix + "Alpha")};
  }
  std::string text(const std::string& key) const { return d_[key].asString(); }

 private:
  // Held by reference, so the Plist must outlive the Reader.
  const Plist& d_;
};

}  // namespace

ParticleConfig ParticleConfig::fromPlist(const Plist& description) {
  Reader in(description);
  ParticleConfig c;
  c.maxParticles = in.integer("maxParticles", 0, kMaxParticles);
  // A missing duration becomes -1, which ParticleSystem::init takes as emitting without end.
  c.duration = in.number("duration", -1);
  // The clamp makes 1 and above Radial, and 0, below or missing Gravity.
  c.mode = in.integer("emitterType", 0, 1) == 1 ? Mode::Radial : Mode::Gravity;

  c.life = in.nonNegative("particleLifespan");
  c.lifeVar = in.number("particleLifespanVariance");
  c.angle = in.number("angle");
  c.angleVar = in.number("angleVariance");
  c.positionVar = in.pair("sourcePositionVariance");
  c.startSize = in.nonNegative("startParticleSize");
  c.startSizeVar = in.number("startParticleSizeVariance");
  // A missing finish size becomes -1, the mark by which emitOne keeps a particle at its starting
  // size.
  c.finishSize = in.number("finishParticleSize", -1);
  c.finishSizeVar = in.number("finishParticleSizeVariance");
  c.startRotation = in.number("rotationStart");
  c.startRotationVar = in.number("rotationStartVariance");
  c.finishRotation = in.number("rotationEnd");
  c.finishRotationVar = in.number("rotationEndVariance");
  c.startColor = in.color("startColor");
  c.startColorVar = in.color("startColorVariance");
  c.finishColor = in.color("finishColor");
  c.finishColorVar = in.color("finishColorVariance");

  c.gravity = in.pair("gravity");
  c.speed = in.number("speed");
  c.speedVar = in.number("speedVariance");
  c.radialAccel = in.number("radialAcceleration");
  c.radialAccelVar = in.firstNumber("radialAccelVariance", "radialAccelerationVariance");
  c.tangentialAccel = in.number("tangentialAcceleration");
  c.tangentialAccelVar = in.firstNumber("tangentialAccelVariance", "tangentialAccelerationVariance");

  c.maxRadius = in.number("maxRadius");
  c.maxRadiusVar = in.number("maxRadiusVariance");
  c.minRadius = in.number("minRadius");
  c.rotatePerSecond = in.number("rotatePerSecond");
  c.rotatePerSecondVar = in.number("rotatePerSecondVariance");

  c.textureFileName = in.text("textureFileName");
  c.blendSource = in.integer("blendFuncSource", 0, 0xffff);
  c.blendDestination = in.integer("blendFuncDestination", 0, 0xffff);

  // Without a rate the emitter keeps the pool full: as many per lifespan as it holds.
  if (in.has("emissionRate"))
    c.emissionRate = std::max(0.0f, in.number("emissionRate"));
  else
    c.emissionRate = c.life > 0 ? c.maxParticles / c.life : 0;
  // For example, 100 particles living 2 seconds give a derived rate of 50 per second; a lifespan
  // of 0 gives 0 and avoids the division.
  return c;
}

}  // namespace eng
