// Eight pixels at a time with AVX2. Only these functions carry the instruction set (not the whole file), so
// that nothing shared with the rest of the program is built for it; they run only where the processor has it.
#include "pixel_runs.h"

#if defined(__x86_64__)

#include <immintrin.h>

#define GLIMBERY_AVX2 __attribute__((target("avx2")))

namespace eng::kernels {

namespace {

// The same lanes as the four-pixel forms: unpacking and packing work within each 128-bit half, so each half
// holds four pixels in order.
GLIMBERY_AVX2 inline __m256i scaleLanes(__m256i c, __m256i k) {
  const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(c, k), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

GLIMBERY_AVX2 inline __m256i load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
GLIMBERY_AVX2 inline void store(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// The lanes of the first n < 8 pixels; loads and stores through it touch no other memory.
GLIMBERY_AVX2 inline __m256i firstLanes(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
GLIMBERY_AVX2 inline __m256i load(const uint32_t* p, __m256i lanes) {
  return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), lanes);
}
GLIMBERY_AVX2 inline void store(uint32_t* p, __m256i lanes, __m256i v) {
  _mm256_maskstore_epi32(reinterpret_cast<int*>(p), lanes, v);
}

GLIMBERY_AVX2 inline __m256i over8(__m256i dst, __m256i src) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i k = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(src, 24));
  k = _mm256_or_si256(k, _mm256_slli_epi32(k, 16));
  const __m256i low = scaleLanes(_mm256_unpacklo_epi8(dst, zero), _mm256_unpacklo_epi32(k, k));
  const __m256i high = scaleLanes(_mm256_unpackhi_epi8(dst, zero), _mm256_unpackhi_epi32(k, k));
  return _mm256_add_epi32(src, _mm256_packus_epi16(low, high));
}

GLIMBERY_AVX2 void blendAvx2(uint32_t* dst, const uint32_t* src, int n) {
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = load(src + i);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha), alpha)) == -1)
      store(dst + i, s);
    else if (!_mm256_testz_si256(s, s))
      store(dst + i, over8(load(dst + i), s));
  }
  if (i == n) return;
  const __m256i lanes = firstLanes(n - i);
  store(dst + i, lanes, over8(load(dst + i, lanes), load(src + i, lanes)));
}

GLIMBERY_AVX2 void tintAvx2(const uint32_t* src, uint32_t* dst, int n, Color4 c) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colour =
      _mm256_setr_epi16(c.b, c.g, c.r, 255, c.b, c.g, c.r, 255, c.b, c.g, c.r, 255, c.b, c.g, c.r, 255);
  const __m256i opacity = _mm256_set1_epi16(c.a);
  const auto tint8 = [&](__m256i p) GLIMBERY_AVX2 {
    const __m256i low = scaleLanes(scaleLanes(_mm256_unpacklo_epi8(p, zero), colour), opacity);
    const __m256i high = scaleLanes(scaleLanes(_mm256_unpackhi_epi8(p, zero), colour), opacity);
    return _mm256_packus_epi16(low, high);
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) store(dst + i, tint8(load(src + i)));
  if (i == n) return;
  const __m256i lanes = firstLanes(n - i);
  store(dst + i, lanes, tint8(load(src + i, lanes)));
}

// Eight texel addresses at a time. Every step lies inside the texture, so coordinates and addresses fit in
// 32 bits, and the wrapping 32-bit sums give the exact values the 64-bit steps give.
GLIMBERY_AVX2 void gatherAvx2(const TexelSteps& s, uint32_t* dst, int n) {
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const auto low32 = [](int64_t x) { return static_cast<int>(static_cast<uint32_t>(x)); };
  __m256i u =
      _mm256_add_epi32(_mm256_set1_epi32(low32(s.u)), _mm256_mullo_epi32(steps, _mm256_set1_epi32(low32(s.du))));
  __m256i v =
      _mm256_add_epi32(_mm256_set1_epi32(low32(s.v)), _mm256_mullo_epi32(steps, _mm256_set1_epi32(low32(s.dv))));
  const __m256i du8 = _mm256_set1_epi32(low32(s.du * 8)), dv8 = _mm256_set1_epi32(low32(s.dv * 8));
  const __m256i pitch = _mm256_set1_epi32(low32(s.pitch));
  const int* pixels = reinterpret_cast<const int*>(s.pixels);
  const auto at = [&] GLIMBERY_AVX2 {
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, kFixedShift), pitch),
                            _mm256_srli_epi32(u, kFixedShift));
  };
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    store(dst + k, _mm256_i32gather_epi32(pixels, at(), 4));
    u = _mm256_add_epi32(u, du8);
    v = _mm256_add_epi32(v, dv8);
  }
  if (k == n) return;
  // The lanes past the end may point anywhere; they are neither read nor written.
  const __m256i lanes = firstLanes(n - k);
  store(dst + k, lanes, _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), pixels, at(), lanes, 4));
}

}  // namespace

const PixelKernels kAvx2{blendAvx2, tintAvx2, gatherAvx2};

}  // namespace eng::kernels

#endif
