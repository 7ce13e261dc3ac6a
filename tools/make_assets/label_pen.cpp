/*
 * Measures and renders captions with one open font whose size is changed in place, so each step
 * first sets the size it needs. A caller fits the text, sets the position in the returned setting,
 * then draws it.
 */
#include "make_assets/label_pen.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

LabelPen::LabelPen(const std::string& fontPath) : font_(TTF_OpenFont(fontPath.c_str(), kLargestSize)) {
  if (!font_) throw std::runtime_error("cannot open font \"" + fontPath + "\": " + TTF_GetError());
}

LabelPen::~LabelPen() { TTF_CloseFont(font_); }

int LabelPen::sizeToFit(const std::string& text, int maxWidth, int maxHeight) {
  int size = std::min(kLargestSize, maxHeight);
  // A text 200 wide at size 40 in a box 100 wide tries min(39, 20) = 20 next. The size drops by at
  // least one each turn, so the loop ends.
  while (size >= kSmallestSize) {
    int w = 0, h = 0;
    if (TTF_SetFontSize(font_, size) != 0 || TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
    if (w <= maxWidth && h <= maxHeight) return size;
    // Text width grows about linearly with the size, so one proportional step lands close.
    size = std::min(size - 1, size * maxWidth / std::max(w, 1));
  }
  return 0;
}

std::optional<LabelPen::Setting> LabelPen::fit(const std::string& text, int maxWidth, int maxHeight) {
  if (text.empty()) return std::nullopt;
  const int size = sizeToFit(text, maxWidth, maxHeight);
  Setting setting;
  if (size == 0 || TTF_SetFontSize(font_, size) != 0 ||
      TTF_SizeUTF8(font_, text.c_str(), &setting.width, &setting.height) != 0)
    return std::nullopt;
  setting.size = size;
  return setting;
}

void LabelPen::draw(Canvas& canvas, const std::string& text, const Setting& setting, Color4 colour) {
  if (TTF_SetFontSize(font_, setting.size) != 0) return;
  // The text is rendered opaque; the alpha of `colour` is not used.
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
  if (rendered) canvas.draw(rendered.get(), setting.x, setting.y);
}

}  // namespace assetgen
