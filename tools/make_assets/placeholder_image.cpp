#include "make_assets/placeholder_image.h"

namespace assetgen {

Canvas placeholderImage(const std::string& name, KindPainter painter, int width, int height, const std::string& label,
                        LabelPen& pen) {
  Canvas canvas(width, height);
  if (nameMentions(name, {"transparent"})) return canvas;
  const Color4 behindLabel = painter(canvas, name);
  pen.drawCentred(canvas, label, textColourOn(behindLabel));
  return canvas;
}

}  // namespace assetgen
