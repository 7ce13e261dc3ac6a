#include "eng/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "banded_drawing.h"
#include "eng/file_replace.h"
#include "eng/log.h"
#include "plain_png.h"
#include "png_bytes.h"
#include "raster.h"

namespace eng {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Stands in for an image file that is not on disk.
constexpr uint32_t kPlaceholderArgb = 0xFFA0A0A0u;

// Null (logged) when SDL cannot make it.
SurfacePtr newImage(Size pixels, uint32_t format) {
  SurfacePtr image(
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 32, format),
      &SDL_FreeSurface);
  if (!image)
    log(LogLevel::Error, "offscreen image of %gx%g cannot be made: %s", static_cast<double>(pixels.width),
        static_cast<double>(pixels.height), SDL_GetError());
  return image;
}

PixelTarget targetOf(SDL_Surface& s) { return {static_cast<uint32_t*>(s.pixels), s.w, s.h, s.pitch / 4}; }

uint32_t* pixelRow(SDL_Surface& s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<size_t>(y) * s.pitch);
}

// 0xAARRGGBB as the word whose bytes in memory are R, G, B, A.
inline uint32_t rgbaWord(uint32_t argb) {
  return SDL_BYTEORDER == SDL_BIG_ENDIAN ? argb << 8 | argb >> 24 : swapRedAndBlue(argb);
}

}  // namespace

// Premultiplied pixels in memory: a decoded file, a copy of run-time pixels (whose owner the cache watches)
// or one flat texel.
class SurfaceTexture : public Texture {
 public:
  // Rows of 32-bit straight-alpha pixels, 0xAARRGGBB or, when `redBlueSwapped`, 0xAABBGGRR; `pitch` in bytes.
  static std::unique_ptr<SurfaceTexture> fromRows(const void* pixels, int width, int height, int pitch,
                                                  bool redBlueSwapped) {
    PremultipliedImage image;
    image.pixels.reset(new uint32_t[static_cast<size_t>(width) * static_cast<size_t>(height)]);
    image.width = width;
    image.height = height;
    image.opaque = true;
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + size_t(y) * pitch);
      image.opaque &= premultiplyRun(row, &image.pixels[size_t(y) * width], width, redBlueSwapped);
    }
    return fromPremultiplied(std::move(image));
  }
  static std::unique_ptr<SurfaceTexture> fromPremultiplied(PremultipliedImage image) {
    std::unique_ptr<SurfaceTexture> t(new SurfaceTexture);
    t->source_ = {image.pixels.get(), image.width, image.height, image.width, image.opaque};
    t->size_ = Size(static_cast<float>(image.width), static_cast<float>(image.height));
    t->premultiplied_ = std::move(image.pixels);
    return t;
  }
  static std::unique_ptr<SurfaceTexture> fromPixels(std::shared_ptr<const PixelImage> pixels) {
    std::unique_ptr<SurfaceTexture> t =
        fromRows(pixels->argb.data(), pixels->width, pixels->height, pixels->width * 4, false);
    t->pixels_ = std::move(pixels);
    return t;
  }
  static std::unique_ptr<SurfaceTexture> flat(uint32_t argb, Size size) {
    std::unique_ptr<SurfaceTexture> t(new SurfaceTexture);
    t->flat_ = argb;
    t->source_ = {&t->flat_, 1, 1, 1, argb >> 24 == 255};
    t->size_ = size;
    return t;
  }

  Size size() const override { return size_; }
  const PixelSource& source() const { return source_; }
  // Only the renderer's cache still holds the pixels.
  bool unused() const { return pixels_ && pixels_.use_count() == 1; }

 private:
  SurfaceTexture() = default;
  PixelSource source_;
  Size size_;
  std::shared_ptr<const PixelImage> pixels_;
  std::unique_ptr<uint32_t[]> premultiplied_;
  uint32_t flat_ = 0;
};

