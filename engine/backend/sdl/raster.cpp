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
bool clipByEdge(const Edge& e, float y, Span& s) {
  switch (e.kind) {
    case Edge::Left: s.lo = std::max(s.lo, crossing(e, y)); return true;
    case Edge::Right: s.hi = std::min(s.hi, crossing(e, y)); return true;
    case Edge::Below: return y >= e.y0;
    case Edge::Above: return y < e.y0;
  }
  return false;
}

int clampedPixel(float value, int limit) {
  return static_cast<int>(std::min(std::max(value, 0.0f), static_cast<float>(limit)));
}

// The height of a row's pixel centres.
float centre(int row) { return static_cast<float>(row) + 0.5f; }

// The rows of a triangle and the span of each. The quick walk works out once which rows its level edges
// leave (each such edge passes a run of rows at the top or at the bottom) and then clips each row's span by
// its sloped edges alone, in their order, as the plain walk's edge by edge clipping would. Both give the
// same spans.
struct RowWalk {
  RowWalk(const PreparedTriangle& t, int firstRow, int endRow, bool edgeByEdge)
      : first(firstRow), end(endRow), edges(t.edges), plain(edgeByEdge) {
    if (plain) return;
    for (const Edge& e : t.edges) {
      switch (e.kind) {
        case Edge::Left: lefts[leftCount++] = e; break;
        case Edge::Right: rights[rightCount++] = e; break;
        case Edge::Below:
          while (first < end && !(centre(first) >= e.y0)) ++first;
          break;
        case Edge::Above:
          while (end > first && !(centre(end - 1) < e.y0)) --end;
          break;
      }
    }
  }
  // False when the row is outside.
  bool clip(float y, Span& s) const {
    if (plain) {
      bool inside = true;
      for (int i = 0; i < 3; ++i) inside = inside && clipByEdge(edges[i], y, s);
      return inside;
    }
    for (int i = 0; i < leftCount; ++i) s.lo = std::max(s.lo, crossing(lefts[i], y));
    for (int i = 0; i < rightCount; ++i) s.hi = std::min(s.hi, crossing(rights[i], y));
    return true;
  }

  // The first pixel whose centre lies at or past x (a span's end, not NaN), within [0, limit].
  int pixel(float x, int limit) const {
    x -= 0.5f;
    if (plain) return clampedPixel(std::ceil(x), limit);
    // Clamping first keeps the value in range, where the integer part is exact and ceil is one comparison.
    x = std::min(std::max(x, 0.0f), static_cast<float>(limit));
    const int whole = static_cast<int>(x);
    return whole + (static_cast<float>(whole) < x);
  }

  int first, end;
  const Edge* edges;
  Edge lefts[3], rights[3];
  int leftCount = 0, rightCount = 0;
  bool plain;
};

inline uint8_t channel(float value) { return static_cast<uint8_t>(std::min(std::max(value, 0.0f), 255.0f) + 0.5f); }

// Texel coordinates step in 16.16 fixed point: exact sums, so a span's two ends bound all its texels.
constexpr float kFixedOne = 65536.0f;
constexpr float kFixedLimit = 1e9f;

inline int64_t toFixed(float v) {
  return static_cast<int64_t>(std::min(std::max(v, -kFixedLimit), kFixedLimit) * kFixedOne);
}

inline int64_t clampFixed(int64_t v, int64_t max) { return std::min(std::max(v, int64_t{0}), max); }

// The texels of a span, from (u, v) by (du, dv) per pixel, each clamped to the texture's edge. The
// texture is held by value: the target's pixels cannot alias it, so it stays in registers across the stores.
struct ClampedTexels {
  const uint32_t* pixels;
  int64_t pitch, u, v, du, dv, maxU, maxV;
  uint32_t next() {
    const uint32_t texel = pixels[(clampFixed(v, maxV) >> kFixedShift) * pitch + (clampFixed(u, maxU) >> kFixedShift)];
    u += du, v += dv;
    return texel;
  }
  bool inside(int64_t k) const {
    const int64_t x = u + du * k, y = v + dv * k;
    return x >= 0 && x <= maxU && y >= 0 && y <= maxV;
  }
};

