/*
 * Turns asset names into colours and computes with those colours. A name is either searched for a
 * colour word or hashed to a hue, so the same name gives the same colour on each run. Mixing works
 * directly on the stored bytes, while luminance and contrast are measured in linear light. The
 * functions at the end combine the two, to reach a wanted luminance or to pick an ink for a set of
 * backgrounds.
 */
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

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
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

// Only the name is lowered, so the words must be passed in lower case. A word also matches inside
// a longer one.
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
  // Hue in sixths of a turn, 0 up to but not including 6: a remainder of 90 gives 1.5, so case 1
  // below, with x at half the chroma.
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
  // Lifts the three channels equally, so that the largest equals the requested value.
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

float relativeLuminance(Color4 c) {
  auto linear = [](uint8_t channel) {
    const float v = static_cast<float>(channel) / 255.0f;
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color4 a, Color4 b) {
  const float la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color4 atLuminance(Color4 c, float luminance) {
  const Color4 towards = relativeLuminance(c) > luminance ? Color4{0, 0, 0, c.a} : Color4{255, 255, 255, c.a};
  // Luminance changes steadily along the mix, so halving the step finds the amount.
  float low = 0, high = 1;
  for (int step = 0; step < 20; ++step) {
    const float middle = (low + high) / 2;
    // Both sides are distances from the starting luminance, so one test serves darkening and
    // lightening.
    const bool pastIt = std::fabs(relativeLuminance(mix(c, towards, middle)) - relativeLuminance(c)) >
                        std::fabs(luminance - relativeLuminance(c));
    (pastIt ? high : low) = middle;
  }
  return mix(c, towards, low);
}

// Each ink is judged by its worst background. 21 is the highest possible ratio, so the first
// colour replaces it; an empty list or a tie gives white.
Color4 textColourOn(const std::vector<Color4>& backgrounds) {
  float black = 21, white = 21;
  for (Color4 c : backgrounds) {
    black = std::min(black, contrastRatio(kBlackInk, c));
    white = std::min(white, contrastRatio(kWhiteInk, c));
  }
  return black > white ? kBlackInk : kWhiteInk;
}

}  // namespace assetgen
