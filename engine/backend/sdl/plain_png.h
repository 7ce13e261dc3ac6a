#pragma once

#include <optional>
#include <string>

#include "premultiplied_image.h"

namespace eng {

// Decodes the plainest PNG files, the kind the asset build writes, in one pass straight into the renderer's
// format: 8-bit RGBA or RGB, not interlaced, of the chunks IHDR, IDAT and IEND alone, every chunk's CRC and
// the data's Adler-32 right, a 32 KiB window, exactly the image's data and nothing after IEND. Any other
// file, and any flaw, gives nothing: it is left to the general decoder, so what becomes of it stays as it was.
std::optional<PremultipliedImage> decodePlainPng(const std::string& file);

}  // namespace eng