struct White {};

// The next n texels of a source, in `buffer`.
const uint32_t* nextTexels(ClampedTexels& source, uint32_t* buffer, int n) {
  for (int k = 0; k < n; ++k) buffer[k] = source.next();
  return buffer;
}

const uint32_t* nextTexels(White&, uint32_t* buffer, int n) {
  std::fill(buffer, buffer + n, 0xFFFFFFFFu);
  return buffer;
}

// Texels are tinted in a small buffer, so that tinting and blending are loops over arrays.
template <class Source>
void fillSpan(uint32_t* row, int from, int to, float y, const PreparedTriangle& t, const PixelKernels& kernels,
              Source source) {
  constexpr int kRun = 256;
  uint32_t buffer[kRun];
  for (int start = from; start < to; start += kRun) {
    const int n = std::min(kRun, to - start);
    const uint32_t* texels = nextTexels(source, buffer, n);
    if (t.tint == Tint::Uniform) {
      kernels.tint(texels, buffer, n, t.color);
      texels = buffer;
    } else if (t.tint == Tint::Varying) {
      for (int k = 0; k < n; ++k) {
        const float x = static_cast<float>(start + k) + 0.5f;
        buffer[k] = tinted(
            texels[k], {channel(t.r.at(x, y)), channel(t.g.at(x, y)), channel(t.b.at(x, y)), channel(t.a.at(x, y))});
      }
      texels = buffer;
    }
    kernels.blend(row + start, texels, n);
  }
}

// Fills the spans of one triangle's rows; what stays the same along them is worked out once.
class SpanFiller {
 public:
  SpanFiller(const PreparedTriangle& t, const PixelKernels& kernels, bool plain)
      : t_(t), kernels_(kernels), plain_(plain) {
    if (!t.texture) return;
    const PixelSource& tex = *t.texture;
    texels_ = {tex.pixels,
               tex.pitch,
               0,
               0,
               toFixed(t.u.dx),
               toFixed(t.v.dx),
               (int64_t{tex.width} << kFixedShift) - 1,
               (int64_t{tex.height} << kFixedShift) - 1};
  }

  // The texel coordinates at the centre of the span's first pixel.
  struct Start {
    int64_t u = 0, v = 0;
  };
  Start startOf(int from, float y) const {
    if (!t_.texture) return {};
    const float x = static_cast<float>(from) + 0.5f;
    return {toFixed(t_.u.at(x, y)), toFixed(t_.v.at(x, y))};
  }

  void fill(uint32_t* row, int from, int to, float y, Start start) const {
    if (!t_.texture) return fillSpan(row, from, to, y, t_, kernels_, White{});
    ClampedTexels texels = texels_;
    texels.u = start.u;
    texels.v = start.v;
    if (plain_ || t_.tint == Tint::Varying) return fillSpan(row, from, to, y, t_, kernels_, texels);
    uint32_t* dst = row + from;
    const int n = to - from;
    const Color4* colour = t_.tint == Tint::Uniform ? &t_.color : nullptr;
    if (texels.dv == 0 && texels.du == int64_t{1} << kFixedShift && texels.inside(0) && texels.inside(n - 1))
      return kernels_.blendTexels(
          dst, &texels.pixels[(texels.v >> kFixedShift) * texels.pitch + (texels.u >> kFixedShift)], n, colour);
    // Only the pixels whose texels fall off the texture (a rounding's worth at a triangle's edge) are clamped
    // one by one; the texels between them lie inside (one run, the coordinates being linear) and are stepped
    // through by the kernel.
    int first = 0, end = n;
    while (first < end && !texels.inside(first)) ++first;
    while (end > first && !texels.inside(end - 1)) --end;
    const auto clamped = [&](int k) {
      const uint32_t texel = texels.next();
      dst[k] = over(dst[k], colour ? tinted(texel, *colour) : texel);
    };
    for (int k = 0; k < first; ++k) clamped(k);
    kernels_.blendSteps(dst + first, {texels.pixels, texels.pitch, texels.u, texels.v, texels.du, texels.dv},
                        end - first, colour);
    texels.u += texels.du * (end - first), texels.v += texels.dv * (end - first);
    for (int k = end; k < n; ++k) clamped(k);
  }

