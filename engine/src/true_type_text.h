#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/renderer.h"
#include "eng/text_alignment.h"

namespace eng {

// Text set in a TrueType font: laid out (lines, size) as soon as it is set, turned into pixels when it is
// first drawn after a change.
class TrueTypeText {
 public:
  struct Style {
    std::string fontName;
    float fontSize = 12;
    // A box to set the text in; 0 in a dimension takes the text's own extent. Lines wider than a
    // positive box width wrap.
    Size box;
    TextAlignment horizontal = TextAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;

    bool operator==(const Style& o) const {
      return fontName == o.fontName && fontSize == o.fontSize && box == o.box && horizontal == o.horizontal &&
             vertical == o.vertical;
    }
  };

  void set(const std::string& text, const Style& style);
  const std::string& text() const { return text_; }
  const Style& style() const { return style_; }
  // The box when one is given, else the lines' extent.
  Size size() const { return size_; }

  // White text over (0, 0)-size() of node space, tinted.
  void draw(Renderer& renderer, const Affine& toWorld, Color4 tint);

 private:
  void render();

  std::string text_;
  Style style_;
  bool laidOut_ = false;
  std::string fontFile_;
  int pixelSize_ = 0;
  std::vector<std::string> lines_;
  std::vector<float> widths_;
  float lineSkip_ = 0;
  float textHeight_ = 0;
  Size size_;
  bool rendered_ = false;
  std::shared_ptr<const PixelImage> pixels_;
};

}  // namespace eng
