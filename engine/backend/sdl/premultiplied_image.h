#pragma once

#include <cstdint>
#include <memory>

namespace eng {

// Pixels as the renderer draws them: 0xAARRGGBB with premultiplied alpha, rows from the top, no padding.
struct PremultipliedImage {
  std::unique_ptr<uint32_t[]> pixels;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every alpha is 255
};

// Rows of 32-bit straight-alpha pixels, 0xAARRGGBB or, when `redBlueSwapped`, 0xAABBGGRR; `pitch` in bytes.
PremultipliedImage premultipliedCopy(const void* rows, int width, int height, int pitch, bool redBlueSwapped);
// Every pixel one premultiplied colour.
PremultipliedImage filledImage(int width, int height, uint32_t premultipliedArgb);

}  // namespace eng
