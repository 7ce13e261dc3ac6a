/*
 * Composites colours onto a 32-bit RGBA surface whose colour channels are not multiplied by alpha.
 * Shapes and pictures both become a coverage per pixel and pass through blend, the one place where
 * new colour is mixed with old. The pixel accessors check no bounds, so callers keep coordinates
 * inside the canvas.
 */
#include "make_assets/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// Sizes below 1 become 1.
Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32)) {
  if (!surface_) throw std::runtime_error(SDL_GetError());
  SDL_memset(surface_->pixels, 0, static_cast<size_t>(surface_->pitch) * surface_->h);
}

uint8_t* Canvas::at(int x, int y) const {
  return static_cast<uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch + x * 4;
}

Color4 Canvas::pixel(int x, int y) const {
  const uint8_t* p = at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void Canvas::clear(Color4 colour) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      uint8_t* p = at(x, y);
      p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
    }
}

void Canvas::blend(int x, int y, Color4 colour, float coverage) {
  const float a = coverage * colour.a / 255.0f;
  // Returning here also keeps `out` above zero, which the division below relies on.
  if (a <= 0.0f) return;
  uint8_t* p = at(x, y);
  if (a >= 1.0f) {
    p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = 255;
    return;
  }
  // White at coverage 0.5 over opaque black gives a = 0.5, below = 0.5 and out = 1, so each colour
  // channel becomes 128 and alpha stays 255.
  const float below = p[3] / 255.0f * (1.0f - a);
  const float out = a + below;
  auto channel = [&](uint8_t src, uint8_t dst) { return static_cast<uint8_t>((src * a + dst * below) / out + 0.5f); };
  p[0] = channel(colour.r, p[0]);
  p[1] = channel(colour.g, p[1]);
  p[2] = channel(colour.b, p[2]);
  p[3] = static_cast<uint8_t>(out * 255.0f + 0.5f);
}

void Canvas::fill(const Shape& shape, Color4 top, Color4 bottom) {
  const int w = width(), h = height();
  for (int y = 0; y < h; ++y) {
    // A one-row canvas takes `top`, which avoids dividing by zero.
    const Color4 colour = mix(top, bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f);
    for (int x = 0; x < w; ++x) {
      // A distance of half a pixel either side of the edge gives the antialiased rim.
      const float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      blend(x, y, colour, coverage);
    }
  }
}

void Canvas::draw(SDL_Surface* picture, int x, int y) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return;
  for (int py = 0; py < rgba->h; ++py) {
    const int ty = y + py;
    if (ty < 0 || ty >= height()) continue;
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(py) * rgba->pitch;
    for (int px = 0; px < rgba->w; ++px) {
      const int tx = x + px;
      if (tx < 0 || tx >= width()) continue;
      const uint8_t* s = row + px * 4;
      // The source alpha goes in as coverage with the colour itself opaque; passing it in both
      // would apply it twice.
      blend(tx, ty, {s[0], s[1], s[2], 255}, s[3] / 255.0f);
    }
  }
}

}  // namespace assetgen
