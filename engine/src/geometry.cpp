/*
 * Builds, combines and inverts 2D affine transforms. A point maps to x' = a*x + c*y + tx and y' =
 * b*x + d*y + ty.
 */
#include "eng/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

// 90 degrees takes (1, 0) to (0, -1), which is clockwise when y points up.
Affine Affine::rotationDegrees(float degrees) {
  double r = degrees * M_PI / 180.0;
  float c = static_cast<float>(std::cos(r));
  float s = static_cast<float>(std::sin(r));
  return {c, -s, s, c, 0, 0};
}

// The product applies o first and this transform second.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
  float det = a * d - b * c;
  // A zero scale on one axis ends here; coordinates mapped through the NaN result fail ordered
  // comparisons.
  if (det == 0) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan, nan, nan, nan};
  }
  float k = 1 / det;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// The result is the upright box around the four mapped corners, so a rotated rectangle usually
// gets a larger one.
Rect Affine::applyToRect(const Rect& r) const {
  Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
               apply({r.maxX(), r.maxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
