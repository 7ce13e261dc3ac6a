#pragma once

#include <optional>
#include <string>

#include "premultiplied_image.h"

namespace eng {

// The pixels of the PNG file at `path` as the renderer draws them; nothing, with the reason in `why`, when
// it cannot be read or decoded or its header claims more than kMaxImageSide pixels a side (so that a forged
// header cannot make it allocate an image of terabytes). Safe on any thread.
std::optional<PremultipliedImage> decodeImageFile(const std::string& path, std::string& why);

}  // namespace eng
