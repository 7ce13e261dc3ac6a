#pragma once

#include <SDL_ttf.h>

#include <string>

namespace eng {

// The font file a name stands for: a .ttf or .otf in the asset folder whose name (with or without its
// extension) matches without regard to case, else the bundled DejaVuSans.ttf of the asset folder, else the
// system's copy. Empty when there is no font file at all.
std::string fontFileFor(const std::string& fontName);

// The font at a pixel size, opened once and kept; null (logged) when the file cannot be opened.
TTF_Font* openFont(const std::string& path, int pixelSize);

}  // namespace eng
