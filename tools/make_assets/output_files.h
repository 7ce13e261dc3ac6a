#pragma once

#include <SDL.h>

#include <string>

namespace assetgen {

// Each writer goes through a temporary file renamed into place, so an interrupted build never leaves a torn
// asset, and creates missing parent folders. Failures are logged and return false.
bool writeFile(const std::string& path, const std::string& bytes);
bool writePng(SDL_Surface* picture, const std::string& path);
bool copyFile(const std::string& from, const std::string& to);

}  // namespace assetgen
