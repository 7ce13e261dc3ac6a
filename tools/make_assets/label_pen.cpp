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
  while (size >= kSmallestSize) {
    int w = 0, h = 0;
    if (TTF_SetFontSize(font_, size) != 0 || TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
    if (w <= maxWidth && h <= maxHeight) return size;
    // Text width grows about linearly with the size, so one proportional step lands close.
    size = std::min(size - 1, size * maxWidth / std::max(w, 1));
  }
  return 0;
}

bool LabelPen::drawCentred(Canvas& canvas, const std::string& text, Color4 colour) {
  if (text.empty()) return false;
  // Keep a margin so the caption stays clear of borders and rounded corners.
  const int size = sizeToFit(text, canvas.width() * 8 / 10, canvas.height() * 6 / 10);
  if (size == 0) return false;
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
  if (!rendered) return false;
  canvas.draw(rendered.get(), (canvas.width() - rendered->w) / 2, (canvas.height() - rendered->h) / 2);
  return true;
}

}  // namespace assetgen
