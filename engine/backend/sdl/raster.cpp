#include "raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {

// x / 255 rounded, exact for 0..65535.
inline uint32_t div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// All four channels times k / 255, rounded as div255 does. Two channels share one multiply: each product
// stays below 2^16, so the lanes never meet.
inline uint32_t scaleChannels(uint32_t argb, uint32_t k) {
  uint32_t rb = (argb & 0xFF00FFu) * k + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t ag = ((argb >> 8) & 0xFF00FFu) * k + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
  return ag | rb;
}

// Premultiplied "over", without branches so that runs of pixels vectorise: a transparent source is all
// zeros and leaves the target as it is, an opaque one replaces it.
inline uint32_t over(uint32_t dst, uint32_t src) { return src + scaleChannels(dst, 255 - (src >> 24)); }

// A premultiplied texel times a straight-alpha colour.
inline uint32_t tinted(uint32_t texel, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t rgb =
      div255(((texel >> 16) & 255) * r) << 16 | div255(((texel >> 8) & 255) * g) << 8 | div255((texel & 255) * b);
  return scaleChannels((texel & 0xFF000000u) | rgb, a);
}

// A value that varies linearly over the triangle: at(x, y) = c + dx x + dy y.
struct Plane {
  float c = 0, dx = 0, dy = 0;
  float at(float x, float y) const { return c + dx * x + dy * y; }
};

Plane planeOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float area, float va, float vb,
              float vc) {
  Plane p;
  p.dx = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / area;
  p.dy = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / area;
  p.c = va - p.dx * a.x - p.dy * a.y;
  return p;
}

// One edge, walked from its upper end so that the two triangles sharing it compute the same crossings.
struct Edge {
  float x0 = 0, y0 = 0, slope = 0;
  enum Kind { Left, Right, Below, Above } kind = Left;

  Edge(const RasterVertex& from, const RasterVertex& to) {
    const RasterVertex* p = &from;
    const RasterVertex* q = &to;
    if (q->y < p->y || (q->y == p->y && q->x < p->x)) std::swap(p, q);
    x0 = p->x;
    y0 = p->y;
    const float dy = to.y - from.y;
    if (dy == 0) {
      // Horizontal: the inside lies below it (larger y) when it runs rightwards.
      kind = to.x > from.x ? Below : Above;
    } else {
      slope = (q->x - p->x) / (q->y - p->y);
      kind = dy < 0 ? Left : Right;
    }
  }
  float crossing(float y) const { return x0 + slope * (y - y0); }
};

struct Span {
  float lo, hi;  // pixel centres in [lo, hi)
};

// Applies one edge to the row's span; false when the row is outside.
bool clip(const Edge& e, float y, Span& s) {
  switch (e.kind) {
    case Edge::Left: s.lo = std::max(s.lo, e.crossing(y)); return true;
    case Edge::Right: s.hi = std::min(s.hi, e.crossing(y)); return true;
    case Edge::Below: return y >= e.y0;
    case Edge::Above: return y < e.y0;
  }
  return false;
}

struct Shading {
  Plane u, v, r, g, b, a;
  Color4 color;  // when the three corners agree
};

inline uint32_t channel(float value) { return static_cast<uint32_t>(std::min(std::max(value, 0.0f), 255.0f) + 0.5f); }

// How the vertex colour applies: not at all (opaque white), as opacity alone, as one colour for the
// triangle, or interpolated across it.
enum class Tint { None, Alpha, Colour, Varying };

// Blends a run of texels over the target under a tint that is the same for the whole run; a plain loop
// over arrays, which the compiler vectorises.
template <Tint kTint>
void blendRun(uint32_t* __restrict dst, const uint32_t* __restrict texels, int n, Color4 c) {
  for (int i = 0; i < n; ++i) {
    const uint32_t t = kTint == Tint::Alpha ? scaleChannels(texels[i], c.a) : tinted(texels[i], c.r, c.g, c.b, c.a);
    dst[i] = over(dst[i], t);
  }
}

