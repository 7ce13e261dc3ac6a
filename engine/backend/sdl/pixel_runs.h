#pragma once

#include <cstdint>

#include "eng/raster_kernels.h"
#include "eng/renderer.h"

namespace eng {

// Channel arithmetic on 0xAARRGGBB pixels with premultiplied alpha, one pixel at a time and over runs.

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

// Premultiplied "over": a transparent source is all zeros and leaves the target as it is, an opaque one
// replaces it.
inline uint32_t over(uint32_t dst, uint32_t src) { return src + scaleChannels(dst, 255 - (src >> 24)); }

// A premultiplied texel times a straight-alpha colour.
inline uint32_t tinted(uint32_t texel, Color4 c) {
  const uint32_t rgb =
      div255(((texel >> 16) & 255) * c.r) << 16 | div255(((texel >> 8) & 255) * c.g) << 8 | div255((texel & 255) * c.b);
  return scaleChannels((texel & 0xFF000000u) | rgb, c.a);
}

// Texel coordinates in 16.16 fixed point.
constexpr int kFixedShift = 16;

// Texels at (u, v) + k (du, dv) for k in [0, n), 16.16 fixed point, every one inside the texture.
struct TexelSteps {
  const uint32_t* pixels;
  int64_t pitch, u, v, du, dv;
};

// The loops over runs, in one instruction set.
struct PixelKernels {
  // dst[i] = over(dst[i], src[i]) for i in [0, n).
  void (*blend)(uint32_t* dst, const uint32_t* src, int n);
  // dst[i] = tinted(src[i], colour) for i in [0, n); dst may be src.
  void (*tint)(const uint32_t* src, uint32_t* dst, int n, Color4 colour);
  // dst[i] = over(dst[i], texel i) for i in [0, n), each texel tinted(texel, *colour) first unless colour is
  // null; the texels lie side by side, or step as `steps` says. Null in the plain set.
  void (*blendTexels)(uint32_t* dst, const uint32_t* texels, int n, const Color4* colour);
  void (*blendSteps)(uint32_t* dst, const TexelSteps& steps, int n, const Color4* colour);
  // to[i] = premultiplied(from[i]) for i in [0, n), red and blue swapped first when `redBlueSwapped`; true
  // when every pixel is opaque.
  bool (*premultiply)(const uint32_t* from, uint32_t* to, int n, bool redBlueSwapped);
  // straight(from[i] | alpha) as R, G, B, A bytes at rgba + 4 i for i in [0, n).
  void (*straightRgba)(const uint32_t* from, uint8_t* rgba, int n, uint32_t alpha);
};

// The set chosen by useRasterKernels (the widest the processor runs unless a test chose another).
const PixelKernels& pixelKernels();

namespace kernels {
// One pixel at a time: the reference, and the other sets' way with what their wide steps leave.
extern const PixelKernels kPlain;
#if defined(__x86_64__)
// Built for AVX2 whatever the build's target; called only where the processor has it.
extern const PixelKernels kAvx2;
#endif
}  // namespace kernels

}  // namespace eng
