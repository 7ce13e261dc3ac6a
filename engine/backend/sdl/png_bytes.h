#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace eng {

// An ARGB8888 image (straight alpha) as a whole PNG file in memory, so it reaches the disk in one checked
// write; nothing when it cannot be encoded (`why` says why).
std::optional<std::string> pngBytes(const SDL_Surface& image, std::string& why);

}  // namespace eng