// Texel coordinates step in 16.16 fixed point: exact sums, so a span's two ends bound all its texels.
constexpr int kFixedShift = 16;
constexpr float kFixedOne = 65536.0f;
constexpr float kFixedLimit = 1e9f;

inline int64_t toFixed(float v) {
  return static_cast<int64_t>(std::min(std::max(v, -kFixedLimit), kFixedLimit) * kFixedOne);
}

inline int64_t clampFixed(int64_t v, int64_t max) { return std::min(std::max(v, int64_t{0}), max); }

// Texels along a span, from (u, v) by (du, dv) per pixel.
template <bool kClamp>
struct Texels {
  const PixelSource& source;
  int64_t u, v, du, dv, maxU, maxV;
  uint32_t next() {
    const int64_t x = kClamp ? clampFixed(u, maxU) : u, y = kClamp ? clampFixed(v, maxV) : v;
    u += du, v += dv;
    return source.pixels[(y >> kFixedShift) * source.pitch + (x >> kFixedShift)];
  }
};

// The common case of an upright image: one texture row for the whole span.
template <bool kClamp>
struct RowTexels {
  const uint32_t* row;
  int64_t u, du, maxU;
  uint32_t next() {
    const int64_t x = kClamp ? clampFixed(u, maxU) : u;
    u += du;
    return row[x >> kFixedShift];
  }
};

struct White {
  uint32_t next() { return 0xFFFFFFFFu; }
};

template <Tint kTint, class Source>
void fillSpan(uint32_t* row, int from, int to, float y, const Shading& s, Source source) {
  if constexpr (kTint == Tint::None) {
    // Untinted images are mostly opaque or clear: a store or nothing beats blending every pixel.
    for (int i = from; i < to; ++i) {
      const uint32_t t = source.next(), a = t >> 24;
      if (a == 255)
        row[i] = t;
      else if (a != 0)
        row[i] = over(row[i], t);
    }
  } else if constexpr (kTint == Tint::Varying) {
    for (int i = from; i < to; ++i) {
      const float x = static_cast<float>(i) + 0.5f;
      row[i] = over(row[i], tinted(source.next(), channel(s.r.at(x, y)), channel(s.g.at(x, y)), channel(s.b.at(x, y)),
                                   channel(s.a.at(x, y))));
    }
  } else {
    // Texels go through a small buffer, which leaves the blending a loop over arrays.
    constexpr int kRun = 256;
    uint32_t texels[kRun];
    for (int start = from; start < to; start += kRun) {
      const int n = std::min(kRun, to - start);
      for (int k = 0; k < n; ++k) texels[k] = source.next();
      blendRun<kTint>(row + start, texels, n, s.color);
    }
  }
}

template <Tint kTint>
void fillTexturedSpan(uint32_t* row, int from, int to, float y, const Shading& s, const PixelSource& t) {
  const float x = static_cast<float>(from) + 0.5f;
  const int64_t u = toFixed(s.u.at(x, y)), v = toFixed(s.v.at(x, y));
  const int64_t du = toFixed(s.u.dx), dv = toFixed(s.v.dx);
  const int64_t lastU = u + du * (to - 1 - from), lastV = v + dv * (to - 1 - from);
  const int64_t maxU = (int64_t{t.width} << kFixedShift) - 1, maxV = (int64_t{t.height} << kFixedShift) - 1;
  const bool inside =
      std::min(u, lastU) >= 0 && std::max(u, lastU) <= maxU && std::min(v, lastV) >= 0 && std::max(v, lastV) <= maxV;
  if (dv == 0) {
    const uint32_t* texRow = t.pixels + (clampFixed(v, maxV) >> kFixedShift) * t.pitch;
    if (inside)
      fillSpan<kTint>(row, from, to, y, s, RowTexels<false>{texRow, u, du, maxU});
    else
      fillSpan<kTint>(row, from, to, y, s, RowTexels<true>{texRow, u, du, maxU});
  } else if (inside) {
    fillSpan<kTint>(row, from, to, y, s, Texels<false>{t, u, v, du, dv, maxU, maxV});
  } else {
    fillSpan<kTint>(row, from, to, y, s, Texels<true>{t, u, v, du, dv, maxU, maxV});
  }
}

