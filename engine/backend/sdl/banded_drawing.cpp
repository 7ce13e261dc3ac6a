#include "banded_drawing.h"

#include <algorithm>

namespace eng {

namespace {

// More bands than threads, so that a thread held up elsewhere leaves its share to the others.
constexpr int kBandsPerThread = 4;

}  // namespace

BandedDrawing::BandedDrawing(const PixelTarget& target, int threads)
    : target_(target), pool_(threads), bands_(bandsFor(target, pool_.threads())) {}

int BandedDrawing::bandsFor(const PixelTarget& target, int threads) {
  return std::clamp(threads == 1 ? 1 : threads * kBandsPerThread, 1, std::max(target.height, 1));
}

void BandedDrawing::retarget(const PixelTarget& target) {
  finish();
  target_ = target;
  bands_ = bandsFor(target, pool_.threads());
}

void BandedDrawing::fill(uint32_t argb) {
  finish();
  fill_ = argb;
}

void BandedDrawing::addTriangle(const PixelSource* texture, const RasterVertex& a, const RasterVertex& b,
                                const RasterVertex& c) {
  PreparedTriangle t;
  if (!prepareTriangle(target_, texture, a, b, c, t)) return;
  if (fill_ && triangles_.size() < 2) firstTriangles_[triangles_.size()] = {texture, {a, b, c}};
  triangles_.push_back(t);
}

void BandedDrawing::finish() {
  if (!fill_ && triangles_.empty()) return;
  // Screens start with an opaque background over the whole frame, which makes the fill before it useless.
  // Judged only now, when the textures hold their pixels.
  if (fill_ && triangles_.size() >= 2 && coverOpaquely(target_, firstTriangles_[0], firstTriangles_[1])) fill_.reset();
  pool_.run(bands_, [this](int band) { drawBand(band); });
  fill_.reset();
  triangles_.clear();
}

void BandedDrawing::drawBand(int band) const {
  const int from = target_.height * band / bands_, to = target_.height * (band + 1) / bands_;
  if (fill_) fillRows(target_, *fill_, from, to);
  for (const PreparedTriangle& t : triangles_)
    if (t.firstRow < to && t.endRow > from) drawTriangleRows(target_, t, from, to);
}

}  // namespace eng
