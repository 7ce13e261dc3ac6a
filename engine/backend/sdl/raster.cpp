#include "raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pixel_runs.h"

namespace eng {

namespace {

Plane planeOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float area, float va, float vb,
              float vc) {
  Plane p;
  p.dx = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / area;
  p.dy = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / area;
  p.c = va - p.dx * a.x - p.dy * a.y;
  return p;
}

Edge edgeOf(const RasterVertex& from, const RasterVertex& to) {
  const RasterVertex* p = &from;
  const RasterVertex* q = &to;
  if (q->y < p->y || (q->y == p->y && q->x < p->x)) std::swap(p, q);
  Edge e;
  e.x0 = p->x;
  e.y0 = p->y;
  const float dy = to.y - from.y;
  if (dy == 0) {
    // Horizontal: the inside lies below it (larger y) when it runs rightwards.
    e.kind = to.x > from.x ? Edge::Below : Edge::Above;
  } else {
    e.slope = (q->x - p->x) / (q->y - p->y);
    e.kind = dy < 0 ? Edge::Left : Edge::Right;
  }
  return e;
}

inline float crossing(const Edge& e, float y) { return e.x0 + e.slope * (y - e.y0); }

struct Span {
  float lo, hi;  // pixel centres in [lo, hi)
};

// Applies one edge to the row's span; false when the row is outside.
bool clip(const Edge& e, float y, Span& s) {
  switch (e.kind) {
    case Edge::Left: s.lo = std::max(s.lo, crossing(e, y)); return true;
    case Edge::Right: s.hi = std::min(s.hi, crossing(e, y)); return true;
    case Edge::Below: return y >= e.y0;
    case Edge::Above: return y < e.y0;
  }
  return false;
}

inline uint8_t channel(float value) { return static_cast<uint8_t>(std::min(std::max(value, 0.0f), 255.0f) + 0.5f); }

// Texel coordinates step in 16.16 fixed point: exact sums, so a span's two ends bound all its texels.
constexpr int kFixedShift = 16;
constexpr float kFixedOne = 65536.0f;
constexpr float kFixedLimit = 1e9f;

inline int64_t toFixed(float v) {
  return static_cast<int64_t>(std::min(std::max(v, -kFixedLimit), kFixedLimit) * kFixedOne);
}

inline int64_t clampFixed(int64_t v, int64_t max) { return std::min(std::max(v, int64_t{0}), max); }

// Texels along a span, from (u, v) by (du, dv) per pixel. The texture is held by value: the target's pixels
// cannot alias it, so it stays in registers across the stores.
template <bool kClamp>
struct Texels {
  const uint32_t* pixels;
  int64_t pitch, u, v, du, dv, maxU, maxV;
  uint32_t next() {
    const int64_t x = kClamp ? clampFixed(u, maxU) : u, y = kClamp ? clampFixed(v, maxV) : v;
    u += du, v += dv;
    return pixels[(y >> kFixedShift) * pitch + (x >> kFixedShift)];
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

// An image drawn at its own size: texel after texel.
struct AdjacentTexels {
  const uint32_t* texel;
  uint32_t next() { return *texel++; }
};

struct White {
  uint32_t next() { return 0xFFFFFFFFu; }
};

// The next n texels of a source, gathered into `buffer`, or read where they lie when they lie side by side.
template <class Source>
const uint32_t* nextTexels(Source& source, uint32_t* buffer, int n) {
  for (int k = 0; k < n; ++k) buffer[k] = source.next();
  return buffer;
}

const uint32_t* nextTexels(AdjacentTexels& source, uint32_t*, int n) {
  const uint32_t* texels = source.texel;
  source.texel += n;
  return texels;
}

// Texels are tinted in a small buffer, so that tinting and blending are loops over arrays.
template <class Source>
void fillSpan(uint32_t* row, int from, int to, float y, const PreparedTriangle& t, Source source) {
  constexpr int kRun = 256;
  uint32_t buffer[kRun];
  for (int start = from; start < to; start += kRun) {
    const int n = std::min(kRun, to - start);
    const uint32_t* texels = nextTexels(source, buffer, n);
    if (t.tint == Tint::Uniform) {
      tintRun(texels, buffer, n, t.color);
      texels = buffer;
    } else if (t.tint == Tint::Varying) {
      for (int k = 0; k < n; ++k) {
        const float x = static_cast<float>(start + k) + 0.5f;
        buffer[k] = tinted(
            texels[k], {channel(t.r.at(x, y)), channel(t.g.at(x, y)), channel(t.b.at(x, y)), channel(t.a.at(x, y))});
      }
      texels = buffer;
    }
    blendRun(row + start, texels, n);
  }
}

void fillTexturedSpan(uint32_t* row, int from, int to, float y, const PreparedTriangle& t) {
  const PixelSource& tex = *t.texture;
  const float x = static_cast<float>(from) + 0.5f;
  const int64_t u = toFixed(t.u.at(x, y)), v = toFixed(t.v.at(x, y));
  const int64_t du = toFixed(t.u.dx), dv = toFixed(t.v.dx);
  const int64_t lastU = u + du * (to - 1 - from), lastV = v + dv * (to - 1 - from);
  const int64_t maxU = (int64_t{tex.width} << kFixedShift) - 1, maxV = (int64_t{tex.height} << kFixedShift) - 1;
  const bool inside =
      std::min(u, lastU) >= 0 && std::max(u, lastU) <= maxU && std::min(v, lastV) >= 0 && std::max(v, lastV) <= maxV;
  if (dv == 0) {
    const uint32_t* texRow = tex.pixels + (clampFixed(v, maxV) >> kFixedShift) * tex.pitch;
    if (inside && du == int64_t{1} << kFixedShift)
      fillSpan(row, from, to, y, t, AdjacentTexels{texRow + (u >> kFixedShift)});
    else if (inside)
      fillSpan(row, from, to, y, t, RowTexels<false>{texRow, u, du, maxU});
    else
      fillSpan(row, from, to, y, t, RowTexels<true>{texRow, u, du, maxU});
  } else if (inside) {
    fillSpan(row, from, to, y, t, Texels<false>{tex.pixels, tex.pitch, u, v, du, dv, maxU, maxV});
  } else {
    fillSpan(row, from, to, y, t, Texels<true>{tex.pixels, tex.pitch, u, v, du, dv, maxU, maxV});
  }
}

bool finite(const RasterVertex& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.u) && std::isfinite(p.v);
}

int clampedPixel(float value, int limit) {
  return static_cast<int>(std::min(std::max(value, 0.0f), static_cast<float>(limit)));
}

Tint tintOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
  if (a.color != b.color || b.color != c.color) return Tint::Varying;
  return a.color == Color4{} ? Tint::None : Tint::Uniform;
}

uint32_t* targetRow(const PixelTarget& target, int row) {
  return target.pixels + static_cast<size_t>(row) * static_cast<size_t>(target.pitch);
}

}  // namespace

