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

// Eight pixels over the target; images are mostly opaque or clear inside, and those need no blending.
GLIMBERY_AVX2 inline void blend8(uint32_t* dst, __m256i src) {
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(src, alpha), alpha)) == -1)
    store(dst, src);
  else if (!_mm256_testz_si256(src, src))
    store(dst, over8(load(dst), src));
}

GLIMBERY_AVX2 inline void blendFirst(uint32_t* dst, __m256i src, __m256i lanes) {
  store(dst, lanes, over8(load(dst, lanes), src));
}

// A colour that tints texels, or none (then texels pass as they are).
template <bool kTinted>
struct Shade {
  __m256i colour{}, opacity{};
  GLIMBERY_AVX2 explicit Shade(const Color4* c) {
    if (!kTinted) return;
    // Alpha times 255 / 255 is alpha again, so one multiply serves all four channels.
    colour =
        _mm256_setr_epi16(c->b, c->g, c->r, 255, c->b, c->g, c->r, 255, c->b, c->g, c->r, 255, c->b, c->g, c->r, 255);
    opacity = _mm256_set1_epi16(c->a);
  }
  GLIMBERY_AVX2 __m256i operator()(__m256i p) const {
    if (!kTinted) return p;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = scaleLanes(scaleLanes(_mm256_unpacklo_epi8(p, zero), colour), opacity);
    const __m256i high = scaleLanes(scaleLanes(_mm256_unpackhi_epi8(p, zero), colour), opacity);
    return _mm256_packus_epi16(low, high);
  }
};

template <bool kTinted>
GLIMBERY_AVX2 void blendTexels(uint32_t* dst, const uint32_t* texels, int n, const Color4* c) {
  const Shade<kTinted> shade(c);
  int i = 0;
  for (; i + 8 <= n; i += 8) blend8(dst + i, shade(load(texels + i)));
  if (i == n) return;
  const __m256i lanes = firstLanes(n - i);
  blendFirst(dst + i, shade(load(texels + i, lanes)), lanes);
}

// Eight texel addresses at a time. Every step lies inside the texture, so coordinates and addresses fit in
// 32 bits, and the wrapping 32-bit sums give the exact values the 64-bit steps give. The texels are read one
// by one: on some processors (AMD's) the gather instruction is slower than eight loads.
template <bool kTinted>
GLIMBERY_AVX2 void blendSteps(uint32_t* dst, const TexelSteps& s, int n, const Color4* c) {
  const Shade<kTinted> shade(c);
  const auto low32 = [](int64_t x) { return static_cast<int>(static_cast<uint32_t>(x)); };
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i u =
      _mm256_add_epi32(_mm256_set1_epi32(low32(s.u)), _mm256_mullo_epi32(steps, _mm256_set1_epi32(low32(s.du))));
  __m256i v =
      _mm256_add_epi32(_mm256_set1_epi32(low32(s.v)), _mm256_mullo_epi32(steps, _mm256_set1_epi32(low32(s.dv))));
  const __m256i du8 = _mm256_set1_epi32(low32(s.du * 8)), dv8 = _mm256_set1_epi32(low32(s.dv * 8));
  const __m256i pitch = _mm256_set1_epi32(low32(s.pitch));
  const auto at = [&] GLIMBERY_AVX2 {
    return _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, kFixedShift), pitch),
                            _mm256_srli_epi32(u, kFixedShift));
  };
  int k = 0;
  alignas(32) uint32_t i[8];
  const uint32_t* p = s.pixels;
  for (; k + 8 <= n; k += 8) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), at());
    blend8(dst + k, shade(_mm256_setr_epi32(p[i[0]], p[i[1]], p[i[2]], p[i[3]], p[i[4]], p[i[5]], p[i[6]], p[i[7]])));
    u = _mm256_add_epi32(u, du8);
    v = _mm256_add_epi32(v, dv8);
  }
  if (k == n) return;
  // The addresses past the end may point anywhere; they are not read.
  _mm256_store_si256(reinterpret_cast<__m256i*>(i), at());
  alignas(32) uint32_t texels[8] = {};
  for (int j = 0; j < n - k; ++j) texels[j] = p[i[j]];
  blendFirst(dst + k, shade(load(texels)), firstLanes(n - k));
}

GLIMBERY_AVX2 void blendAvx2(uint32_t* dst, const uint32_t* src, int n) { blendTexels<false>(dst, src, n, nullptr); }

