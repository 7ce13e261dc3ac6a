#pragma once

#include <string>

#include "make_assets/canvas.h"

namespace assetgen {

// A bitmap font in the common BMFont text format and its single page: white glyphs on transparent, so the
// label's colour tints them.
struct BitmapFont {
  std::string description;
  Canvas page;
};

// Renders printable ASCII (32..126) of a TrueType font at `pixelSize`; `pageFile` is the page's file name as
// the description names it. Throws std::runtime_error when the font cannot be used (TTF_Init must have run).
BitmapFont renderBitmapFont(const std::string& fontPath, int pixelSize, const std::string& pageFile);

}  // namespace assetgen
