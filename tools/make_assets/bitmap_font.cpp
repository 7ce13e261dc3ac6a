#include "make_assets/bitmap_font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

constexpr int kFirstChar = 32, kLastChar = 126;
constexpr int kPageWidth = 512;
constexpr int kPadding = 2;
// Pairs that most fonts kern; only those this font actually kerns are written.
constexpr const char* kKerningPairs[] = {"AV", "AW", "AY", "AT", "Av", "Aw", "Ay", "LT", "LV", "LW", "LY",
                                         "Ta", "Te", "To", "Tr", "Ty", "Va", "Ve", "Vo", "Wa", "We", "Wo",
                                         "Ya", "Ye", "Yo", "P.", "P,", "F.", "F,", "T.", "V.", "Y."};

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct Glyph {
  int id = 0;
  SDL_Rect box{0, 0, 0, 0};  // inside `picture`
  SurfacePtr picture;        // RGBA32
  int x = 0, y = 0;          // on the page
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

// The smallest rectangle holding every pixel with some alpha; empty for a blank picture.
SDL_Rect inkBox(SDL_Surface* rgba) {
  int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
  for (int y = 0; y < rgba->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      if (row[x * 4 + 3] != 0) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Glyph renderGlyph(TTF_Font* font, int id, int spaceAdvance) {
  Glyph g;
  g.id = id;
  int minx, maxx, miny, maxy;
  TTF_GlyphMetrics32(font, static_cast<Uint32>(id), &minx, &maxx, &miny, &maxy, &g.xadvance);
  if (id == ' ') return g;
  // A leading space puts the pen at a known x even for glyphs that reach left of it (such as 'j'); the
  // picture's top row is the line's top, so the ink box gives the offsets directly.
  const char text[3] = {' ', static_cast<char>(id), '\0'};
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}));
  if (!rendered) throw std::runtime_error(std::string("cannot render glyph: ") + TTF_GetError());
  g.picture.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!g.picture) throw std::runtime_error(SDL_GetError());
  g.box = inkBox(g.picture.get());
  g.xoffset = g.box.x - spaceAdvance;
  g.yoffset = g.box.y;
  return g;
}

// Shelf packing, left to right and top to bottom; returns the page height needed (a power of two).
int packGlyphs(std::vector<Glyph>& glyphs) {
  int x = kPadding, y = kPadding, rowHeight = 0;
  for (Glyph& g : glyphs) {
    if (x + g.box.w + kPadding > kPageWidth) {
      x = kPadding;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    g.x = x, g.y = y;
    x += g.box.w + kPadding;
    rowHeight = std::max(rowHeight, g.box.h);
  }
  int height = 64;
  while (height < y + rowHeight + kPadding) height *= 2;
  return height;
}

std::string faceName(TTF_Font* font) {
  const char* family = TTF_FontFaceFamilyName(font);
  const char* style = TTF_FontFaceStyleName(font);
  std::string name = family ? family : "";
  if (style && std::string(style) != "Book" && std::string(style) != "Regular") name += std::string(" ") + style;
  return name;
}

}  // namespace

BitmapFont renderBitmapFont(const std::string& fontPath, int pixelSize, const std::string& pageFile) {
  std::unique_ptr<TTF_Font, FontDeleter> font(TTF_OpenFont(fontPath.c_str(), pixelSize));
  if (!font) throw std::runtime_error("cannot open font \"" + fontPath + "\": " + TTF_GetError());

  std::vector<std::string> kernings;
  for (const char* pair : kKerningPairs) {
    const int amount =
        TTF_GetFontKerningSizeGlyphs32(font.get(), static_cast<Uint32>(pair[0]), static_cast<Uint32>(pair[1]));
    if (amount != 0)
      kernings.push_back("kerning first=" + std::to_string(pair[0]) + " second=" + std::to_string(pair[1]) +
                         " amount=" + std::to_string(amount));
  }
  // Glyphs are rendered one by one; kerning between the leading space and the glyph would shift them.
  TTF_SetFontKerning(font.get(), 0);

  int spaceAdvance = 0;
  TTF_GlyphMetrics32(font.get(), ' ', nullptr, nullptr, nullptr, nullptr, &spaceAdvance);
  std::vector<Glyph> glyphs;
  for (int id = kFirstChar; id <= kLastChar; ++id) glyphs.push_back(renderGlyph(font.get(), id, spaceAdvance));
  const int pageHeight = packGlyphs(glyphs);

  BitmapFont out{{}, Canvas(kPageWidth, pageHeight)};
  // Transparent white, so filtering at glyph edges blends towards white rather than black.
  out.page.clear({255, 255, 255, 0});
  for (const Glyph& g : glyphs) {
    if (!g.picture || g.box.w == 0) continue;
    SDL_Rect from = g.box;
    SDL_Rect to{g.x, g.y, g.box.w, g.box.h};
    SDL_SetSurfaceBlendMode(g.picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(g.picture.get(), &from, out.page.surface(), &to);
  }

  const bool bold = faceName(font.get()).find("Bold") != std::string::npos;
  std::ostringstream fnt;
  fnt << "info face=\"" << faceName(font.get()) << "\" size=" << pixelSize << " bold=" << bold
      << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << kPadding << ","
      << kPadding << " outline=0\n";
  fnt << "common lineHeight=" << TTF_FontLineSkip(font.get()) << " base=" << TTF_FontAscent(font.get())
      << " scaleW=" << kPageWidth << " scaleH=" << pageHeight
      << " pages=1 packed=0 alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n";
  fnt << "page id=0 file=\"" << pageFile << "\"\n";
  fnt << "chars count=" << glyphs.size() << "\n";
  for (const Glyph& g : glyphs)
    fnt << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.box.w << " height=" << g.box.h
        << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
  fnt << "kernings count=" << kernings.size() << "\n";
  for (const std::string& line : kernings) fnt << line << "\n";
  out.description = fnt.str();
  return out;
}

}  // namespace assetgen
