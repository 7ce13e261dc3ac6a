#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/node.h"
#include "eng/renderer.h"
#include "eng/text_alignment.h"

namespace eng {

struct BitmapFont;
struct BitmapGlyph;
class TrueTypeText;

// Text drawn with the glyphs of a bitmap font (.fnt and its page images in the asset folder), in the font's
// own colours tinted by the node's colour. Content size: the widest line (advances plus kerning) by one
// line height per line. A width > 0 wraps lines that would be drawn wider than it: the width is in the
// parent's units, so it is measured against the text times the label's own x scale (a label at scale 0
// never wraps). Lines break between words only; a word wider than the width keeps its line. Lines are
// aligned across the widest one. A font that cannot be read is logged and the text is drawn in the
// fallback TrueType font instead.
class BitmapLabel : public Node {
 public:
  static Ref<BitmapLabel> create(const std::string& text, const std::string& fntFile, float width = 0,
                                 TextAlignment alignment = TextAlignment::Left);
  ~BitmapLabel() override;

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  // False when the text is drawn in the fallback TrueType font.
  bool hasBitmapFont() const { return font_ != nullptr; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

  static constexpr float kFallbackFontSize = 32;

 protected:
  BitmapLabel();

 private:
  struct PlacedGlyph {
    Rect local;   // in node space
    Rect texels;  // in the page image, y down
    int page;
  };
  void scaleChanged() override;
  void layOut();
  // The width lines wrap at in the label's own units; 0 for no wrap.
  float wrapWidth() const;
  // The line's width; with `placed`, also where each glyph of a line at (x, top) goes.
  float advanceLine(const std::vector<uint32_t>& codePoints, float x, float top,
                    std::vector<PlacedGlyph>* placed) const;

  std::string text_;
  float width_ = 0;
  float laidOutWrapWidth_ = 0;
  TextAlignment alignment_ = TextAlignment::Left;
  std::shared_ptr<const BitmapFont> font_;
  std::vector<std::string> pageImages_;
  std::vector<PlacedGlyph> glyphs_;
  std::unique_ptr<TrueTypeText> fallback_;
  std::vector<Vertex> vertices_;
};

}  // namespace eng
