#include "pixel_runs.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace kernels {

namespace {

void plainBlend(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = over(dst[i], src[i]);
}

void plainTint(const uint32_t* src, uint32_t* dst, int n, Color4 c) {
  for (int i = 0; i < n; ++i) dst[i] = tinted(src[i], c);
}

bool plainPremultiply(const uint32_t* from, uint32_t* to, int n, bool redBlueSwapped) {
  uint32_t alphas = 0xFF000000u;
  const auto run = [&](auto order) {
    for (int i = 0; i < n; ++i) {
      const uint32_t argb = order(from[i]);
      alphas &= argb;
      to[i] = premultiplied(argb);
    }
  };
  if (redBlueSwapped)
    run(swapRedAndBlue);
  else
    run([](uint32_t argb) { return argb; });
  return (alphas & 0xFF000000u) == 0xFF000000u;
}

void plainStraightRgba(const uint32_t* from, uint8_t* rgba, int n, uint32_t alpha) {
  for (int i = 0; i < n; ++i) {
    const uint32_t argb = straight(from[i] | alpha);
    const uint8_t bytes[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    std::memcpy(rgba + size_t(i) * 4, bytes, 4);
  }
}

void gather(const TexelSteps& s, uint32_t* dst, int n) {
  const uint32_t* pixels = s.pixels;
  int64_t u = s.u, v = s.v;
  if (s.dv == 0) {
    const uint32_t* row = pixels + (v >> kFixedShift) * s.pitch;
    for (int k = 0; k < n; ++k, u += s.du) dst[k] = row[u >> kFixedShift];
    return;
  }
  for (int k = 0; k < n; ++k, u += s.du, v += s.dv) dst[k] = pixels[(v >> kFixedShift) * s.pitch + (u >> kFixedShift)];
}

// The span loops of a set without fused ones: the texels tinted in a small buffer, then blended.
constexpr int kRun = 256;

template <void (*kBlend)(uint32_t*, const uint32_t*, int), void (*kTint)(const uint32_t*, uint32_t*, int, Color4)>
void bufferedBlendTexels(uint32_t* dst, const uint32_t* texels, int n, const Color4* colour) {
  if (!colour) return kBlend(dst, texels, n);
  uint32_t buffer[kRun];
  for (int start = 0; start < n; start += kRun) {
    const int m = std::min(kRun, n - start);
    kTint(texels + start, buffer, m, *colour);
    kBlend(dst + start, buffer, m);
  }
}

template <void (*kBlend)(uint32_t*, const uint32_t*, int), void (*kTint)(const uint32_t*, uint32_t*, int, Color4)>
void bufferedBlendSteps(uint32_t* dst, const TexelSteps& steps, int n, const Color4* colour) {
  uint32_t buffer[kRun];
  for (int start = 0; start < n; start += kRun) {
    const int m = std::min(kRun, n - start);
    gather({steps.pixels, steps.pitch, steps.u + steps.du * start, steps.v + steps.dv * start, steps.du, steps.dv},
           buffer, m);
    if (colour) kTint(buffer, buffer, m, *colour);
    kBlend(dst + start, buffer, m);
  }
}

}  // namespace

#if defined(__SSE2__)

// Four pixels at a time, each channel in a 16-bit lane: the same arithmetic as the one-pixel forms, so the
// same results, without the scalar code's multiply per two channels.
namespace {

// div255(c * k) in each 16-bit lane; c * k + 128 stays below 2^16.
inline __m128i scaleLanes(__m128i c, __m128i k) {
  const __m128i x = _mm_add_epi16(_mm_mullo_epi16(c, k), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each 32-bit lane's low 16 bits in all four 16-bit lanes of its pixel, for the two low and two high pixels.
inline void widenPerPixel(__m128i k, __m128i& low, __m128i& high) {
  k = _mm_or_si128(k, _mm_slli_epi32(k, 16));
  low = _mm_unpacklo_epi32(k, k);
  high = _mm_unpackhi_epi32(k, k);
}

inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

inline __m128i over4(__m128i dst, __m128i src) {
  const __m128i zero = _mm_setzero_si128();
  __m128i kLow, kHigh;
  widenPerPixel(_mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(src, 24)), kLow, kHigh);
  const __m128i low = scaleLanes(_mm_unpacklo_epi8(dst, zero), kLow);
  const __m128i high = scaleLanes(_mm_unpackhi_epi8(dst, zero), kHigh);
  // Added as whole words, as over() adds them.
  return _mm_add_epi32(src, _mm_packus_epi16(low, high));
}

void blendSse2(uint32_t* dst, const uint32_t* src, int n) {
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = load(src + i);
    // Images are mostly opaque or clear inside, and those need no blending.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xFFFF)
      store(dst + i, s);
    else if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) != 0xFFFF)
      store(dst + i, over4(load(dst + i), s));
  }
  plainBlend(dst + i, src + i, n - i);
}

// Red and blue of four pixels swapped.
inline __m128i swapRedAndBlue4(__m128i p) {
  const __m128i byte = _mm_set1_epi32(0xFF);
  return _mm_or_si128(
      _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xFF00FF00u))),
      _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), byte), _mm_slli_epi32(_mm_and_si128(p, byte), 16)));
}

