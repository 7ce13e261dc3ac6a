#pragma once

#include <string>

#include "make_assets/canvas.h"

namespace assetgen {

// The texture every generated particle description points at.
inline constexpr const char* kParticleTexture = "particle.png";

// A short burst in the particle-designer plist format, its motion and colour chosen from words in the name.
std::string particleDescription(const std::string& name);

// A soft white dot, 32 x 32, that particles tint.
Canvas particleTexture();

}  // namespace assetgen