bool prepareTriangle(const PixelTarget& target, const PixelSource* texture, RasterVertex a, RasterVertex b,
                     RasterVertex c, PreparedTriangle& out) {
  if (!finite(a) || !finite(b) || !finite(c)) return false;
  float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  if (!(area > 1e-6f) || !std::isfinite(area)) return false;

  out.texture = texture;
  out.edges[0] = edgeOf(a, b);
  out.edges[1] = edgeOf(b, c);
  out.edges[2] = edgeOf(c, a);
  out.tint = tintOf(a, b, c);
  out.u = planeOf(a, b, c, area, a.u, b.u, c.u);
  out.v = planeOf(a, b, c, area, a.v, b.v, c.v);
  out.color = a.color;
  if (out.tint == Tint::Varying) {
    out.r = planeOf(a, b, c, area, a.color.r, b.color.r, c.color.r);
    out.g = planeOf(a, b, c, area, a.color.g, b.color.g, c.color.g);
    out.b = planeOf(a, b, c, area, a.color.b, b.color.b, c.color.b);
    out.a = planeOf(a, b, c, area, a.color.a, b.color.a, c.color.a);
  }
  const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  out.firstRow = clampedPixel(std::ceil(minY - 0.5f), target.height);
  out.endRow = clampedPixel(std::floor(maxY - 0.5f) + 1, target.height);
  return out.firstRow < out.endRow;
}

void drawTriangleRows(const PixelTarget& target, const PreparedTriangle& t, int fromRow, int toRow) {
  const int first = std::max(fromRow, t.firstRow), end = std::min(toRow, t.endRow);
  const auto width = static_cast<float>(target.width);
  for (int row = first; row < end; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    Span span{0, width};
    bool inside = true;
    for (const Edge& e : t.edges) inside = inside && clip(e, y, span);
    if (!inside || !(span.lo < span.hi)) continue;
    const int from = clampedPixel(std::ceil(span.lo - 0.5f), target.width);
    const int to = clampedPixel(std::ceil(span.hi - 0.5f), target.width);
    uint32_t* pixels = targetRow(target, row);
    if (t.texture)
      fillTexturedSpan(pixels, from, to, y, t);
    else
      fillSpan(pixels, from, to, y, t, White{});
  }
}

void fillRows(const PixelTarget& target, uint32_t argb, int fromRow, int toRow) {
  for (int row = std::max(fromRow, 0); row < std::min(toRow, target.height); ++row) {
    uint32_t* pixels = targetRow(target, row);
    std::fill(pixels, pixels + target.width, argb);
  }
}

uint32_t premultiplied(uint32_t argb) { return (argb & 0xFF000000u) | (scaleChannels(argb, argb >> 24) & 0x00FFFFFFu); }

uint32_t premultipliedArgb(Color4 c) {
  return premultiplied(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
}

uint32_t straight(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0 || a == 255) return a == 0 ? 0 : argb;
  auto unscale = [&](int shift) {
    return std::min<uint32_t>(255, (((argb >> shift) & 255) * 255 + a / 2) / a) << shift;
  };
  return (argb & 0xFF000000u) | unscale(16) | unscale(8) | unscale(0);
}

}  // namespace eng
