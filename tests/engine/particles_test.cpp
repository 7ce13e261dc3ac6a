/*
 * Checks how particle descriptions are read and how particle systems emit, move, stop and draw
 * over simulated time. A test names only the keys it cares about, and description() merges them
 * into a base emitter and writes the XML. configOf() parses that text directly, while start()
 * stores it in the temporary asset folder, loads it by name and adds the system to the running
 * scene. Time moves only when a test advances the host, so particle counts follow from rate,
 * lifespan and elapsed time. The engine must be restarted and seeded before a system is started,
 * which SetUp does for each test.
 */
#include "eng/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/plist.h"
#include "recording_renderer.h"
#include "service_fixtures.h"

using namespace eng;

namespace {

using Keys = std::map<std::string, std::string>;

// A particle description with these keys (each value an XML element) over a plain gravity emitter.
std::string description(const Keys& overrides) {
  // At 30 a second and 2 s of life up to 60 particles would be alive, more than the 50 allowed, so
  // the base emitter can reach its capacity.
  Keys keys = {
      {"maxParticles", "<integer>50</integer>"},
      {"duration", "<real>-1</real>"},
      {"emissionRate", "<real>30</real>"},
      {"particleLifespan", "<real>2</real>"},
      {"particleLifespanVariance", "<real>0</real>"},
      {"emitterType", "<integer>0</integer>"},
      {"angle", "<real>90</real>"},
      {"angleVariance", "<real>30</real>"},
      {"speed", "<real>100</real>"},
      {"speedVariance", "<real>20</real>"},
      {"gravityx", "<real>0</real>"},
      {"gravityy", "<real>-50</real>"},
      {"sourcePositionVariancex", "<real>10</real>"},
      {"sourcePositionVariancey", "<real>0</real>"},
      {"startParticleSize", "<real>8</real>"},
      {"finishParticleSize", "<real>-1</real>"},
      {"startColorRed", "<real>1</real>"},
      {"startColorGreen", "<real>0.5</real>"},
      {"startColorBlue", "<real>0</real>"},
      {"startColorAlpha", "<real>1</real>"},
      {"finishColorAlpha", "<real>0</real>"},
      {"textureFileName", "<string>particle.png</string>"},
      {"blendFuncSource", "<integer>770</integer>"},
      {"blendFuncDestination", "<integer>1</integer>"},
  };
  for (const auto& [key, value] : overrides) keys[key] = value;
  std::string xml = "<plist version=\"1.0\"><dict>";
  // An empty value leaves out the key as well, which is how a test describes a missing entry. The
  // map iterates in key order, so the same keys give the same text.
  for (const auto& [key, value] : keys)
    if (!value.empty()) xml += "<key>" + key + "</key>" + value;
  return xml + "</dict></plist>";
}

// Goes from text to config without a file, so the tests that use only this need no host or asset
// folder.
ParticleConfig configOf(const Keys& overrides) {
  return ParticleConfig::fromPlist(Plist::fromString(description(overrides)));
}

// Members are destroyed in reverse order, so the scene reference is released before the asset
// folder and the host.
struct ParticleTest : ::testing::Test {
  std::unique_ptr<HeadlessHost> host;
  test::TempDir assets;
  Ref<Scene> scene;

  void SetUp() override { restart(1); }

  // A fresh engine, its asset folder and random source, and a scene to hold systems.
  void restart(uint64_t seed) {
    // The order matters: the scene reference is dropped while its engine still exists, and the old
    // host is gone before the new one is built. Assigning the new host straight away would have
    // two alive at once.
    scene = nullptr;
    host.reset();
    host = std::make_unique<HeadlessHost>();
    director().assets().setRoot(assets.path());
    // Particles draw their variances from this source, so it is seeded before any system can use
    // it.
    director().random().reseed(seed);
    scene = Scene::create();
    director().runWithScene(scene);
  }

  // The file has to exist before create() looks it up. A test with two different systems passes a
  // second name, so that the first description is not overwritten.
  Ref<ParticleSystem> start(const Keys& overrides, const std::string& name = "test.plist") {
    test::writeFile(assets.file(name), description(overrides));
    Ref<ParticleSystem> system = ParticleSystem::create(name);
    scene->addChild(system);
    return system;
  }

