#include "make_assets/palette.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace assetgen {

namespace {

struct NamedColour {
  const char* word;
  Color4 colour;
};

// Longer words first so "yellow" is not read as "red" inside some other word.
constexpr std::array<NamedColour, 10> kNamedColours{{
    {"yellow", {255, 206, 64, 255}},
    {"orange", {255, 145, 48, 255}},
    {"purple", {150, 90, 200, 255}},
    {"green", {92, 184, 92, 255}},
    {"black", {34, 34, 40, 255}},
    {"white", {250, 250, 250, 255}},
    {"pink", {255, 128, 180, 255}},
    {"blue", {64, 140, 230, 255}},
    {"grey", {140, 140, 140, 255}},
    {"red", {224, 58, 52, 255}},
}};

std::string lowerCase(const std::string& s) {
  std::string out = s;
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

uint32_t nameHash(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

bool nameMentions(const std::string& name, std::initializer_list<const char*> words) {
  const std::string lower = lowerCase(name);
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower.find(w) != std::string::npos; });
}

std::optional<Color4> colourNamedIn(const std::string& name) {
  const std::string lower = lowerCase(name);
  for (const NamedColour& named : kNamedColours)
    if (lower.find(named.word) != std::string::npos) return named.colour;
  return std::nullopt;
}

Color4 colourForName(const std::string& name, float saturation, float value) {
  const float hue = static_cast<float>(nameHash(name) % 360u) / 60.0f;
  const float chroma = value * saturation;
  const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  const float m = value - chroma;
  return {toByte(r + m), toByte(g + m), toByte(b + m), 255};
}

Color4 mix(Color4 from, Color4 to, float t) {
  auto channel = [t](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Color4 darker(Color4 c, float amount) { return mix(c, {0, 0, 0, c.a}, amount); }
Color4 lighter(Color4 c, float amount) { return mix(c, {255, 255, 255, c.a}, amount); }

Color4 withAlpha(Color4 c, uint8_t alpha) {
  c.a = alpha;
  return c;
}

Color4 textColourOn(Color4 background) {
  const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luma > 150.0f ? Color4{40, 40, 48, 255} : Color4{255, 255, 255, 255};
}

}  // namespace assetgen
