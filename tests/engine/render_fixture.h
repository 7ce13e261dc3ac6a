#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "eng/headless.h"
#include "eng/node.h"
#include "eng/raster_kernels.h"
#include "eng/sdl_renderer.h"
#include "service_fixtures.h"

namespace eng {
inline void PrintTo(const Color4& c, std::ostream* os) {
  *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng

namespace test {

constexpr eng::Color4 kTransparent{0, 0, 0, 0};

inline ::testing::AssertionResult colourNear(eng::Color4 got, eng::Color4 want, int tolerance = 0) {
  const int d[4] = {got.r - want.r, got.g - want.g, got.b - want.b, got.a - want.a};
  for (int v : d)
    if (std::abs(v) > tolerance) {
      std::string text;
      auto show = [&](eng::Color4 c) {
        text += "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
                std::to_string(c.a) + ")";
      };
      show(got);
      text += " is not ";
      show(want);
      return ::testing::AssertionFailure() << text;
    }
  return ::testing::AssertionSuccess();
}

// The colour of the pixel under a design point (origin lower left) of a 1024 x 768 picture.
inline eng::Color4 pixelAt(SDL_Surface* s, eng::Vec2 design) {
  const int x = static_cast<int>(std::floor(design.x));
  const int y = static_cast<int>(std::floor(static_cast<float>(s->h) - design.y));
  if (x < 0 || y < 0 || x >= s->w || y >= s->h || s->format->BytesPerPixel != 4) return {1, 2, 3, 4};
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  Uint32 value = 0;
  memcpy(&value, row + x * 4, 4);
  eng::Color4 c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Alpha of an ARGB8888 picture's pixel (x, y from the top left).
inline Uint32 alphaAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24;
}

// Design-space box of the pixels whose alpha reaches `minAlpha`; empty when there are none.
inline eng::Rect inkBox(SDL_Surface* s, Uint32 minAlpha = 128) {
  int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      if (alphaAt(s, x, y) < minAlpha) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  if (maxX < 0) return {};
  return {float(minX), float(s->h - 1 - maxY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

// Chooses a set of raster kernels for one test and puts back the widest after it.
class KernelChoice {
 public:
  explicit KernelChoice(eng::RasterKernels kernels) : taken_(eng::useRasterKernels(kernels)) {}
  ~KernelChoice() { EXPECT_TRUE(eng::useRasterKernels(eng::widestRasterKernels())); }
  KernelChoice(const KernelChoice&) = delete;
  KernelChoice& operator=(const KernelChoice&) = delete;
  bool taken() const { return taken_; }

 private:
  bool taken_;
};

// A fresh engine whose asset folder is a temporary directory, and pictures of what it draws.
class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() { eng::director().assets().setRoot(assets_.path()); }

  // Writes a PNG into the asset folder, each pixel coloured by its (x, y) from the top left.
  void writeImage(const std::string& name, int w, int h, const std::function<eng::Color4(int, int)>& colour) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    ASSERT_TRUE(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const eng::Color4 c = colour(x, y);
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      }
    ASSERT_EQ(IMG_SavePNG(s.get(), assets_.file(name).c_str()), 0) << SDL_GetError();
  }
  void writeImage(const std::string& name, int w, int h, eng::Color4 colour) {
    writeImage(name, w, h, [colour](int, int) { return colour; });
  }

  // The subtree drawn into a fresh, transparent offscreen image.
  static SurfacePtr render(eng::Node* root, int threads = eng::SdlRenderer::defaultThreads()) {
    auto renderer = eng::SdlRenderer::createOffscreen(eng::Director::kDesignSize, threads);
    if (!renderer) return {nullptr, &SDL_FreeSurface};
    renderer->clear({0, 0, 0, 0});
    renderer->drawTree(root);
    return renderer->copyImage();
  }

  eng::HeadlessHost host_;
  TempDir assets_;
};

}  // namespace test
