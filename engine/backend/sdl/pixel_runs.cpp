#include "pixel_runs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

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

}  // namespace

void blendRun(uint32_t* dst, const uint32_t* src, int n) {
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
  for (; i < n; ++i) dst[i] = over(dst[i], src[i]);
}

void tintRun(const uint32_t* src, uint32_t* dst, int n, Color4 c) {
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
  for (; i < n; ++i) dst[i] = tinted(src[i], c);
}

#else

void blendRun(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = over(dst[i], src[i]);
}

void tintRun(const uint32_t* src, uint32_t* dst, int n, Color4 c) {
  for (int i = 0; i < n; ++i) dst[i] = tinted(src[i], c);
}

#endif

}  // namespace eng
