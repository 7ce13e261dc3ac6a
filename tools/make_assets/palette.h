#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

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

// Dark text on light colours, white text on dark ones.
Color4 textColourOn(Color4 background);

}  // namespace assetgen