inline bool allAlphasAre(__m128i p, __m128i alphas) {
  const __m128i mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, mask), alphas)) == 0xFFFF;
}

bool premultiplySse2(const uint32_t* from, uint32_t* to, int n, bool redBlueSwapped) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  __m128i alphas = alpha;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i p = load(from + i);
    if (redBlueSwapped) p = swapRedAndBlue4(p);
    alphas = _mm_and_si128(alphas, p);
    __m128i kLow, kHigh;
    widenPerPixel(_mm_srli_epi32(p, 24), kLow, kHigh);
    // The alpha lanes are scaled too; the pixel's own alpha replaces them.
    const __m128i low = scaleLanes(_mm_unpacklo_epi8(p, zero), kLow);
    const __m128i high = scaleLanes(_mm_unpackhi_epi8(p, zero), kHigh);
    store(to + i, _mm_or_si128(_mm_andnot_si128(alpha, _mm_packus_epi16(low, high)), _mm_and_si128(p, alpha)));
  }
  const bool restOpaque = plainPremultiply(from + i, to + i, n - i, redBlueSwapped);
  return restOpaque && allAlphasAre(alphas, alpha);
}

// Opaque and clear pixels, nearly all of a picture, need no division.
void straightRgbaSse2(const uint32_t* from, uint8_t* rgba, int n, uint32_t alpha) {
  const __m128i forced = _mm_set1_epi32(static_cast<int>(alpha));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i p = _mm_or_si128(load(from + i), forced);
    auto* to = reinterpret_cast<__m128i*>(rgba + size_t(i) * 4);
    if (allAlphasAre(p, opaque))
      _mm_storeu_si128(to, swapRedAndBlue4(p));
    else if (allAlphasAre(p, _mm_setzero_si128()))
      _mm_storeu_si128(to, _mm_setzero_si128());
    else
      plainStraightRgba(from + i, rgba + size_t(i) * 4, 4, alpha);
  }
  plainStraightRgba(from + i, rgba + size_t(i) * 4, n - i, alpha);
}

void tintSse2(const uint32_t* src, uint32_t* dst, int n, Color4 c) {
  const __m128i zero = _mm_setzero_si128();
  // Alpha times 255 / 255 is alpha again, so one multiply serves all four channels.
  const __m128i colour = _mm_set_epi16(255, c.r, c.g, c.b, 255, c.r, c.g, c.b);
  const __m128i opacity = _mm_set1_epi16(c.a);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i p = load(src + i);
    const __m128i low = scaleLanes(scaleLanes(_mm_unpacklo_epi8(p, zero), colour), opacity);
    const __m128i high = scaleLanes(scaleLanes(_mm_unpackhi_epi8(p, zero), colour), opacity);
    store(dst + i, _mm_packus_epi16(low, high));
  }
  plainTint(src + i, dst + i, n - i, c);
}

}  // namespace

#endif

// The plain walk blends texel by texel as it steps (the other sets' reference), so it has no run forms.
const PixelKernels kPlain{plainBlend, plainTint, nullptr, nullptr, plainPremultiply, plainStraightRgba};

namespace {

#if defined(__SSE2__)
const PixelKernels kSse2{
    blendSse2,       tintSse2,        bufferedBlendTexels<blendSse2, tintSse2>, bufferedBlendSteps<blendSse2, tintSse2>,
    premultiplySse2, straightRgbaSse2};
#endif

}  // namespace

}  // namespace kernels

namespace {

bool runsHere(RasterKernels k) {
  switch (k) {
    case RasterKernels::Plain: return true;
#if defined(__SSE2__)
    case RasterKernels::Sse2: return true;
#endif
#if defined(__x86_64__)
    case RasterKernels::Avx2: __builtin_cpu_init(); return __builtin_cpu_supports("avx2");
#endif
    default: return false;
  }
}

const PixelKernels& kernelsOf(RasterKernels k) {
  switch (k) {
#if defined(__SSE2__)
    case RasterKernels::Sse2: return kernels::kSse2;
#endif
#if defined(__x86_64__)
    case RasterKernels::Avx2: return kernels::kAvx2;
#endif
    default: return kernels::kPlain;
  }
}

std::atomic<RasterKernels>& chosen() {
  static std::atomic<RasterKernels> kernels{widestRasterKernels()};
  return kernels;
}

}  // namespace

RasterKernels widestRasterKernels() {
  for (RasterKernels k : {RasterKernels::Avx2, RasterKernels::Sse2})
    if (runsHere(k)) return k;
  return RasterKernels::Plain;
}

RasterKernels rasterKernels() { return chosen().load(std::memory_order_relaxed); }

bool useRasterKernels(RasterKernels kernels) {
  if (!runsHere(kernels)) return false;
  chosen().store(kernels, std::memory_order_relaxed);
  return true;
}

const PixelKernels& pixelKernels() { return kernelsOf(rasterKernels()); }

}  // namespace eng
