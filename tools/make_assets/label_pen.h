#pragma once

#include <SDL_ttf.h>

#include <string>

#include "make_assets/canvas.h"

namespace assetgen {

// Writes short captions on placeholder pictures with one TrueType font, shrinking them to fit.
class LabelPen {
 public:
  // Throws std::runtime_error when the font cannot be opened (TTF_Init must have run).
  explicit LabelPen(const std::string& fontPath);
  ~LabelPen();
  LabelPen(const LabelPen&) = delete;
  LabelPen& operator=(const LabelPen&) = delete;

  // Draws `text` centred on the canvas; returns false (drawing nothing) when it would be too small to read.
  bool drawCentred(Canvas& canvas, const std::string& text, Color4 colour);

  static constexpr int kSmallestSize = 9;
  static constexpr int kLargestSize = 72;

 private:
  // The largest point size at which the text fits the box, or 0 when even the smallest does not.
  int sizeToFit(const std::string& text, int maxWidth, int maxHeight);

  TTF_Font* font_;
};

}  // namespace assetgen