namespace {

bool readWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  bytes.resize(static_cast<size_t>(in.tellg()));
  return in.seekg(0) && in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Only a PNG whose header is within bounds reaches a decoder, so a forged header cannot make it allocate an
// image of terabytes. The asset build's files are decoded in one pass; SDL_image takes the others. Null
// (with SDL's error set) when the file cannot be decoded.
std::unique_ptr<SurfaceTexture> decodeImage(const std::string& path) {
  std::string file;
  if (!readWhole(path, file)) {
    SDL_SetError("the file cannot be read");
    return nullptr;
  }
  if (!pngSizeOf(reinterpret_cast<const unsigned char*>(file.data()), file.size())) {
    SDL_SetError("no PNG of at most %d x %d pixels", kMaxImageSide, kMaxImageSide);
    return nullptr;
  }
  if (std::optional<PremultipliedImage> plain = decodePlainPng(file))
    return SurfaceTexture::fromPremultiplied(std::move(*plain));
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  SurfacePtr decoded(bytes ? IMG_LoadPNG_RW(bytes) : nullptr, &SDL_FreeSurface);
  if (bytes) SDL_RWclose(bytes);
  // What a PNG with alpha decodes to is premultiplied as it is copied; other formats SDL converts first.
  const bool rgba = decoded && decoded->format->format == SDL_PIXELFORMAT_ABGR8888;
  if (!rgba) decoded.reset(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!decoded || decoded->w <= 0 || decoded->h <= 0) return nullptr;
  return SurfaceTexture::fromRows(decoded->pixels, decoded->w, decoded->h, decoded->pitch, rgba);
}

std::unique_ptr<SurfaceTexture> loadImage(const std::string& name) {
  Assets& assets = director().assets();
  const auto path = assets.fullPath(name);
  if (path && assets.exists(name)) {
    if (std::unique_ptr<SurfaceTexture> decoded = decodeImage(*path)) return decoded;
    log(LogLevel::Warning, "image \"%s\" cannot be decoded (%s); drawing a placeholder", name.c_str(), SDL_GetError());
  }
  return SurfaceTexture::flat(kPlaceholderArgb, assets.imageSize(name));
}

}  // namespace

int SdlRenderer::defaultThreads() {
  // Beyond four the bands gain little, and other work may want the cores.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
}

std::unique_ptr<SdlRenderer> SdlRenderer::create(Size pixels, uint32_t format, int threads) {
  SurfacePtr surface = newImage(pixels, format);
  if (!surface) return nullptr;
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(surface.release(), threads));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(Size pixels, int threads) {
  return create(pixels, SDL_PIXELFORMAT_ARGB8888, threads);
}

// Without an alpha channel the alpha bits are drawn all the same; the window's frames are opaque.
std::unique_ptr<SdlRenderer> SdlRenderer::createFor(const SDL_Surface& shownOn, int threads) {
  const uint32_t format =
      shownOn.format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  return create({static_cast<float>(shownOn.w), static_cast<float>(shownOn.h)}, format, threads);
}

SdlRenderer::SdlRenderer(SDL_Surface* surface, int threads)
    : surface_(surface),
      format_(surface->format->format),
      drawing_(std::make_unique<BandedDrawing>(targetOf(*surface), threads)),
      sweepAt_(64) {
  useImage(surface, true);
}

