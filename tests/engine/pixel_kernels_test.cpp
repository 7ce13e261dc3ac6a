#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pixel_runs.h"
#include "render_fixture.h"

using namespace eng;

namespace {

// Runs `check` on each set of kernels this processor runs, the plain one first.
template <class Check>
void withEachKernelSet(Check check) {
  for (RasterKernels kernels : {RasterKernels::Plain, RasterKernels::Sse2, RasterKernels::Avx2}) {
    const test::KernelChoice choice(kernels);
    if (!choice.taken()) {
      EXPECT_LT(widestRasterKernels(), kernels) << "only a set wider than this processor's is refused";
      continue;
    }
    SCOPED_TRACE("kernel set " + std::to_string(int(kernels)));
    check(pixelKernels());
  }
}

uint32_t channel(uint32_t argb, int shift) { return argb >> shift & 255; }

// 65536 pixels: every alpha with every value in each channel (red counts up, green steps by 7, blue counts
// down); the alphas in blocks of 256, so whole runs of opaque and of clear pixels come by too.
std::vector<uint32_t> everyChannelUnderEveryAlpha() {
  std::vector<uint32_t> pixels;
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c < 256; ++c) pixels.push_back(a << 24 | c << 16 | ((c * 7 + 3) & 255) << 8 | (255 - c));
  return pixels;
}
constexpr size_t kOpaqueBlock = 255 * 256;

uint32_t redBlueSwapped(uint32_t p) { return (p & 0xFF00FF00u) | (p >> 16 & 255) | (p & 255) << 16; }

// Each colour times alpha / 255, rounded.
uint32_t premultipliedByFormula(uint32_t argb) {
  const uint32_t a = argb >> 24;
  const auto scaled = [&](int shift) { return (channel(argb, shift) * a + 127) / 255 << shift; };
  return a << 24 | scaled(16) | scaled(8) | scaled(0);
}

// Each colour times 255 / alpha, rounded, at most 255; a clear pixel is all zeros. As R, G, B, A.
std::array<uint8_t, 4> straightByFormula(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 0) return {0, 0, 0, 0};
  const auto unscaled = [&](int shift) {
    return uint8_t(std::min<uint32_t>(255, (channel(argb, shift) * 255 + a / 2) / a));
  };
  return {unscaled(16), unscaled(8), unscaled(0), uint8_t(a)};
}

TEST(PixelKernels, PremultiplyGivesTheFormulaForEveryChannelUnderEveryAlpha) {
  const std::vector<uint32_t> from = everyChannelUnderEveryAlpha();
  withEachKernelSet([&](const PixelKernels& k) {
    for (bool swap : {false, true}) {
      std::vector<uint32_t> to(from.size());
      EXPECT_FALSE(k.premultiply(from.data(), to.data(), int(from.size()), swap));
      int wrong = 0;
      for (size_t i = 0; i < from.size(); ++i)
        wrong += to[i] != premultipliedByFormula(swap ? redBlueSwapped(from[i]) : from[i]);
      EXPECT_EQ(wrong, 0) << (swap ? "red and blue swapped" : "in order");
    }
  });
}

// Runs of every short length, from starts inside and across the opaque block: the wide steps' ends write
// nothing past the run, and a run is opaque when each of its pixels is.
TEST(PixelKernels, PremultipliedRunsOfAnyLengthEndWhereTheyShould) {
  const std::vector<uint32_t> from = everyChannelUnderEveryAlpha();
  constexpr uint32_t kUntouched = 0xDEADBEEFu;
  withEachKernelSet([&](const PixelKernels& k) {
    for (size_t start : {size_t(0), size_t(3), kOpaqueBlock - 5, kOpaqueBlock, kOpaqueBlock + 7})
      for (int n = 0; n <= 40; ++n) {
        std::vector<uint32_t> to(size_t(n) + 16, kUntouched);
        bool opaque = true;
        for (int i = 0; i < n; ++i) opaque &= from[start + size_t(i)] >> 24 == 255;
        EXPECT_EQ(k.premultiply(&from[start], &to[8], n, false), opaque) << start << "+" << n;
        for (int i = 0; i < n; ++i) EXPECT_EQ(to[8 + size_t(i)], premultipliedByFormula(from[start + size_t(i)]));
        for (size_t i : {0, 7}) EXPECT_EQ(to[i], kUntouched) << "before the run";
        for (size_t i = 8 + size_t(n); i < to.size(); ++i) EXPECT_EQ(to[i], kUntouched) << "after the run";
      }
  });
}

// Premultiplied pixels back to straight alpha for a PNG file, also ones whose colours exceed their alpha;
// with the alpha forced to 255 (a window's frame) every pixel is taken as opaque.
TEST(PixelKernels, StraightRgbaGivesTheFormulaForEveryChannelUnderEveryAlpha) {
  const std::vector<uint32_t> from = everyChannelUnderEveryAlpha();
  withEachKernelSet([&](const PixelKernels& k) {
    for (uint32_t alpha : {0u, 0xFF000000u}) {
      std::vector<uint8_t> rgba(from.size() * 4);
      k.straightRgba(from.data(), rgba.data(), int(from.size()), alpha);
      int wrong = 0;
      for (size_t i = 0; i < from.size(); ++i) {
        const std::array<uint8_t, 4> want = straightByFormula(from[i] | alpha);
        wrong += !std::equal(want.begin(), want.end(), rgba.begin() + std::ptrdiff_t(i * 4));
      }
      EXPECT_EQ(wrong, 0) << "alpha forced to " << (alpha >> 24);
    }
  });
}

TEST(PixelKernels, StraightRgbaRunsOfAnyLengthEndWhereTheyShould) {
  const std::vector<uint32_t> from = everyChannelUnderEveryAlpha();
  constexpr uint8_t kUntouched = 0xCD;
  withEachKernelSet([&](const PixelKernels& k) {
    // Clear pixels, then clear into translucent, opaque ones, and translucent into opaque.
    for (size_t start : {size_t(0), size_t(250), kOpaqueBlock, kOpaqueBlock - 3})
      for (int n = 0; n <= 40; ++n) {
        std::vector<uint8_t> rgba(size_t(n) * 4 + 64, kUntouched);
        k.straightRgba(&from[start], &rgba[32], n, 0);
        for (int i = 0; i < n; ++i) {
          const std::array<uint8_t, 4> want = straightByFormula(from[start + size_t(i)]);
          EXPECT_TRUE(std::equal(want.begin(), want.end(), rgba.begin() + 32 + i * 4)) << start << "+" << i;
        }
        for (size_t i = 0; i < 32; ++i) EXPECT_EQ(rgba[i], kUntouched) << "before the run";
        for (size_t i = 32 + size_t(n) * 4; i < rgba.size(); ++i) EXPECT_EQ(rgba[i], kUntouched) << "after the run";
      }
  });
}

}  // namespace
