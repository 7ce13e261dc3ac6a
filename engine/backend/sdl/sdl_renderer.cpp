#include "eng/sdl_renderer.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "banded_drawing.h"
#include "eng/file_replace.h"
#include "eng/log.h"
#include "image_file.h"
#include "png_bytes.h"
#include "raster.h"

namespace eng {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

size_t imageBytes(int width, int height) { return size_t(width) * size_t(height) * 4; }

// An image made by newImage, with the pixels it was given.
void freeImage(SDL_Surface* image) {
  if (!image) return;
  void* given = image->flags & SDL_PREALLOC ? image->pixels : nullptr;
  const size_t bytes = imageBytes(image->w, image->h);
  SDL_FreeSurface(image);
  if (given) munmap(given, bytes);
}

// Transparent black; null (logged) when it cannot be made. The pixels are the system's fresh zeros, page
// aligned (wide stores never straddle a cache line), not cleared here: each page is first touched (a page
// fault each) by the drawing, which spreads that over its threads. An empty image SDL makes alone.
SurfacePtr newImage(Size pixels, uint32_t format) {
  const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
  void* memory = width > 0 && height > 0 ? mmap(nullptr, imageBytes(width, height), PROT_READ | PROT_WRITE,
                                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                         : MAP_FAILED;
  SurfacePtr image(memory != MAP_FAILED
                       ? SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, 32, width * 4, format)
                       : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format),
                   &freeImage);
  if (memory != MAP_FAILED && !image) munmap(memory, imageBytes(width, height));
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

// Premultiplied pixels in memory: an image file (decoded when the drawing first needs it), a copy of run-time
// pixels (whose owner the cache watches) or one flat texel.
class SurfaceTexture : public Texture {
 public:
  // A PNG file whose header gives its size.
  static std::unique_ptr<SurfaceTexture> fromFile(std::string path, Size pixels) {
    std::unique_ptr<SurfaceTexture> t(new SurfaceTexture);
    t->file_ = std::move(path);
    t->source_ = {nullptr, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                  static_cast<int>(pixels.width), false};
    t->size_ = pixels;
    return t;
  }
  static std::unique_ptr<SurfaceTexture> fromPixels(std::shared_ptr<const PixelImage> pixels) {
    std::unique_ptr<SurfaceTexture> t(new SurfaceTexture);
    t->take(premultipliedCopy(pixels->argb.data(), pixels->width, pixels->height, pixels->width * 4, false));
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
  // Decodes the file, on any thread. One that cannot be decoded (or has changed its size) becomes the
  // placeholder, at the size its triangles were drawn for; false then, with the reason in `why`.
  bool decode(std::string& why) {
    std::optional<PremultipliedImage> image = decodeImageFile(file_, why);
    file_.clear();
    if (image && image->width == source_.width && image->height == source_.height) {
      take(std::move(*image));
      return true;
    }
    if (image) why = "its size changed as it was drawn";
    take(filledImage(source_.width, source_.height, kPlaceholderArgb));
    return false;
  }

  // Stands in for an image file that is not on disk or cannot be decoded.
  static constexpr uint32_t kPlaceholderArgb = 0xFFA0A0A0u;

 private:
  SurfaceTexture() = default;
  void take(PremultipliedImage image) {
    source_ = {image.pixels.get(), image.width, image.height, image.width, image.opaque};
    size_ = Size(static_cast<float>(image.width), static_cast<float>(image.height));
    premultiplied_ = std::move(image.pixels);
  }

  PixelSource source_;
  Size size_;
  std::string file_;  // not decoded yet
  std::shared_ptr<const PixelImage> pixels_;
  std::unique_ptr<uint32_t[]> premultiplied_;
  uint32_t flat_ = 0;
};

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
  finishDrawing();
  drawing_->retarget(targetOf(*surface));
  if (surface != surface_ && ownsSurface_) freeImage(surface_);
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
  if (ownsSurface_) freeImage(surface_);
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

// Decoding is most of a new screen's cost, so the files wait for the drawing, which decodes them side by side.
std::unique_ptr<SurfaceTexture> SdlRenderer::loadImage(const std::string& name) {
  Assets& assets = director().assets();
  const auto path = assets.fullPath(name);
  if (path && assets.exists(name)) {
    // Only a PNG whose header is within bounds reaches a decoder.
    if (const std::optional<Size> pixels = pngSize(*path)) {
      std::unique_ptr<SurfaceTexture> file = SurfaceTexture::fromFile(*path, *pixels);
      undecoded_.push_back({name, file.get()});
      return file;
    }
    log(LogLevel::Warning, "image \"%s\" cannot be decoded (no PNG of at most %d x %d pixels); drawing a placeholder",
        name.c_str(), kMaxImageSide, kMaxImageSide);
  }
  return SurfaceTexture::flat(SurfaceTexture::kPlaceholderArgb, assets.imageSize(name));
}

void SdlRenderer::decodeImages() const {
  if (undecoded_.empty()) return;
  std::vector<std::string> why(undecoded_.size());
  std::vector<char> done(undecoded_.size());
  drawing_->workers().run(static_cast<int>(undecoded_.size()),
                          [&](int i) { done[size_t(i)] = undecoded_[size_t(i)].texture->decode(why[size_t(i)]); });
  for (size_t i = 0; i < undecoded_.size(); ++i)
    if (!done[i])
      log(LogLevel::Warning, "image \"%s\" cannot be decoded (%s); drawing a placeholder", undecoded_[i].name.c_str(),
          why[i].c_str());
  undecoded_.clear();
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

void SdlRenderer::clear(Color4 color) {
  finishDrawing();
  drawing_->fill(premultipliedArgb(color));
}

// Every way to the drawn pixels comes through here: the images the triangles wait for are decoded first.
void SdlRenderer::finishDrawing() const {
  decodeImages();
  drawing_->finish();
}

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
