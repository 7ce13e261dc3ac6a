#include "make_assets/particle_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "make_assets/plist_dictionary.h"

namespace assetgen {

namespace {

struct Rgbaf {
  float r, g, b, a;
};

// A quantity and the spread around it, as the format pairs them.
struct Varied {
  float value, variance;
};

struct BurstStyle {
  const char* word;  // found in the name without regard to case; the last entry's empty word fits any name
  int maxParticles;
  float duration;
  Varied lifespan, angle, speed, startSize, finishSize;
  float gravityX, gravityY, spreadX, spreadY;
  Rgbaf start, startVariance, finish, finishVariance;
  float rotationEnd;
};

constexpr Rgbaf kNoVariance{0, 0, 0, 0};
// A wide variance around mid grey gives every particle its own colour.
constexpr Rgbaf kMulticolour{0.55f, 0.55f, 0.55f, 1.0f};
constexpr Rgbaf kMulticolourVariance{0.45f, 0.45f, 0.45f, 0.0f};
constexpr Rgbaf kMulticolourFaded{0.55f, 0.55f, 0.55f, 0.0f};

// Checked in order: "fireworkstars" is a firework, not a star. "loon" matches the asset's "Baloons" as well
// as "balloons".
// clang-format off
constexpr std::array<BurstStyle, 6> kStyles{{
//   word       max  dur   lifespan      angle      speed      start    finish   gravity   spread
    {"flower",    60, 0.6f, {1.0f, 0.3f}, {90, 180}, {160, 60}, {28, 10}, {12, 4}, 0, -250,  10,  10,
     {1.0f, 0.45f, 0.7f, 1.0f}, {0.05f, 0.15f, 0.15f, 0}, {1.0f, 0.7f, 0.85f, 0}, kNoVariance, 360},
    {"firework", 120, 0.4f, {1.2f, 0.3f}, {90, 180}, {260, 80}, {18, 6},  {4, 2},  0, -200,   6,   6,
     kMulticolour, kMulticolourVariance, kMulticolourFaded, kMulticolourVariance, 90},
    {"loon",      20, 1.0f, {1.6f, 0.3f}, {90, 30},  {80, 30},  {30, 6},  {26, 4}, 0,   40,  20,   6,
     kMulticolour, kMulticolourVariance, kMulticolourFaded, kMulticolourVariance, 0},
    {"star",      30, 0.3f, {0.6f, 0.2f}, {90, 180}, {120, 40}, {16, 6},  {4, 2},  0,    0,   4,   4,
     {1.0f, 0.88f, 0.25f, 1.0f}, {0, 0.08f, 0.1f, 0}, {1.0f, 0.95f, 0.6f, 0}, kNoVariance, 180},
    {"complete", 150, 0.8f, {1.5f, 0.4f}, {90, 180}, {300, 90}, {24, 8},  {8, 4},  0, -150, 200, 100,
     {1.0f, 0.8f, 0.2f, 1.0f}, {0, 0.1f, 0.1f, 0}, {1.0f, 0.9f, 0.5f, 0}, kNoVariance, 270},
    {"",          40, 0.5f, {1.0f, 0.3f}, {90, 180}, {150, 50}, {20, 6},  {6, 2},  0, -100,   8,   8,
     {1, 1, 1, 1}, kNoVariance, {1, 1, 1, 0}, kNoVariance, 180},
}};
// clang-format on

const BurstStyle& styleFor(const std::string& name) {
  for (const BurstStyle& style : kStyles)
    if (nameMentions(name, {style.word})) return style;
  return kStyles.back();
}

void addVaried(PlistDictionary& plist, const std::string& key, Varied v) {
  plist.addReal(key, v.value);
  plist.addReal(key + "Variance", v.variance);
}

void addColour(PlistDictionary& plist, const std::string& prefix, Rgbaf c) {
  plist.addReal(prefix + "Red", c.r);
  plist.addReal(prefix + "Green", c.g);
  plist.addReal(prefix + "Blue", c.b);
  plist.addReal(prefix + "Alpha", c.a);
}

}  // namespace

std::string particleDescription(const std::string& name) {
  const BurstStyle& s = styleFor(name);
  Rgbaf start = s.start, finish = s.finish;
  if (auto named = colourNamedIn(name)) {
    start = {named->r / 255.0f, named->g / 255.0f, named->b / 255.0f, 1.0f};
    finish = {start.r, start.g, start.b, 0.0f};
  }

  PlistDictionary plist;
  plist.addInteger("maxParticles", s.maxParticles);
  plist.addReal("duration", s.duration);
  addVaried(plist, "particleLifespan", s.lifespan);
  plist.addInteger("emitterType", 0);  // gravity mode
  addVaried(plist, "angle", s.angle);
  addVaried(plist, "speed", s.speed);
  plist.addReal("gravityx", s.gravityX);
  plist.addReal("gravityy", s.gravityY);
  plist.addReal("sourcePositionVariancex", s.spreadX);
  plist.addReal("sourcePositionVariancey", s.spreadY);
  addVaried(plist, "startParticleSize", s.startSize);
  addVaried(plist, "finishParticleSize", s.finishSize);
  addColour(plist, "startColor", start);
  addColour(plist, "startColorVariance", s.startVariance);
  addColour(plist, "finishColor", finish);
  addColour(plist, "finishColorVariance", s.finishVariance);
  plist.addReal("rotationStart", 0);
  plist.addReal("rotationEnd", s.rotationEnd);
  plist.addReal("radialAcceleration", 0);
  plist.addReal("tangentialAcceleration", 0);
  // Every particle leaves the emitter within the burst's duration.
  plist.addReal("emissionRate", s.maxParticles / s.duration);
  plist.addInteger("blendFuncSource", 770);     // source alpha
  plist.addInteger("blendFuncDestination", 1);  // one: additive glow
  plist.addString("textureFileName", kParticleTexture);
  return plist.toXml();
}

Canvas particleTexture() {
  Canvas dot(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 16.0f;
      const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 16.0f);
      dot.blend(x, y, {255, 255, 255, 255}, fade * fade);
    }
  return dot;
}

}  // namespace assetgen
