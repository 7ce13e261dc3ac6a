#include "image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <mutex>

#include "eng/assets.h"
#include "loaded_library.h"
#include "plain_png.h"

namespace eng {

namespace {

bool readWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  bytes.resize(static_cast<size_t>(in.tellg()));
  return in.seekg(0) && in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// SDL_image and the codecs it brings are loaded the first time a file is not of the plainest kind: the asset
// build's files never are.
decltype(&IMG_LoadPNG_RW) generalDecoder(std::string& why) {
  static std::string missing;
  static const auto decoder = reinterpret_cast<decltype(&IMG_LoadPNG_RW)>(
      loadedFunction({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "IMG_LoadPNG_RW", missing));
  if (!decoder) why = missing;
  return decoder;
}

// What SDL_image makes of a file that the one-pass decoder leaves to it. One file at a time: SDL_image does
// not promise to decode on several threads at once, and with two side by side now and then the texts drawn
// afterwards came out a shade off (a race inside it or its codecs, not traced further).
std::optional<PremultipliedImage> decodeInGeneral(const std::string& file, std::string& why) {
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> lock(oneAtATime);
  const auto decode = generalDecoder(why);
  if (!decode) return std::nullopt;
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(bytes ? decode(bytes) : nullptr, &SDL_FreeSurface);
  if (bytes) SDL_RWclose(bytes);
  // What a PNG with alpha decodes to is premultiplied as it is copied; other formats SDL converts first.
  const bool rgba = decoded && decoded->format->format == SDL_PIXELFORMAT_ABGR8888;
  if (!rgba) decoded.reset(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!decoded || decoded->w <= 0 || decoded->h <= 0) {
    why = SDL_GetError();
    return std::nullopt;
  }
  return premultipliedCopy(decoded->pixels, decoded->w, decoded->h, decoded->pitch, rgba);
}

}  // namespace

std::optional<PremultipliedImage> decodeImageFile(const std::string& path, std::string& why) {
  std::string file;
  if (!readWhole(path, file)) {
    why = "the file cannot be read";
    return std::nullopt;
  }
  if (!pngSizeOf(reinterpret_cast<const unsigned char*>(file.data()), file.size())) {
    why = "no PNG of at most " + std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide) + " pixels";
    return std::nullopt;
  }
  if (std::optional<PremultipliedImage> plain = decodePlainPng(file)) return plain;
  return decodeInGeneral(file, why);
}

}  // namespace eng
