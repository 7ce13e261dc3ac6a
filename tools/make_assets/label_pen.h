#pragma once

#include <SDL_ttf.h>

#include <optional>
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

  // Text set at the largest size that fits a box, and where it goes on the canvas (top-left corner).
  struct Setting {
    int size = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The text at the largest size that fits maxWidth x maxHeight, placed at (0, 0); nothing when it would be
  // too small to read.
  std::optional<Setting> fit(const std::string& text, int maxWidth, int maxHeight);
  void draw(Canvas& canvas, const std::string& text, const Setting& setting, Color4 colour);

  static constexpr int kSmallestSize = 9;
  static constexpr int kLargestSize = 72;

 private:
  // The largest point size at which the text fits the box, or 0 when even the smallest does not.
  int sizeToFit(const std::string& text, int maxWidth, int maxHeight);

  TTF_Font* font_;
};

}  // namespace assetgen