template <Tint kTint>
void fillRow(uint32_t* row, int from, int to, float y, const Shading& s, const PixelSource* texture) {
  if (texture)
    fillTexturedSpan<kTint>(row, from, to, y, s, *texture);
  else
    fillSpan<kTint>(row, from, to, y, s, White{});
}

bool finite(const RasterVertex& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.u) && std::isfinite(p.v);
}

int clampedPixel(float value, int limit) {
  return static_cast<int>(std::min(std::max(value, 0.0f), static_cast<float>(limit)));
}

Tint tintOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
  if (a.color != b.color || b.color != c.color) return Tint::Varying;
  if (a.color.r != 255 || a.color.g != 255 || a.color.b != 255) return Tint::Colour;
  return a.color.a == 255 ? Tint::None : Tint::Alpha;
}

}  // namespace

void rasterTriangle(const PixelTarget& target, const PixelSource* texture, RasterVertex a, RasterVertex b,
                    RasterVertex c) {
  if (!finite(a) || !finite(b) || !finite(c)) return;
  float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  if (!(area > 1e-6f) || !std::isfinite(area)) return;

  const Edge edges[3] = {Edge(a, b), Edge(b, c), Edge(c, a)};
  const Tint tint = tintOf(a, b, c);
  Shading s;
  s.u = planeOf(a, b, c, area, a.u, b.u, c.u);
  s.v = planeOf(a, b, c, area, a.v, b.v, c.v);
  s.color = a.color;
  if (tint == Tint::Varying) {
    s.r = planeOf(a, b, c, area, a.color.r, b.color.r, c.color.r);
    s.g = planeOf(a, b, c, area, a.color.g, b.color.g, c.color.g);
    s.b = planeOf(a, b, c, area, a.color.b, b.color.b, c.color.b);
    s.a = planeOf(a, b, c, area, a.color.a, b.color.a, c.color.a);
  }

  const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  const int firstRow = clampedPixel(std::ceil(minY - 0.5f), target.height);
  const int endRow = clampedPixel(std::floor(maxY - 0.5f) + 1, target.height);
  const auto width = static_cast<float>(target.width);
  for (int row = firstRow; row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    Span span{0, width};
    bool inside = true;
    for (const Edge& e : edges) inside = inside && clip(e, y, span);
    if (!inside || !(span.lo < span.hi)) continue;
    const int from = clampedPixel(std::ceil(span.lo - 0.5f), target.width);
    const int to = clampedPixel(std::ceil(span.hi - 0.5f), target.width);
    uint32_t* pixels = target.pixels + static_cast<size_t>(row) * static_cast<size_t>(target.pitch);
    switch (tint) {
      case Tint::None: fillRow<Tint::None>(pixels, from, to, y, s, texture); break;
      case Tint::Alpha: fillRow<Tint::Alpha>(pixels, from, to, y, s, texture); break;
      case Tint::Colour: fillRow<Tint::Colour>(pixels, from, to, y, s, texture); break;
      case Tint::Varying: fillRow<Tint::Varying>(pixels, from, to, y, s, texture); break;
    }
  }
}

void fillPixels(const PixelTarget& target, Color4 color) {
  const uint32_t argb =
      premultiplied(uint32_t(color.a) << 24 | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b);
  for (int row = 0; row < target.height; ++row) {
    uint32_t* pixels = target.pixels + static_cast<size_t>(row) * static_cast<size_t>(target.pitch);
    std::fill(pixels, pixels + target.width, argb);
  }
}

uint32_t premultiplied(uint32_t argb) { return (argb & 0xFF000000u) | (scaleChannels(argb, argb >> 24) & 0x00FFFFFFu); }

uint32_t straight(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0 || a == 255) return a == 0 ? 0 : argb;
  auto unscale = [&](int shift) {
    return std::min<uint32_t>(255, (((argb >> shift) & 255) * 255 + a / 2) / a) << shift;
  };
  return (argb & 0xFF000000u) | unscale(16) | unscale(8) | unscale(0);
}

}  // namespace eng
