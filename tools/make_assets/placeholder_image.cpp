#include "make_assets/placeholder_image.h"

#include <algorithm>
#include <vector>

#include "make_assets/shapes.h"

namespace assetgen {

namespace {

// The colours under the caption's box; a see-through picture counts as the painter's colour there.
std::vector<Color4> coloursUnder(const Canvas& canvas, const LabelPen::Setting& at, Color4 painted) {
  std::vector<Color4> colours;
  for (int y = std::max(0, at.y); y < std::min(canvas.height(), at.y + at.height); ++y)
    for (int x = std::max(0, at.x); x < std::min(canvas.width(), at.x + at.width); ++x) {
      const Color4 c = canvas.pixel(x, y);
      if (c.a >= 128) colours.push_back(c);
    }
  if (colours.empty()) colours.push_back(painted);
  return colours;
}

}  // namespace

Canvas placeholderImage(const std::string& name, KindPainter painter, int width, int height, const std::string& label,
                        CaptionPlace place, LabelPen& pen) {
  Canvas canvas(width, height);
  if (nameMentions(name, {"transparent"})) return canvas;
  const Color4 painted = painter(canvas, name);
  // Keep a margin so the caption stays clear of borders and rounded corners.
  std::optional<LabelPen::Setting> setting = place == CaptionPlace::Corner
                                                 ? pen.fit(label, width / 4, height / 16)
                                                 : pen.fit(label, width * 8 / 10, height * 6 / 10);
  if (!setting) return canvas;
  if (place == CaptionPlace::Corner) {
    const int margin = std::max(2, height / 64);
    setting->x = margin;
    setting->y = height - margin - setting->height;
  } else {
    setting->x = (width - setting->width) / 2;
    setting->y = (height - setting->height) / 2;
  }
  const std::vector<Color4> under = coloursUnder(canvas, *setting, painted);
  const Color4 ink = textColourOn(under);
  const bool readable =
      std::all_of(under.begin(), under.end(), [ink](Color4 c) { return contrastRatio(ink, c) >= 4.5f; });
  if (!readable) {
    // A busy spot (a face's eyes, a ring's edge) gets a plain plate under the caption.
    const float w = static_cast<float>(setting->width), h = static_cast<float>(setting->height);
    const Vec2 centre{static_cast<float>(setting->x) + w / 2, static_cast<float>(setting->y) + h / 2};
    canvas.fill(roundedRect(centre, w / 2 + 2, h / 2, h / 4), ink.r == 0 ? kWhiteInk : kBlackInk);
  }
  pen.draw(canvas, label, *setting, ink);
  return canvas;
}

}  // namespace assetgen
