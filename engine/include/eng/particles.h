#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "eng/node.h"
#include "eng/particle_config.h"
#include "eng/renderer.h"

namespace eng {

// One live particle, in the system's own space (the emitter sits at the origin).
struct Particle {
  Vec2 position;
  float size = 0;
  float rotation = 0;  // degrees, clockwise
  ColorF color;
  float lifeLeft = 0;  // seconds

  ColorF colorPerSecond;
  float sizePerSecond = 0;
  float rotationPerSecond = 0;
  // Gravity mode.
  Vec2 velocity;
  float radialAccel = 0;
  float tangentialAccel = 0;
  // Radial mode: the particle circles its origin.
  Vec2 origin;
  float angle = 0;  // radians
  float anglePerSecond = 0;
  float radius = 0;
  float radiusPerSecond = 0;
};

// Emits and moves particles as a particle description says. It steps once per tick (a timer on itself, so
// it pauses and ends with the node) and draws from the engine's random source, so a seeded run repeats.
// Once it has stopped and its last particle is gone it costs nothing per tick until it is reset.
class ParticleSystem : public Node {
 public:
  // A description that cannot be read gives an empty system that never emits (and a log line).
  static Ref<ParticleSystem> create(const std::string& plistName);

  // No new particles; the live ones run out their lives.
  void stopSystem();
  // Starts the emission again from zero, dropping the live particles.
  void resetSystem();
  // Whether it is still emitting (this hides Node::isActive, which says whether the node runs).
  bool isActive() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void onEnter() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  ParticleSystem() = default;
  void init(const ParticleConfig& config);

 private:
  void step();
  void emit();
  void emitOne();
  void move(Particle& p) const;
  void appendQuad(const Particle& p, const Affine& toWorld);
  bool needsSteps() const { return emitting_ || !particles_.empty(); }
  void startStepping();

  ParticleConfig config_;
  std::string texture_;  // empty: drawn as flat dots
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;  // reused from frame to frame
  bool emitting_ = false;
  int64_t elapsedTicks_ = 0;
  int64_t durationTicks_ = -1;  // negative: for ever
  double owed_ = 0;             // particles due but not yet emitted
};

}  // namespace eng
