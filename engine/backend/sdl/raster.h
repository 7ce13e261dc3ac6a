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
  bool opaque = false;  // every pixel's alpha is 255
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

// A value that varies linearly over a triangle: at(x, y) = c + dx x + dy y.
struct Plane {
  float c = 0, dx = 0, dy = 0;
  float at(float x, float y) const { return c + dx * x + dy * y; }
};

// One edge, kept as walked from its upper end so that the two triangles sharing it compute the same crossings.
struct Edge {
  float x0 = 0, y0 = 0, slope = 0;
  enum Kind : uint8_t { Left, Right, Below, Above } kind = Left;
};

// How the vertex colour applies: not at all (opaque white), as one colour for the triangle, or interpolated
// across it.
enum class Tint : uint8_t { None, Uniform, Varying };

// A triangle set up once for its target. Each row is drawn from this alone, so rows can be drawn in any order
// or in separate bands and still give the same pixels. The texture must outlive the drawing.
struct PreparedTriangle {
  const PixelSource* texture = nullptr;  // null: flat white
  Edge edges[3];
  Plane u, v;
  Plane r, g, b, a;  // only for Tint::Varying
  Color4 color;      // the corners' colour otherwise
  Tint tint = Tint::None;
  int firstRow = 0, endRow = 0;  // target rows that may hold pixels of the triangle
};

// Fills the pixels whose centres lie in the triangle (edges shared by two triangles are drawn once),
// sampling the nearest texel (or flat white when there is no texture), multiplied by the interpolated
// vertex colour and blended over the target. prepareTriangle is false when no pixel can be drawn;
// drawTriangleRows draws the triangle's part of the target rows [fromRow, toRow).
bool prepareTriangle(const PixelTarget& target, const PixelSource* texture, RasterVertex a, RasterVertex b,
                     RasterVertex c, PreparedTriangle& out);
// A triangle as asked for.
struct TriangleCorners {
  const PixelSource* texture = nullptr;
  RasterVertex corners[3];
};
// Whether two triangles that prepareTriangle took set every pixel of the target to an opaque colour: they are
// the two halves of one upright rectangle over the whole target, with opaque corners and opaque textures (or
// none). Whatever the target held before, they leave the same pixels.
bool coverOpaquely(const PixelTarget& target, const TriangleCorners& first, const TriangleCorners& second);
void drawTriangleRows(const PixelTarget& target, const PreparedTriangle& triangle, int fromRow, int toRow);

// Sets the target rows [fromRow, toRow) to one premultiplied colour.
void fillRows(const PixelTarget& target, uint32_t premultipliedArgb, int fromRow, int toRow);

// Conversions between straight alpha (files, run-time pixels) and the premultiplied pixels drawn here.
uint32_t premultiplied(uint32_t straightArgb);
uint32_t premultipliedArgb(Color4 straight);
uint32_t straight(uint32_t premultipliedArgb);
// The red and blue bytes of a 32-bit pixel swapped: 0xAABBGGRR and 0xAARRGGBB into each other.
inline uint32_t swapRedAndBlue(uint32_t pixel) {
  return (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
}
// to[i] = premultiplied(from[i]) for i in [0, n), with red and blue swapped first when `redBlueSwapped`;
// true when every pixel is opaque.
bool premultiplyRun(const uint32_t* from, uint32_t* to, int n, bool redBlueSwapped);
// to[i] = straight(from[i] | alpha) for i in [0, n): alpha 0xFF000000 takes every pixel as opaque.
void straightRun(const uint32_t* from, uint32_t* to, int n, uint32_t alpha);
// The same as R, G, B, A bytes at rgba + 4 i.
void straightRgbaRun(const uint32_t* from, uint8_t* rgba, int n, uint32_t alpha);

}  // namespace eng
