#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// One glyph of a page image, in texels (y down), and where it sits on a line.
struct BitmapGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int xOffset = 0, yOffset = 0, xAdvance = 0;
  int page = 0;
};

// A bitmap font in the common text .fnt format.
struct BitmapFont {
  int lineHeight = 0;
  int base = 0;
  std::vector<std::string> pages;  // page image files by id, relative to the .fnt
  std::unordered_map<uint32_t, BitmapGlyph> glyphs;
  std::unordered_map<uint64_t, int> kerning;

  const BitmapGlyph* glyph(uint32_t id) const;
  int kerningBetween(uint32_t first, uint32_t second) const;
};

// Reads the text of a .fnt ("info", "common", "page", "char", "kerning" lines; other lines and keys are
// ignored). Nothing, with the reason in `error`, for a line whose number is missing or not a number, a font
// without a line height or pages, or a glyph on a page that is not listed.
std::optional<BitmapFont> parseBitmapFont(const std::string& text, std::string& error);

}  // namespace eng
