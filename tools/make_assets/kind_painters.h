#pragma once

#include <string>

#include "make_assets/canvas.h"

namespace assetgen {

// Paints the look of one manifest kind on a transparent canvas and returns the colour a label would sit on.
using KindPainter = Color4 (*)(Canvas& canvas, const std::string& name);

// The painter of an image kind, or null for a kind that is not a picture.
KindPainter painterForKind(const std::string& kind);

}  // namespace assetgen