 private:
  const PreparedTriangle& t_;
  const PixelKernels& kernels_;
  bool plain_;
  ClampedTexels texels_{};
};

bool finite(const RasterVertex& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.u) && std::isfinite(p.v);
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
  const PixelKernels& kernels = pixelKernels();
  const bool plain = &kernels == &kernels::kPlain;
  const SpanFiller spans(t, kernels, plain);
  const RowWalk walk(t, std::max(fromRow, t.firstRow), std::min(toRow, t.endRow), plain);
  const auto width = static_cast<float>(target.width);
  // The spans of a few rows are worked out before any is drawn: no row waits for another's arithmetic.
  constexpr int kRows = 32;
  int from[kRows], to[kRows];
  SpanFiller::Start starts[kRows];
  for (int first = walk.first; first < walk.end; first += kRows) {
    const int rows = std::min(kRows, walk.end - first);
    for (int i = 0; i < rows; ++i) {
      const float y = centre(first + i);
      Span span{0, width};
      if (!walk.clip(y, span) || !(span.lo < span.hi)) span = {0, 0};
      from[i] = walk.pixel(span.lo, target.width);
      to[i] = walk.pixel(span.hi, target.width);
      starts[i] = spans.startOf(from[i], y);
    }
    for (int i = 0; i < rows; ++i)
      if (from[i] < to[i]) spans.fill(targetRow(target, first + i), from[i], to[i], centre(first + i), starts[i]);
  }
}

bool coverOpaquely(const PixelTarget& target, const TriangleCorners& first, const TriangleCorners& second) {
  const TriangleCorners* halves[] = {&first, &second};
  float minX = first.corners[0].x, maxX = minX, minY = first.corners[0].y, maxY = minY;
  for (const TriangleCorners* half : halves) {
    if (half->texture && !half->texture->opaque) return false;
    for (const RasterVertex& p : half->corners) {
      // An opaque tint: a constant alpha of 255 stays exactly 255 across the triangle.
      if (p.color.a != 255) return false;
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  if (!(minX <= 0 && minY <= 0 && maxX >= static_cast<float>(target.width) &&
        maxY >= static_cast<float>(target.height)))
    return false;
  // Each half takes three of the rectangle's corners (bits 0 to 3 by right and lower); the corners they leave
  // out must be opposite (0 and 3, or 1 and 2), so that the halves meet along one diagonal.
  int leftOut[2];
  for (int i = 0; i < 2; ++i) {
    int taken = 0;
    for (const RasterVertex& p : halves[i]->corners) {
      if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
      taken |= 1 << (int{p.x == maxX} | int{p.y == maxY} << 1);
    }
    const int missing = 15 & ~taken;
    if (missing != 1 && missing != 2 && missing != 4 && missing != 8) return false;  // three distinct corners
    leftOut[i] = missing;
  }
  const int both = leftOut[0] | leftOut[1];
  return both == 0b1001 || both == 0b0110;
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

bool premultiplyRun(const uint32_t* from, uint32_t* to, int n, bool redBlueSwapped) {
  return pixelKernels().premultiply(from, to, n, redBlueSwapped);
}

void straightRun(const uint32_t* from, uint32_t* to, int n, uint32_t alpha) {
  for (int i = 0; i < n; ++i) to[i] = straight(from[i] | alpha);
}

void straightRgbaRun(const uint32_t* from, uint8_t* rgba, int n, uint32_t alpha) {
  pixelKernels().straightRgba(from, rgba, n, alpha);
}

}  // namespace eng