  // Returns copies, so a test can hold an earlier state and compare it after the system has moved
  // on.
  std::vector<Vec2> positions(const ParticleSystem& system) const {
    std::vector<Vec2> out;
    for (const Particle& p : system.particles()) out.push_back(p.position);
    return out;
  }
};

}  // namespace

TEST(ParticleConfig, ReadsTheCommonKeys) {
  // Integer elements such as rotatePerSecond are accepted for real-valued settings, and the keys
  // not listed here come from the base emitter.
  ParticleConfig c = configOf({{"emitterType", "<integer>1</integer>"},
                               {"maxRadius", "<real>120</real>"},
                               {"maxRadiusVariance", "<real>5</real>"},
                               {"minRadius", "<real>10</real>"},
                               {"rotatePerSecond", "<integer>90</integer>"},
                               {"radialAccelVariance", "<real>3</real>"},
                               {"tangentialAccelerationVariance", "<real>4</real>"},
                               {"rotationEndVariance", "<real>15</real>"}});
  EXPECT_EQ(c.maxParticles, 50);
  EXPECT_EQ(c.mode, ParticleConfig::Mode::Radial);
  EXPECT_EQ(c.duration, -1);
  EXPECT_EQ(c.emissionRate, 30);
  EXPECT_EQ(c.life, 2);
  EXPECT_EQ(c.angle, 90);
  EXPECT_EQ(c.gravity, Vec2(0, -50));
  EXPECT_EQ(c.positionVar, Vec2(10, 0));
  EXPECT_EQ(c.finishSize, -1);
  EXPECT_EQ(c.startColor.g, 0.5f);
  EXPECT_EQ(c.finishColor.a, 0);
  EXPECT_EQ(c.maxRadius, 120);
  EXPECT_EQ(c.maxRadiusVar, 5);
  EXPECT_EQ(c.minRadius, 10);
  EXPECT_EQ(c.rotatePerSecond, 90);
  EXPECT_EQ(c.radialAccelVar, 3);
  EXPECT_EQ(c.tangentialAccelVar, 4);
  EXPECT_EQ(c.finishRotationVar, 15);
  EXPECT_EQ(c.textureFileName, "particle.png");
  EXPECT_EQ(c.blendSource, 770);
  EXPECT_EQ(c.blendDestination, 1);
}

TEST(ParticleConfig, WithoutARateTheEmitterKeepsItsPoolFull) {
  // The rate is derived as capacity over lifespan, 20 / 2 = 10 a second. With a lifespan of zero
  // there is nothing to divide by, and the rate becomes 0.
  EXPECT_EQ(configOf({{"emissionRate", ""}, {"maxParticles", "<integer>20</integer>"}}).emissionRate, 10);
  EXPECT_EQ(configOf({{"emissionRate", ""}, {"particleLifespan", "<real>0</real>"}}).emissionRate, 0);
}

TEST(ParticleConfig, HostileValuesAreClampedOrIgnored) {
  ParticleConfig c = configOf({{"maxParticles", "<integer>9000000000000</integer>"},
                               {"emitterType", "<integer>-5</integer>"},
                               {"speed", "<string>fast</string>"},
                               {"angle", "<real>1e300</real>"},
                               {"particleLifespan", "<real>-3</real>"},
                               {"emissionRate", "<real>-10</real>"},
                               {"startParticleSize", "<dict/>"},
                               {"textureFileName", "<integer>4</integer>"}});
  // Numbers too large are cut to a limit, while negative counts, lives and rates become 0. A value
  // of the wrong type reads as 0 or an empty name, and an unknown emitter type falls back to
  // gravity.
  EXPECT_EQ(c.maxParticles, ParticleConfig::kMaxParticles);
  EXPECT_EQ(c.mode, ParticleConfig::Mode::Gravity);
  EXPECT_EQ(c.speed, 0);
  EXPECT_EQ(c.angle, ParticleConfig::kMaxMagnitude);
  EXPECT_EQ(c.life, 0);
  EXPECT_EQ(c.emissionRate, 0);
  EXPECT_EQ(c.startSize, 0);
  EXPECT_EQ(c.textureFileName, "");
  EXPECT_EQ(configOf({{"maxParticles", "<real>-4</real>"}}).maxParticles, 0);
  // A fractional count is cut, not rounded: 12.9 gives 12.
  EXPECT_EQ(configOf({{"maxParticles", "<real>12.9</real>"}}).maxParticles, 12);
}

