#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/director.h"
#include "eng/renderer.h"

struct SDL_Surface;

namespace eng {

class BandedDrawing;
class SurfaceTexture;

// Draws into a 32-bit image with an alpha channel (a window's may have none) with its own rasteriser: SDL's
// software geometry is far too slow for a busy frame and crashes on full-screen textured triangles. The same
// pixels serve the offscreen pictures, the Android host's frames and the window, which gets them by copyTo().
//
// For drawing nodes: image() and texture() give textures that belong to this renderer; drawTriangles()
// takes design-unit vertices (origin lower left, y up) and maps the design canvas onto the whole image.
//
// Drawing is recorded and done when the image is needed (present, copyImage, savePng, finishDrawing, the
// next clear), in horizontal bands on a few threads of the renderer's own; the pixels are the same for any
// number of threads. All calls come from one thread.
class SdlRenderer : public Renderer {
 public:
  // A few for a machine with several cores, the caller's thread among them.
  static int defaultThreads();
  // No display is needed. Null (with a log line) when the image cannot be made. `threads` draw each
  // frame; 1 draws on the caller alone.
  static std::unique_ptr<SdlRenderer> createOffscreen(Size pixels = Director::kDesignSize,
                                                      int threads = defaultThreads());
  // Frames for a window's surface: drawn at its size and, when its pixels have the layout drawn here with
  // or without alpha (ARGB8888, RGB888), in its format, so that copyTo() it is a plain copy.
  static std::unique_ptr<SdlRenderer> createFor(const SDL_Surface& shownOn, int threads = defaultThreads());
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  Texture* image(const std::string& name) override;
  Texture* texture(const std::shared_ptr<const PixelImage>& pixels) override;
  void drawTriangles(Texture* texture, const Vertex* vertices, int count) override;

  // Starts a frame: every pixel set to `color` (transparent for pictures, black for the window).
  void clear(Color4 color);
  // Later frames are drawn at this size (the design canvas stretched over it); the textures stay. False
  // (logged, the size unchanged) when the image cannot be made.
  bool resize(Size pixels);
  // From now on draws straight into `shownOn` (a window's surface, which stays the caller's: call this again
  // for each frame, before drawing, as the surface may change) when its pixels have the format drawn here,
  // so that showing a frame copies nothing; false (nothing changed) otherwise. resize() goes back to an
  // image of the renderer's own.
  bool drawInto(SDL_Surface* shownOn);
  // The image drawn so far, stretched over all of `target` (a window's surface); meant for opaque frames.
  // False when SDL refuses.
  bool copyTo(SDL_Surface* target) const;
  // The image drawn so far (ARGB8888, straight alpha) as a new surface; null (logged) when out of memory.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> copyImage() const;
  // The image drawn so far into `out` as R, G, B, A bytes (premultiplied, as an Android bitmap holds them),
  // rows from the top, no padding: pixelSize() width x height x 4 bytes.
  void copyRgba(uint8_t* out) const;
  Size pixelSize() const;
  // Written whole or not at all (see replaceFile); false (logged) when the file cannot be written.
  bool savePng(const std::string& path) const;
  // Returns when the image holds everything drawn so far; the calls above that need the image do this.
  void finishDrawing() const;
  // How many threads draw a frame (fewer than asked for when the system refuses more).
  int threads() const;

 private:
  SdlRenderer(SDL_Surface* surface, int threads);
  static std::unique_ptr<SdlRenderer> create(Size pixels, uint32_t format, int threads);
  void useImage(SDL_Surface* surface, bool own);
  uint32_t forcedAlpha() const;
  void dropUnusedPixelTextures();
  std::unique_ptr<SurfaceTexture> loadImage(const std::string& name);
  // Decodes the image files drawn since the last time, on the drawing's threads; before anything is drawn.
  void decodeImages() const;

  SDL_Surface* surface_;     // premultiplied alpha
  bool ownsSurface_ = true;  // false while drawing into a window's
  uint32_t format_;          // the surface's, kept across resizes
  // Recorded drawing belongs to the image as drawn so far, hence finished by const readers of the image.
  std::unique_ptr<BandedDrawing> drawing_;
  float pixelsPerUnitX_, pixelsPerUnitY_;
  std::unordered_map<std::string, std::unique_ptr<SurfaceTexture>> images_;
  struct Undecoded {
    std::string name;
    SurfaceTexture* texture;
  };
  mutable std::vector<Undecoded> undecoded_;  // of images_, in the order they were asked for
  std::unordered_map<const PixelImage*, std::unique_ptr<SurfaceTexture>> pixelTextures_;
  size_t sweepAt_;
};

}  // namespace eng
