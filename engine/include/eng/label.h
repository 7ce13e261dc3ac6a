#pragma once

#include <memory>
#include <string>

#include "eng/node.h"
#include "eng/text_alignment.h"

namespace eng {

class TrueTypeText;

// Text in a TrueType font. The font name is matched without regard to case against the font files of the
// asset folder ("Cars" finds cars.ttf), falling back to the bundled DejaVu Sans. The text is white, tinted
// by the node's colour; "\n" starts a new line.
class Label : public Node {
 public:
  // Content size: the extent of the text.
  static Ref<Label> create(const std::string& text, const std::string& fontName, float fontSize);
  // Content size: the box (0 in a dimension takes the text's extent). The text is aligned inside it and a
  // line wider than a positive box width wraps.
  static Ref<Label> create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlignment hAlignment, VerticalAlignment vAlignment);
  ~Label() override;

  void setString(const std::string& text);
  const std::string& string() const;
  void setFontSize(float size);
  float fontSize() const;
  const std::string& fontName() const;

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  Label();

 private:
  void apply(const std::string& text, float fontSize);

  std::unique_ptr<TrueTypeText> text_;
};

}  // namespace eng