TEST_F(ParticleTest, EmitsAtItsRateUpToItsCapacity) {
  Ref<ParticleSystem> system = start({});
  EXPECT_TRUE(system->isActive());
  host->advanceSeconds(1);
  EXPECT_EQ(system->particleCount(), 30);
  host->advanceSeconds(0.5);
  EXPECT_EQ(system->particleCount(), 45);
  // 57 would be due by 1.9 s, before the first one runs out; the pool holds 50.
  host->advanceSeconds(0.4);
  EXPECT_EQ(system->particleCount(), 50);

  // Its rate is derived as 20 / 2 = 10 a second, so one second yields 10 although the pool holds
  // 20.
  Ref<ParticleSystem> derived =
      start({{"emissionRate", ""}, {"maxParticles", "<integer>20</integer>"}}, "derived.plist");
  host->advanceSeconds(1);
  EXPECT_EQ(derived->particleCount(), 10);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto run = [this](uint64_t seed) {
    // Rebuilding the engine puts the random source at the start of its sequence. Without that, the
    // second run with seed 99 would continue from where the last one ended.
    restart(seed);
    Ref<ParticleSystem> system = start({{"tangentialAcceleration", "<real>40</real>"},
                                        {"radialAccelVariance", "<real>25</real>"},
                                        {"particleLifespanVariance", "<real>0.5</real>"}});
    host->advanceSeconds(1.4);
    return positions(*system);
  };
  const std::vector<Vec2> first = run(99);
  // 1.4 s at 30 a second gives 42. The shortest possible life is 2 - 0.5 = 1.5 s, so none has run
  // out yet and the count does not depend on the seed.
  ASSERT_EQ(first.size(), 42u);
  EXPECT_EQ(run(99), first);
  EXPECT_NE(run(100), first);
}

TEST_F(ParticleTest, GravityParticlesFlyAndFall) {
  Ref<ParticleSystem> system = start({{"maxParticles", "<integer>1</integer>"},
                                      {"emissionRate", "<real>60</real>"},
                                      {"angle", "<real>0</real>"},
                                      {"angleVariance", "<real>0</real>"},
                                      {"speed", "<real>60</real>"},
                                      {"speedVariance", "<real>0</real>"},
                                      {"gravityy", "<real>-60</real>"},
                                      {"sourcePositionVariancex", "<real>0</real>"}});
  // At 60 a second the first tick already owes a particle, which moves in that same tick, so 60
  // ticks give 60 steps. The capacity of 1 keeps others out.
  host->advanceTicks(60);
  ASSERT_EQ(system->particleCount(), 1);
  const Particle& p = system->particles()[0];
  // 60 steps of 1/60 s: 60 points sideways; the fall is a sum of growing steps, 0.5 g t^2 and a little more.
  EXPECT_NEAR(p.position.x, 60, 1e-3);
  // Speed changes before position: after step k the particle falls at k points a second, so the
  // total is (1 + 2 + ... + 60) / 60 = 30.5 instead of 30.
  EXPECT_NEAR(p.position.y, -60 * 61 / 2.0 / 60, 1e-3);
  // A finish size of -1 means the start size is kept. Taken as a real target, it would give 3.5 at
  // half life.
  EXPECT_EQ(p.size, 8);
  EXPECT_NEAR(p.color.a, 0.5, 1e-3);  // half its life spent, fading from 1 to 0
}

