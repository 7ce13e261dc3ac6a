/*
 * Makes tightly packed premultiplied images, by converting caller's rows through premultiplyRun or
 * by repeating one colour, and works out `opaque` along the way.
 */
#include "premultiplied_image.h"

#include <algorithm>

#include "raster.h"

namespace eng {

PremultipliedImage premultipliedCopy(const void* rows, int width, int height, int pitch, bool redBlueSwapped) {
  PremultipliedImage image;
  // Left uninitialised; the loop below writes every pixel.
  image.pixels.reset(new uint32_t[size_t(width) * size_t(height)]);
  image.width = width;
  image.height = height;
  image.opaque = true;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rows) + size_t(y) * size_t(pitch));
    // `&=` does not short-circuit, so rows after a translucent one are still converted.
    image.opaque &= premultiplyRun(row, &image.pixels[size_t(y) * size_t(width)], width, redBlueSwapped);
  }
  return image;
}

PremultipliedImage filledImage(int width, int height, uint32_t argb) {
  PremultipliedImage image;
  const size_t count = size_t(width) * size_t(height);
  image.pixels.reset(new uint32_t[count]);
  std::fill_n(image.pixels.get(), count, argb);
  image.width = width;
  image.height = height;
  image.opaque = argb >> 24 == 255;
  return image;
}

}  // namespace eng