// The image is copied as it is, never blended, onto a window's surface.
void SdlRenderer::useImage(SDL_Surface* surface, bool own) {
  if (own) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  // Always retargeted: a window's new surface may take the address of the one it replaced.
  drawing_->retarget(targetOf(*surface));
  if (surface != surface_ && ownsSurface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  ownsSurface_ = own;
  pixelsPerUnitX_ = static_cast<float>(surface->w) / Director::kDesignSize.width;
  pixelsPerUnitY_ = static_cast<float>(surface->h) / Director::kDesignSize.height;
}

bool SdlRenderer::drawInto(SDL_Surface* shownOn) {
  if (!shownOn || shownOn->format->format != format_ || SDL_MUSTLOCK(shownOn)) return false;
  useImage(shownOn, false);
  return true;
}

SdlRenderer::~SdlRenderer() {
  drawing_.reset();  // its threads end before the image and the textures go; what was not drawn is dropped
  if (ownsSurface_) SDL_FreeSurface(surface_);
}

bool SdlRenderer::resize(Size pixels) {
  if (pixels == pixelSize() && ownsSurface_) return true;
  SurfacePtr surface = newImage(pixels, format_);
  if (!surface) return false;
  useImage(surface.release(), true);
  return true;
}

Texture* SdlRenderer::image(const std::string& name) {
  auto& slot = images_[name];
  if (!slot) slot = loadImage(name);
  return slot.get();
}

Texture* SdlRenderer::texture(const std::shared_ptr<const PixelImage>& pixels) {
  if (!pixels || pixels->width <= 0 || pixels->height <= 0 ||
      pixels->argb.size() < static_cast<size_t>(pixels->width) * static_cast<size_t>(pixels->height))
    return nullptr;
  auto& slot = pixelTextures_[pixels.get()];
  if (!slot) {
    slot = SurfaceTexture::fromPixels(pixels);
    if (pixelTextures_.size() >= sweepAt_) {
      finishDrawing();  // recorded triangles may still show a texture about to go
      dropUnusedPixelTextures();
    }
  }
  return slot.get();
}

// Text changes make new pixels; the old ones go once their labels let them go.
void SdlRenderer::dropUnusedPixelTextures() {
  for (auto it = pixelTextures_.begin(); it != pixelTextures_.end();)
    it = it->second->unused() ? pixelTextures_.erase(it) : std::next(it);
  sweepAt_ = std::max<size_t>(64, pixelTextures_.size() * 2);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int count) {
  if (!vertices || count < 3) return;
  const auto* surfaceTexture = dynamic_cast<const SurfaceTexture*>(texture);
  const PixelSource* source = surfaceTexture ? &surfaceTexture->source() : nullptr;
  const float texelsX = source ? static_cast<float>(source->width) : 0;
  const float texelsY = source ? static_cast<float>(source->height) : 0;
  const float designHeight = Director::kDesignSize.height;
  // The one place where design space (y up) meets the image (y down).
  auto toPixels = [&](const Vertex& v) {
    return RasterVertex{v.position.x * pixelsPerUnitX_, (designHeight - v.position.y) * pixelsPerUnitY_,
                        v.uv.x * texelsX, v.uv.y * texelsY, v.color};
  };
  for (int i = 0; i + 2 < count; i += 3)
    drawing_->addTriangle(source, toPixels(vertices[i]), toPixels(vertices[i + 1]), toPixels(vertices[i + 2]));
}

void SdlRenderer::clear(Color4 color) { drawing_->fill(premultipliedArgb(color)); }

void SdlRenderer::finishDrawing() const { drawing_->finish(); }

int SdlRenderer::threads() const { return drawing_->threads(); }

bool SdlRenderer::copyTo(SDL_Surface* target) const {
  if (!target) return false;
  finishDrawing();
  if (target == surface_) return true;
  if (target->w == surface_->w && target->h == surface_->h)
    return SDL_BlitSurface(surface_, nullptr, target, nullptr) == 0;
  return SDL_BlitScaled(surface_, nullptr, target, nullptr) == 0;
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> SdlRenderer::copyImage() const {
  finishDrawing();
  SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_ARGB8888),
                  &SDL_FreeSurface);
  if (!copy) {
    log(LogLevel::Error, "picture cannot be copied: %s", SDL_GetError());
    return copy;
  }
  // Converted as copied, in one pass.
  for (int y = 0; y < surface_->h; ++y)
    straightRun(pixelRow(*surface_, y), pixelRow(*copy, y), surface_->w, forcedAlpha());
  return copy;
}

// A window's frame without an alpha channel is opaque.
uint32_t SdlRenderer::forcedAlpha() const { return SDL_ISPIXELFORMAT_ALPHA(format_) ? 0 : 0xFF000000u; }

void SdlRenderer::copyRgba(uint8_t* out) const {
  finishDrawing();
  // Whole words with the sizes in locals: byte stores through `out` could alias the surface, which would
  // keep the loop from being vectorised.
  const int width = surface_->w, height = surface_->h;
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixelRow(*surface_, y);
    uint8_t* to = out + static_cast<size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const uint32_t rgba = rgbaWord(row[x]);
      std::memcpy(to + static_cast<size_t>(x) * 4, &rgba, 4);
    }
  }
}

Size SdlRenderer::pixelSize() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

bool SdlRenderer::savePng(const std::string& path) const {
  finishDrawing();
  // Each row turned to straight alpha as it goes into the file.
  const auto row = [this, alpha = forcedAlpha()](int y, uint8_t* rgba) {
    straightRgbaRun(pixelRow(*surface_, y), rgba, surface_->w, alpha);
  };
  std::string why;
  const std::optional<std::string> bytes = pngBytes(surface_->w, surface_->h, row, drawing_->workers(), why);
  if (bytes && replaceFile(path, *bytes, why)) return true;
  log(LogLevel::Error, "picture \"%s\" cannot be written: %s", path.c_str(), why.c_str());
  return false;
}

}  // namespace eng
