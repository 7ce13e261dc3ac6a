#include "png_bytes.h"

#include <png.h>

#include <memory>

namespace eng {

std::optional<std::string> pngBytes(const SDL_Surface& image, std::string& why) {
  // 8-bit RGBA; the fast setting (no row filters, light deflate) writes a frame several times quicker for a
  // file a little larger.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.w);
  png.height = static_cast<png_uint_32>(image.h);
  png.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;  // ARGB8888 in memory
  png.flags = PNG_IMAGE_FLAG_FAST | PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB;
  // Encoded once into room for the largest file such an image can make; compressing is most of the cost.
  // The room is not cleared first: only what libpng writes is kept.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  const std::unique_ptr<char[]> room(new char[size]);
  if (png_image_write_to_memory(&png, room.get(), &size, 0, image.pixels, image.pitch, nullptr))
    return std::string(room.get(), size);
  why = png.message;
  png_image_free(&png);
  return std::nullopt;
}

}  // namespace eng
