/*
 * Simulates a particle effect in fixed ticks and draws it as one batch of triangles. create loads
 * the configuration, and init resolves texture and duration before resetSystem starts the timer.
 * On each tick, step emits new particles, then ages and moves those alive, and it unschedules
 * itself when needsSteps() turns false. Randomness comes from the director's seedable source, so
 * changing the number or order of draws in emitOne changes what a given seed produces.
 */
#include "eng/particles.h"

#include <algorithm>
#include <cmath>

#include "eng/director.h"
#include "eng/log.h"
#include "eng/plist.h"
#include "eng/time.h"

namespace eng {

namespace {

constexpr float kDt = static_cast<float>(kTickSeconds);
// Rounding of summed rates must not hold back a particle that is due.
constexpr double kOwedSlack = 1e-9;

float radians(float degrees) { return degrees * static_cast<float>(M_PI / 180.0); }

// -1..1 from the engine's seedable source.
float spread() { return static_cast<float>(director().random().unit() * 2 - 1); }

// Uniform around the value: 10 with variance 3 gives 7 to 13, and a negative variance covers the
// same range.
float vary(float value, float variance) { return value + variance * spread(); }

// Written with comparisons so that NaN ends up as 0.
float unitClamped(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

ColorF varyColor(const ColorF& c, const ColorF& var) {
  // A braced list is evaluated left to right, so the draws keep their order.
  return {unitClamped(vary(c.r, var.r)), unitClamped(vary(c.g, var.g)), unitClamped(vary(c.b, var.b)),
          unitClamped(vary(c.a, var.a))};
}

ColorF rateBetween(const ColorF& from, const ColorF& to, float perLife) {
  return {(to.r - from.r) * perLife, (to.g - from.g) * perLife, (to.b - from.b) * perLife, (to.a - from.a) * perLife};
}

// Clamped before scaling, so the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(unitClamped(v) * 255)); }

}  // namespace

Ref<ParticleSystem> ParticleSystem::create(const std::string& plistName) {
  ParticleConfig config = ParticleConfig::fromPlist(Plist::fromAsset(plistName));
  if (config.maxParticles == 0) log(LogLevel::Warning, "particle system \"%s\" has nothing to emit", plistName.c_str());
  Ref<ParticleSystem> system(new ParticleSystem());
  system->init(config);
  return system;
}

void ParticleSystem::init(const ParticleConfig& config) {
  config_ = config;
  const std::string& name = config.textureFileName;
  // A texture that does not exist leaves the name empty, and draw then passes a null texture.
  texture_ = !name.empty() && director().assets().exists(name) ? name : "";
  durationTicks_ = config.duration < 0 ? -1 : ticksFor(config.duration);
  resetSystem();
}

// Ends emission only: particles already out stay and live out their time in step. Dropping the
// owed fraction keeps it from leaking into a later run.
void ParticleSystem::stopSystem() {
  emitting_ = false;
  owed_ = 0;
}

void ParticleSystem::resetSystem() {
  emitting_ = config_.maxParticles > 0;
  elapsedTicks_ = 0;
  owed_ = 0;
  particles_.clear();
  startStepping();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // A cleanup while it was away ended its timer.
  startStepping();
}

void ParticleSystem::startStepping() {
  if (needsSteps()) scheduleEveryTick(&ParticleSystem::step);
}

void ParticleSystem::step() {
  if (emitting_) {
    // Emission comes before the count, so a duration of 3 ticks emits on 3 steps and one of 0
    // ticks still emits on 1.
    emit();
    ++elapsedTicks_;
    if (durationTicks_ >= 0 && elapsedTicks_ >= durationTicks_) stopSystem();
  }
  // Survivors are compacted in place and keep their order. The write index never passes the
  // particle being read, so no unread one is overwritten.
  size_t kept = 0;
  for (Particle& p : particles_) {
    p.lifeLeft -= kDt;
    // A particle born this tick with no life is dropped here, before it can be drawn.
    if (p.lifeLeft <= 0) continue;
    move(p);
    particles_[kept++] = p;
  }
  particles_.resize(kept);
  if (!needsSteps()) unschedule(&ParticleSystem::step);
}

void ParticleSystem::emit() {
  const int capacity = config_.maxParticles;
  // Leaving before the rate is added means a full pool builds up no backlog to burst out later.
  if (particleCount() >= capacity) return;
  // Fractions carry over between ticks: at 0.4 per tick the third tick reaches 1.2, emits one
  // particle and keeps 0.2.
  owed_ = std::min(owed_ + config_.emissionRate * kTickSeconds, static_cast<double>(capacity));
  while (particleCount() < capacity && owed_ + kOwedSlack >= 1) {
    emitOne();
    owed_ -= 1;
  }
}

void ParticleSystem::emitOne() {
  const ParticleConfig& c = config_;
  Particle p;
  p.lifeLeft = std::max(0.0f, vary(c.life, c.lifeVar));
  // Turns a total change into a rate per second; the zero case avoids dividing by no life.
  const float perLife = p.lifeLeft > 0 ? 1 / p.lifeLeft : 0;
  p.position = {c.positionVar.x * spread(), c.positionVar.y * spread()};

  p.color = varyColor(c.startColor, c.startColorVar);
  p.colorPerSecond = rateBetween(p.color, varyColor(c.finishColor, c.finishColorVar), perLife);

  p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
  // Drawn even when the next line ignores it, so the sequence of random draws is the same either
  // way.
  const float finishSize = std::max(0.0f, vary(c.finishSize, c.finishSizeVar));
  p.sizePerSecond = c.finishSize < 0 ? 0 : (finishSize - p.size) * perLife;

  p.rotation = vary(c.startRotation, c.startRotationVar);
  p.rotationPerSecond = (vary(c.finishRotation, c.finishRotationVar) - p.rotation) * perLife;

  const float angle = radians(vary(c.angle, c.angleVar));
  if (c.mode == ParticleConfig::Mode::Gravity) {
    const float speed = vary(c.speed, c.speedVar);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
  } else {
    // A radial particle's position is recomputed from origin, angle and radius on each move. Its
    // radius reaches minRadius as life ends: from 100 to 20 over 2 seconds is -40 per second.
    p.origin = p.position;
    p.angle = angle;
    p.radius = vary(c.maxRadius, c.maxRadiusVar);
    p.radiusPerSecond = (c.minRadius - p.radius) * perLife;
    p.anglePerSecond = radians(vary(c.rotatePerSecond, c.rotatePerSecondVar));
  }
  particles_.push_back(p);
}

void ParticleSystem::move(Particle& p) const {
  if (config_.mode == ParticleConfig::Mode::Gravity) {
    Vec2 outward;
    // Positions are relative to the emitter, so this is the distance from its centre. At exactly 0
    // there is no direction, and the division is skipped.
    const float distance = std::hypot(p.position.x, p.position.y);
    if (distance > 0) outward = p.position * (1 / distance);
    // Outward turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    const Vec2 around{-outward.y, outward.x};
    const Vec2 accel = outward * p.radialAccel + around * p.tangentialAccel + config_.gravity;
    // Velocity is updated first and the position uses the new value; swapping the two would change
    // the paths.
    p.velocity = p.velocity + accel * kDt;
    p.position = p.position + p.velocity * kDt;
  } else {
    p.angle += p.anglePerSecond * kDt;
    p.radius += p.radiusPerSecond * kDt;
    // The common description format places a radial particle on the far side of its angle.
    p.position = p.origin + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
  }
  // Sums may drift slightly outside 0..1; channel() clamps them when drawing.
  p.color = {p.color.r + p.colorPerSecond.r * kDt, p.color.g + p.colorPerSecond.g * kDt,
             p.color.b + p.colorPerSecond.b * kDt, p.color.a + p.colorPerSecond.a * kDt};
  p.size = std::max(0.0f, p.size + p.sizePerSecond * kDt);
  p.rotation += p.rotationPerSecond * kDt;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  if (particles_.empty()) return;
  Texture* texture = texture_.empty() ? nullptr : renderer.image(texture_);
  vertices_.clear();
  for (const Particle& p : particles_) appendQuad(p, toWorld);
  renderer.drawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()));
}

// A square of the particle's size around its position, turned clockwise by its rotation.
void ParticleSystem::appendQuad(const Particle& p, const Affine& toWorld) {
  const Color4 color{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a)};
  const Affine placed = toWorld * Affine::translation(p.position.x, p.position.y) * Affine::rotationDegrees(p.rotation);
  const float half = p.size / 2;
  // The eng:: prefix is needed because the member of the same name hides the free function.
  eng::appendQuad(vertices_, placed, {-half, -half, p.size, p.size}, {0, 0, 1, 1}, color);
}

}  // namespace eng