TEST_F(ParticleTest, RadialParticlesCircleInwards) {
  Ref<ParticleSystem> system = start({{"emitterType", "<integer>1</integer>"},
                                      {"maxParticles", "<integer>1</integer>"},
                                      {"emissionRate", "<real>60</real>"},
                                      {"maxRadius", "<real>100</real>"},
                                      {"minRadius", "<real>20</real>"},
                                      {"rotatePerSecond", "<real>90</real>"},
                                      {"sourcePositionVariancex", "<real>0</real>"}});
  host->advanceTicks(60);
  ASSERT_EQ(system->particleCount(), 1);
  const Particle& p = system->particles()[0];
  // Half the life gone: halfway from 100 to 20, on the far side of its angle.
  EXPECT_NEAR(std::hypot(p.position.x, p.position.y), 60, 1e-2);
  EXPECT_NEAR(p.radius, 60, 1e-2);
  // The base angle variance of 30 is still in force, so the direction is random, and the position
  // is checked against the particle's own angle and radius.
  EXPECT_NEAR(p.position.x, -std::cos(p.angle) * p.radius, 1e-3);
  EXPECT_NEAR(p.position.y, -std::sin(p.angle) * p.radius, 1e-3);
}

TEST_F(ParticleTest, AFiniteDurationStopsEmissionAndTheLastParticlesRunOut) {
  Ref<ParticleSystem> system = start({{"duration", "<real>0.5</real>"}});
  // The duration of 0.5 s is 30 ticks, so the system is still active one tick before the end. By
  // then it has emitted 0.5 * 30 = 15 particles.
  host->advanceTicks(29);
  EXPECT_TRUE(system->isActive());
  host->advanceTicks(1);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->particleCount(), 15);
  host->advanceSeconds(1);
  EXPECT_EQ(system->particleCount(), 15);  // none new, none old enough to go
  // The clock reaches 2.6 s, and the last particle, born by 0.5 s, has run out by 2.5 s.
  host->advanceSeconds(1.1);
  EXPECT_EQ(system->particleCount(), 0);
  // Finished, it no longer takes a turn every tick.
  EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(ParticleTest, StopKeepsTheLiveParticlesUntilTheyAreDone) {
  Ref<ParticleSystem> system = start({});
  host->advanceSeconds(1);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  const std::vector<Vec2> before = positions(*system);
  host->advanceTicks(1);
  EXPECT_EQ(system->particleCount(), 30);
  // Stopping ends only the emission, and the particles already out keep moving.
  EXPECT_NE(positions(*system), before);
  // Two-second lives: by 2.5 s the fifteen born in the first half second have run out.
  host->advanceTicks(89);
  EXPECT_EQ(system->particleCount(), 15);
  // The last particles were born by 1 s and end by 3 s, and the clock now reaches 3.5 s.
  host->advanceSeconds(1);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, ResetStartsAFreshBurst) {
  Ref<ParticleSystem> system = start({{"duration", "<real>0.2</real>"}});
  // Three seconds cover the 0.2 s burst and the 2 s lives. A finished system gives up its timer,
  // so the reset below also has to get it ticking again.
  host->advanceSeconds(3);
  ASSERT_FALSE(system->isActive());
  ASSERT_EQ(system->particleCount(), 0);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  host->advanceSeconds(0.2);
  // 0.2 s at 30 a second gives 6 particles, and the duration ends on the same tick.
  EXPECT_EQ(system->particleCount(), 6);
  EXPECT_FALSE(system->isActive());

  // A reset while particles live drops them and counts the duration from zero again.
  system->resetSystem();
  EXPECT_EQ(system->particleCount(), 0);
  host->advanceSeconds(0.1);
  // Half of the burst: 0.1 s gives 3 particles and leaves 0.1 s of the duration.
  EXPECT_EQ(system->particleCount(), 3);
  EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleTest, AStoppedSystemParkedAtCreationStaysEmptyUntilReset) {
  Ref<ParticleSystem> system = start({});
  // Stopped before the first tick, so nothing has been emitted yet. The second stop further down
  // has no further effect, and the reset starts emission at the full rate.
  system->stopSystem();
  host->advanceSeconds(1);
  EXPECT_EQ(system->particleCount(), 0);
  system->setPosition(300, 200);
  system->stopSystem();
  system->resetSystem();
  host->advanceSeconds(1);
  EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(ParticleTest, PausesWithItsNode) {
  Ref<ParticleSystem> system = start({});
  host->advanceSeconds(0.5);
  system->pause();
  const std::vector<Vec2> before = positions(*system);
  host->advanceSeconds(1);
  EXPECT_EQ(positions(*system), before);
  system->resume();
  host->advanceSeconds(0.5);
  // 15 particles from before the pause and 15 after it: the paused second is neither emitted later
  // nor taken from anyone's life.
  EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(ParticleTest, MissingOrBrokenDescriptionsGiveAnEmptyInactiveSystem) {
  test::writeFile(assets.file("broken.plist"), "<plist><dict><key>maxParticles</key>");
  for (const std::string name : {"absent.plist", "broken.plist", "../escape.plist"}) {
    SCOPED_TRACE(name);
    // Declared inside the loop, so each name has to produce its own warning.
    test::CapturedLog log;
    Ref<ParticleSystem> system = ParticleSystem::create(name);
    // A failed load still yields a usable object, so callers can add, reset and position it
    // without checking for null.
    ASSERT_TRUE(system);
    scene->addChild(system);
    host->advanceSeconds(1);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(log.has(LogLevel::Warning, name));
    // A reset cannot revive it, since there is no description to emit from.
    system->resetSystem();
    host->advanceSeconds(1);
    EXPECT_EQ(system->particleCount(), 0);
  }
}

TEST_F(ParticleTest, DrawsEachParticleAsAQuadAroundItsPosition) {
  // No speed, gravity or source variance keeps the particle on the emitter. The finish colour
  // repeats the start colour, because finish red and green are not in the base keys and the colour
  // would otherwise fade.
  Ref<ParticleSystem> flat = start({{"maxParticles", "<integer>1</integer>"},
                                    {"emissionRate", "<real>60</real>"},
                                    {"speed", "<real>0</real>"},
                                    {"speedVariance", "<real>0</real>"},
                                    {"gravityy", "<real>0</real>"},
                                    {"sourcePositionVariancex", "<real>0</real>"},
                                    {"finishColorRed", "<real>1</real>"},
                                    {"finishColorGreen", "<real>0.5</real>"},
                                    {"finishColorAlpha", "<real>1</real>"}});
  // Written after flat was created and before textured, so one system has a picture and the other
  // has none. The existence of the file is enough here, as its content is not an image.
  test::writeFile(assets.file("particle.png"), "not really a picture");
  Ref<ParticleSystem> textured = start({}, "textured.plist");
  host->advanceTicks(1);

  test::RecordingRenderer renderer;
  // The product scales first and translates second. In the other order the offset would be doubled
  // too, and the centre would land on (200, 100).
  flat->draw(renderer, Affine::translation(100, 50) * Affine::scaling(2, 2));
  ASSERT_EQ(renderer.batches.size(), 1u);
  const auto& quad = renderer.batches[0];
  EXPECT_EQ(quad.texture, nullptr);  // no picture on disk: a flat dot
  // Two triangles of three vertices make up one quad.
  ASSERT_EQ(quad.vertices.size(), 6u);
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Vertex& v : quad.vertices) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    EXPECT_EQ(v.color.r, 255);
    // 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(v.color.g, 128);
  }
  // An 8-point particle at the emitter, drawn twice as large at (100, 50).
  EXPECT_FLOAT_EQ(minX, 92);
  EXPECT_FLOAT_EQ(maxX, 108);
  EXPECT_FLOAT_EQ(minY, 42);
  EXPECT_FLOAT_EQ(maxY, 58);

  host->advanceSeconds(1);
  // The renderer collects batches across draws, so the first system's batch is cleared before
  // counting again.
  renderer.batches.clear();
  textured->draw(renderer, Affine());
  ASSERT_EQ(renderer.batches.size(), 1u);
  ASSERT_NE(renderer.batches[0].texture, nullptr);
  EXPECT_EQ(renderer.batches[0].texture->name, "particle.png");
  // All particles of a system share a single batch, with six vertices for each.
  EXPECT_EQ(renderer.batches[0].vertices.size(), 6u * textured->particleCount());
}
