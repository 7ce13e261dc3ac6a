#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "eng/renderer.h"

namespace assetgen {

using eng::Color4;

// A stable hash of an asset name, so the same name always gets the same colours.
uint32_t nameHash(const std::string& name);

// True when the lower-cased name contains any of the words.
bool nameMentions(const std::string& name, std::initializer_list<const char*> words);

// A colour word in the file name ("blue", "black", "Orange", ...), matched without regard to case.
std::optional<Color4> colourNamedIn(const std::string& name);

// A pleasant colour picked by the name's hash, at the given saturation and value (0..1).
Color4 colourForName(const std::string& name, float saturation, float value);

Color4 mix(Color4 from, Color4 to, float t);
Color4 darker(Color4 c, float amount);
Color4 lighter(Color4 c, float amount);
Color4 withAlpha(Color4 c, uint8_t alpha);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two colours (1 .. 21), as WCAG 2 defines
// them; alpha is ignored.
float relativeLuminance(Color4 c);
float contrastRatio(Color4 a, Color4 b);

// The colour's hue at the given relative luminance, reached by mixing it with black or white.
Color4 atLuminance(Color4 c, float luminance);

// Black or white, whichever contrasts more with every one of the colours (at least 4.5:1 against any
// single colour).
Color4 textColourOn(const std::vector<Color4>& backgrounds);

inline constexpr Color4 kBlackInk{0, 0, 0, 255};
inline constexpr Color4 kWhiteInk{255, 255, 255, 255};
// The luminance that gives black and white text the same contrast (about 4.6:1): surfaces the game writes
// on in either colour.
inline constexpr float kEitherInkLuminance = 0.179f;
// Dark enough for white text at 5:1 and more.
inline constexpr float kWhiteInkLuminance = 0.15f;
// Light enough for black text at 15:1, and for dark red at 6:1.
inline constexpr float kBlackInkLuminance = 0.7f;

}  // namespace assetgen
