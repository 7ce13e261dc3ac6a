#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "raster.h"
#include "worker_pool.h"

namespace eng {

// The drawing of a frame, recorded as it is asked for and done when the image is needed, in horizontal
// bands on a few threads. A band writes only its own rows and draws everything in recorded order, so the
// pixels are the same for any number of bands. Recording and finishing happen on one thread; the workers
// read the recorded triangles and their textures, which must hold their pixels when finish() starts and live
// until it returns.
class BandedDrawing {
 public:
  // `threads` counts the caller of finish(); 1 draws the frame in one band on the caller.
  BandedDrawing(const PixelTarget& target, int threads);

  int threads() const { return pool_.threads(); }
  // Every pixel set to one premultiplied colour; what was recorded before is drawn first. Skipped when the
  // next two triangles set every pixel to an opaque colour of their own.
  void fill(uint32_t premultipliedArgb);
  void addTriangle(const PixelSource* texture, const RasterVertex& a, const RasterVertex& b, const RasterVertex& c);
  // Returns when the target holds everything recorded so far.
  void finish();
  // Draws into another image from now on; what was recorded is drawn into the old one first.
  void retarget(const PixelTarget& target);
  // The drawing's threads, for other work on the image between frames.
  WorkerPool& workers() { return pool_; }

 private:
  void drawBand(int band) const;
  static int bandsFor(const PixelTarget& target, int threads);

  PixelTarget target_;
  WorkerPool pool_;
  int bands_;
  std::optional<uint32_t> fill_;
  std::vector<PreparedTriangle> triangles_;
  TriangleCorners firstTriangles_[2];  // the first two after a fill
};

}  // namespace eng
