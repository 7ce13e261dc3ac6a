#pragma once

#include <functional>
#include <vector>

#include "eng/geometry.h"

namespace assetgen {

using eng::Vec2;

// A shape as a signed distance in pixels from its edge: negative inside, positive outside. Canvas
// coordinates: origin top left, y down.
using Shape = std::function<float(Vec2)>;

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float radiusX, float radiusY);
Shape roundedRect(Vec2 centre, float halfWidth, float halfHeight, float cornerRadius);
// Five points, the top one straight up; `innerRatio` is the inner radius over the outer one.
Shape star(Vec2 centre, float radius, float innerRatio);
// A heart that fills a box `size` wide and about as high, centred on `centre`.
Shape heart(Vec2 centre, float size);
// A soft, slightly wobbly round shape whose wobble depends on `seed`.
Shape blob(Vec2 centre, float radiusX, float radiusY, uint32_t seed);

// A stroke of the given half width from a to b, with round ends.
Shape segment(Vec2 a, Vec2 b, float halfWidth);
// A convex polygon, its corners in either turning order.
Shape convexPolygon(std::vector<Vec2> corners);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
// The shape shrunk by `amount` pixels all round.
Shape inset(Shape shape, float amount);
// The band of the given width just inside the shape's edge.
Shape rim(Shape shape, float width);
// Diagonal stripes of the given period, half of it filled; intersect with a rim for a dashed outline.
Shape diagonalStripes(float period);

}  // namespace assetgen