GLIMBERY_AVX2 void tintAvx2(const uint32_t* src, uint32_t* dst, int n, Color4 c) {
  const Shade<true> shade(&c);
  int i = 0;
  for (; i + 8 <= n; i += 8) store(dst + i, shade(load(src + i)));
  if (i == n) return;
  const __m256i lanes = firstLanes(n - i);
  store(dst + i, lanes, shade(load(src + i, lanes)));
}

GLIMBERY_AVX2 void blendTexelsAvx2(uint32_t* dst, const uint32_t* texels, int n, const Color4* colour) {
  if (colour)
    blendTexels<true>(dst, texels, n, colour);
  else
    blendTexels<false>(dst, texels, n, nullptr);
}

GLIMBERY_AVX2 void blendStepsAvx2(uint32_t* dst, const TexelSteps& steps, int n, const Color4* colour) {
  if (colour)
    blendSteps<true>(dst, steps, n, colour);
  else
    blendSteps<false>(dst, steps, n, nullptr);
}

GLIMBERY_AVX2 inline __m256i swapRedAndBlue8(__m256i p) {
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4, 7,
                                         10, 9, 8, 11, 14, 13, 12, 15);
  return _mm256_shuffle_epi8(p, order);
}

GLIMBERY_AVX2 inline __m256i alphaMask() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }

GLIMBERY_AVX2 inline bool allAlphasAre(__m256i p, __m256i alphas) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(p, alphaMask()), alphas)) == -1;
}

// Each channel times its pixel's alpha, the alpha kept.
GLIMBERY_AVX2 inline __m256i premultiply8(__m256i p) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i k = _mm256_srli_epi32(p, 24);
  k = _mm256_or_si256(k, _mm256_slli_epi32(k, 16));
  const __m256i low = scaleLanes(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi32(k, k));
  const __m256i high = scaleLanes(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi32(k, k));
  return _mm256_or_si256(_mm256_andnot_si256(alphaMask(), _mm256_packus_epi16(low, high)),
                         _mm256_and_si256(p, alphaMask()));
}

template <bool kSwapped>
GLIMBERY_AVX2 inline __m256i order(__m256i p) {
  return kSwapped ? swapRedAndBlue8(p) : p;
}

template <bool kSwapped>
GLIMBERY_AVX2 bool premultiplyRun(const uint32_t* from, uint32_t* to, int n) {
  __m256i alphas = alphaMask();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i p = order<kSwapped>(load(from + i));
    alphas = _mm256_and_si256(alphas, p);
    store(to + i, premultiply8(p));
  }
  if (i < n) {
    const __m256i lanes = firstLanes(n - i);
    const __m256i p = order<kSwapped>(load(from + i, lanes));
    alphas = _mm256_and_si256(alphas, _mm256_or_si256(p, _mm256_andnot_si256(lanes, alphaMask())));
    store(to + i, lanes, premultiply8(p));
  }
  return allAlphasAre(alphas, alphaMask());
}

GLIMBERY_AVX2 bool premultiplyAvx2(const uint32_t* from, uint32_t* to, int n, bool redBlueSwapped) {
  return redBlueSwapped ? premultiplyRun<true>(from, to, n) : premultiplyRun<false>(from, to, n);
}

// Opaque and clear pixels, nearly all of a picture, need no division.
GLIMBERY_AVX2 void straightRgbaAvx2(const uint32_t* from, uint8_t* rgba, int n, uint32_t alpha) {
  const __m256i forced = _mm256_set1_epi32(static_cast<int>(alpha));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i p = _mm256_or_si256(load(from + i), forced);
    auto* to = reinterpret_cast<__m256i*>(rgba + size_t(i) * 4);
    if (allAlphasAre(p, alphaMask()))
      _mm256_storeu_si256(to, swapRedAndBlue8(p));
    else if (allAlphasAre(p, _mm256_setzero_si256()))
      _mm256_storeu_si256(to, _mm256_setzero_si256());
    else
      kPlain.straightRgba(from + i, rgba + size_t(i) * 4, 8, alpha);
  }
  kPlain.straightRgba(from + i, rgba + size_t(i) * 4, n - i, alpha);
}

}  // namespace

const PixelKernels kAvx2{blendAvx2, tintAvx2, blendTexelsAvx2, blendStepsAvx2, premultiplyAvx2, straightRgbaAvx2};

}  // namespace eng::kernels

#endif
