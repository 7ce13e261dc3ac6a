/*
 * Builds shapes as functions from a point to a signed distance: negative inside, zero on the edge,
 * positive outside. The basic shapes capture their measures by value and the combining functions
 * move other shapes into themselves, so a result keeps no reference to its maker's locals.
 * Distances stay in the canvas's units, which lets shapes be joined, inset or rimmed in any
 * nesting.
 */
#include "make_assets/shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

Shape circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return length(p - centre) - radius; };
}

// Both radii must be above zero, since the point is divided by them.
Shape ellipse(Vec2 centre, float radiusX, float radiusY) {
  // Scaled circle distance: exact on the axes and close enough elsewhere for a one-pixel rim.
  const float scale = std::min(radiusX, radiusY);
  return [=](Vec2 p) {
    const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
    return (length(q) - 1.0f) * scale;
  };
}

Shape roundedRect(Vec2 centre, float halfWidth, float halfHeight, float cornerRadius) {
  const float r = std::clamp(cornerRadius, 0.0f, std::min(halfWidth, halfHeight));
  return [=](Vec2 p) {
    // Measured from an inner rectangle shrunk by the corner radius. With half sizes 10 and 6,
    // radius 2 and a point 13 to the right, qx is 5 and qy is -4, so the result is 5 - 2 = 3
    // outside.
    const float qx = std::fabs(p.x - centre.x) - halfWidth + r;
    const float qy = std::fabs(p.y - centre.y) - halfHeight + r;
    const float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Shape star(Vec2 centre, float radius, float innerRatio) {
  // Folds the plane into one point's wedge, then measures to that point's two edges.
  const Vec2 k1{0.809016994f, -0.587785252f};
  const Vec2 k2{-k1.x, k1.y};
  // Runs from the tip at (0, 1) to the inner corner, a tenth of a turn away at innerRatio from the
  // centre.
  const Vec2 edge = Vec2{-k1.y * innerRatio, k1.x * innerRatio} - Vec2{0, 1};
  return [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - centre.x) / radius, (centre.y - p.y) / radius};
    // Mirrors the point only if it lies beyond the fold line; the two folds and the fabs after
    // them bring each of the five points onto the top one.
    q = q - k1 * (2.0f * std::max(dot(k1, q), 0.0f));
    q = q - k2 * (2.0f * std::max(dot(k2, q), 0.0f));
    q.x = std::fabs(q.x);
    q.y -= 1.0f;
    const float h = std::clamp(dot(q, edge) / dot(edge, edge), 0.0f, 1.0f);
    // Tells which side of the edge the point is on; the star's centre comes out negative, so
    // inside.
    const float side = q.y * edge.x - q.x * edge.y;
    return length(q - edge * h) * (side < 0 ? -1.0f : 1.0f) * radius;
  };
}

Shape heart(Vec2 centre, float size) {
  // The unit heart spans x -0.6..0.6 and y 0..1.1 with its tip at the origin (y up).
  const float scale = size / 1.21f;
  // Half the unit height below the centre, so the heart is centred: at size 121 the scale is 100
  // and the tip lies 55 below.
  const Vec2 tip{centre.x, centre.y + 0.55f * scale};
  return [=](Vec2 p) {
    Vec2 q{std::fabs(p.x - tip.x) / scale, (tip.y - p.y) / scale};
    float d;
    // Beyond this line the nearest edge is the round lobe; otherwise it is the notch at (0, 1) or
    // the straight side along y = x.
    if (q.y + q.x > 1.0f) {
      d = length(q - Vec2{0.25f, 0.75f}) - 0.35355339f;
    } else {
      const float toTop = length(q - Vec2{0.0f, 1.0f});
      const float m = 0.5f * std::max(q.x + q.y, 0.0f);
      const float toAxis = length(q - Vec2{m, m});
      d = std::min(toTop, toAxis) * (q.x - q.y < 0 ? -1.0f : 1.0f);
    }
    return d * scale;
  };
}

Shape blob(Vec2 centre, float radiusX, float radiusY, uint32_t seed) {
  // The seed gives two phases between 0 and 6.27, about a full turn: seed 1000 gives 3.72 and
  // 0.01.
  const float phase1 = static_cast<float>(seed % 628u) / 100.0f;
  const float phase2 = static_cast<float>((seed / 628u) % 628u) / 100.0f;
  const float scale = std::min(radiusX, radiusY);
  return [=](Vec2 p) {
    const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
    const float angle = std::atan2(q.y, q.x);
    // Ranges from 0.8 to 1.0, so the blob never leaves its radii. Whole multiples of the angle
    // make the outline close where atan2 jumps.
    const float wobble = 0.9f + 0.06f * std::sin(3.0f * angle + phase1) + 0.04f * std::sin(5.0f * angle + phase2);
    return (length(q) - wobble) * scale;
  };
}

Shape segment(Vec2 a, Vec2 b, float halfWidth) {
  return [=](Vec2 p) {
    const Vec2 ab = b - a, ap = p - a;
    // Clamping to the ends gives round caps that reach halfWidth past a and b. The small floor
    // avoids dividing by zero when a equals b, which then draws a dot.
    const float t = std::clamp(dot(ap, ab) / std::max(dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return length(ap - ab * t) - halfWidth;
  };
}

Shape convexPolygon(std::vector<Vec2> corners) {
  // The farthest of the edges' lines, measured outwards: exact along the edges, close enough at the corners.
  float turn = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // The sum's sign tells the winding, so corners may be listed in either direction.
    turn += (b.x - a.x) * (b.y + a.y);
  }
  const float outwards = turn > 0 ? 1.0f : -1.0f;
  return [corners = std::move(corners), outwards](Vec2 p) {
    float farthest = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      const Vec2 edge = b - a;
      const float side = (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)) / std::max(length(edge), 1e-6f);
      farthest = std::max(farthest, outwards * side);
    }
    return farthest;
  };
}

Shape unite(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape subtract(Shape from, Shape cut) {
  // Negating the cut turns it inside out, so only points outside it remain.
  return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape inset(Shape shape, float amount) {
  // A point 3 inside has distance -3; an amount of 4 makes it 1, now outside.
  return [shape = std::move(shape), amount](Vec2 p) { return shape(p) + amount; };
}

Shape rim(Shape shape, float width) {
  // The band lies wholly within the shape's edge: at width 4 it covers distances from -4 to 0.
  return [shape = std::move(shape), width](Vec2 p) { return std::fabs(shape(p) + width / 2) - width / 2; };
}

Shape diagonalStripes(float period) {
  return [period](Vec2 p) {
    const float along = std::fmod(p.x + p.y, period);
    // Each stripe fills the middle half of a period: 10 to 30 for a period of 40. The factor turns
    // a difference in x + y into distance across the stripe.
    return (std::fabs(along - period / 2) - period / 4) * 0.70710678f;
  };
}

}  // namespace assetgen
