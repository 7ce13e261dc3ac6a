#pragma once

#include <string>

#include "make_assets/canvas.h"
#include "make_assets/kind_painters.h"
#include "make_assets/label_pen.h"

namespace assetgen {

// The placeholder picture of one manifest image at its listed size: the kind's shape and colour with the
// label centred on top where it fits. A name with "Transparent" in it stays fully transparent: such images
// are invisible touch catchers.
Canvas placeholderImage(const std::string& name, KindPainter painter, int width, int height, const std::string& label,
                        LabelPen& pen);

}  // namespace assetgen
