#include "plain_png.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "eng/assets.h"
#include "raster.h"

namespace eng {

namespace {

uint32_t be32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool named(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// The header's facts and the image data gathered from its IDAT chunks.
struct Layout {
  int width = 0, height = 0;
  int channels = 0;  // 4 for RGBA, 3 for RGB
  std::string data;
};

std::optional<Layout> layoutOf(const std::string& file) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (file.size() < 8 || std::memcmp(bytes, kSignature, 8) != 0) return std::nullopt;
  Layout out;
  enum { BeforeData, InData, AfterData } data = BeforeData;
  for (size_t at = 8; file.size() - at >= 12;) {
    const bool first = at == 8;
    const uint32_t length = be32(bytes + at);
    if (length > 0x7FFFFFFFu || file.size() - at - 12 < length) return std::nullopt;
    const unsigned char* type = bytes + at + 4;
    const unsigned char* body = type + 4;
    if (libdeflate_crc32(0, type, length + 4) != be32(body + length)) return std::nullopt;
    at += 12 + size_t(length);
    if (first) {
      // IHDR first: 8-bit samples, RGB or RGBA, standard compression and filters, not interlaced.
      if (!named(type, "IHDR") || length != 13 || body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 ||
          body[11] != 0 || body[12] != 0 || !pngSizeOf(bytes, file.size()))
        return std::nullopt;
      out.width = static_cast<int>(be32(body));
      out.height = static_cast<int>(be32(body + 4));
      out.channels = body[9] == 6 ? 4 : 3;
    } else if (named(type, "IDAT") && data != AfterData) {
      data = InData;
      out.data.append(reinterpret_cast<const char*>(body), length);
    } else if (named(type, "IEND") && data == InData && length == 0 && at == file.size()) {
      return out;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#if defined(__SSE2__)
// The filters that take the pixel to the left, for four-byte pixels: a pixel at a time with its channels side
// by side (the pixels follow one another, the channels do not), in 16-bit lanes.
inline __m128i pixelAt(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, 4);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), _mm_setzero_si128());
}

inline void putPixel(uint8_t* p, __m128i lanes) {
  const int32_t v = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_and_si128(lanes, _mm_set1_epi16(0xFF)), lanes));
  std::memcpy(p, &v, 4);
}

inline __m128i absolute(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

// The predictor of each filter from the pixels to the left (a), above (b) and above left (c).
inline __m128i predicted(uint8_t filter, __m128i a, __m128i b, __m128i c) {
  if (filter == 1) return a;
  if (filter == 3) return _mm_srli_epi16(_mm_add_epi16(a, b), 1);
  // Paeth: p - a is b - c, p - b is a - c, p - c their sum.
  const __m128i pa = absolute(_mm_sub_epi16(b, c)), pb = absolute(_mm_sub_epi16(a, c));
  const __m128i pc = absolute(_mm_add_epi16(_mm_sub_epi16(b, c), _mm_sub_epi16(a, c)));
  const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
  const __m128i bOrC =
      _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi16(pb, pc), c), _mm_andnot_si128(_mm_cmpgt_epi16(pb, pc), b));
  return _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
}

void unfilterPixels(uint8_t filter, const uint8_t* in, const uint8_t* above, uint8_t* out, size_t n) {
  __m128i a = _mm_setzero_si128(), c = _mm_setzero_si128();
  for (size_t i = 0; i < n; i += 4) {
    const __m128i b = pixelAt(above + i);
    a = _mm_add_epi16(pixelAt(in + i), predicted(filter, a, b, c));
    putPixel(out + i, a);
    a = _mm_and_si128(a, _mm_set1_epi16(0xFF));
    c = b;
  }
}
#endif

// One row of `n` bytes with its filter undone, from the row above it (zeros above the first); false for a
// filter that does not exist.
bool unfilter(uint8_t filter, const uint8_t* in, const uint8_t* above, uint8_t* out, size_t n, size_t step) {
#if defined(__SSE2__)
  if (step == 4 && (filter == 1 || filter == 3 || filter == 4)) {
    unfilterPixels(filter, in, above, out, n);
    return true;
  }
#endif
  switch (filter) {
    case 0: std::memcpy(out, in, n); return true;
    case 1:
      for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + (i >= step ? out[i - step] : 0));
      return true;
    case 2:
      for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + above[i]);
      return true;
    case 3:
      for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>(in[i] + ((i >= step ? out[i - step] : 0) + above[i]) / 2);
      return true;
    case 4:
      for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>(
            in[i] + (i >= step ? paeth(out[i - step], above[i], above[i - step]) : paeth(0, above[i], 0)));
      return true;
    default: return false;
  }
}

}  // namespace

std::optional<PremultipliedImage> decodePlainPng(const std::string& file) {
  // RGBA rows are read as 0xAABBGGRR words, which takes the little-endian order.
  if (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__) return std::nullopt;
  std::optional<Layout> layout = layoutOf(file);
  // A window smaller than 32 KiB leaves it to the general decoder whether a match reaching past it is wrong.
  if (!layout || layout->data.size() < 2 || uint8_t(layout->data[0]) != 0x78) return std::nullopt;
  const size_t width = size_t(layout->width), height = size_t(layout->height);
  const size_t rowBytes = width * size_t(layout->channels), stride = rowBytes + 1;
  // Deflate packs at most 1032 bytes into one: less data than that cannot hold the image.
  if (layout->data.size() * 1032 < stride * height) return std::nullopt;

  // RGBA data is inflated into the pixels' own memory, which holds it with a byte a row to spare: row y's
  // pixels end before row y + 1's data begins, so each row is taken out before its pixels overwrite it. Fresh
  // memory is dear (a page fault for each page), so this saves one pass over the image's worth of it.
  PremultipliedImage image;
  image.pixels.reset(new uint32_t[width * height + (height + 3) / 4]);
  std::unique_ptr<uint8_t[]> rgbData(layout->channels == 3 ? new uint8_t[stride * height] : nullptr);
  uint8_t* filtered = rgbData ? rgbData.get() : reinterpret_cast<uint8_t*>(image.pixels.get());
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return std::nullopt;
  size_t read = 0, written = 0;
  const libdeflate_result result = libdeflate_zlib_decompress_ex(inflater, layout->data.data(), layout->data.size(),
                                                                 filtered, stride * height, &read, &written);
  libdeflate_free_decompressor(inflater);
  if (result != LIBDEFLATE_SUCCESS || read != layout->data.size() || written != stride * height) return std::nullopt;

  image.width = layout->width;
  image.height = layout->height;
  image.opaque = true;
  // Rows as whole pixels, the one above kept for the filters.
  std::vector<uint32_t> rows(2 * width, 0);
  uint8_t* above = reinterpret_cast<uint8_t*>(rows.data());
  uint8_t* row = reinterpret_cast<uint8_t*>(rows.data() + width);
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* in = filtered + y * stride;
    if (!unfilter(in[0], in + 1, above, row, rowBytes, size_t(layout->channels))) return std::nullopt;
    uint32_t* to = image.pixels.get() + y * width;
    if (layout->channels == 4) {
      image.opaque &= premultiplyRun(reinterpret_cast<const uint32_t*>(row), to, layout->width, true);
    } else {
      for (size_t x = 0; x < width; ++x)
        to[x] = 0xFF000000u | uint32_t(row[3 * x]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x + 2];
    }
    std::swap(above, row);
  }
  return image;
}

}  // namespace eng
