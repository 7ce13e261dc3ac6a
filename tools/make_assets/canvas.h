#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "make_assets/palette.h"
#include "make_assets/shapes.h"

namespace assetgen {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An RGBA picture that starts fully transparent and is painted with antialiased shapes.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Surface* surface() const { return surface_.get(); }

  Color4 pixel(int x, int y) const;
  // Sets every pixel, alpha included, to `colour`.
  void clear(Color4 colour);
  // Lays `colour` over the pixel with the given coverage (0..1), keeping what shows through.
  void blend(int x, int y, Color4 colour, float coverage);

  void fill(const Shape& shape, Color4 colour) { fill(shape, colour, colour); }
  // Fills a shape with a vertical gradient that runs from `top` at the canvas top to `bottom` at its foot.
  void fill(const Shape& shape, Color4 top, Color4 bottom);
  // Composites another surface (any pixel format) with its top-left corner at (x, y).
  void draw(SDL_Surface* picture, int x, int y);

 private:
  uint8_t* at(int x, int y) const;

  SurfacePtr surface_;
};

}  // namespace assetgen
