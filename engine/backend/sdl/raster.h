#pragma once

#include <cstdint>

#include "eng/renderer.h"

namespace eng {

// 32-bit pixels 0xAARRGGBB with premultiplied alpha (each colour channel already scaled by alpha), which
// keeps blending free of divisions; pitch counts pixels per row.
struct PixelSource {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

struct PixelTarget {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// A corner in target pixels (origin top left, y down) and texture texels.
struct RasterVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Color4 color;  // straight alpha
};

// Fills the pixels whose centres lie in the triangle (edges shared by two triangles are drawn once),
// sampling the nearest texel (or flat white when there is no texture), multiplied by the interpolated
// vertex colour and blended over the target.
void rasterTriangle(const PixelTarget& target, const PixelSource* texture, RasterVertex a, RasterVertex b,
                    RasterVertex c);

void fillPixels(const PixelTarget& target, Color4 color);

// Conversions between straight alpha (files, run-time pixels) and the premultiplied pixels drawn here.
uint32_t premultiplied(uint32_t straightArgb);
uint32_t straight(uint32_t premultipliedArgb);

}  // namespace eng
