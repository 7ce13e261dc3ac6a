#pragma once

#include <string>

#include "make_assets/canvas.h"
#include "make_assets/kind_painters.h"
#include "make_assets/label_pen.h"

namespace assetgen {

// Where a picture's caption goes: centred, or small in the lower-left corner (backgrounds, so that the
// caption stays out of the play area).
enum class CaptionPlace { Centre, Corner };

// The placeholder picture of one manifest image at its listed size: the kind's shape and colour with the
// label on top where it fits, in black or white, whichever contrasts more with what lies under it. A name
// with "Transparent" in it stays fully transparent: such images are invisible touch catchers.
Canvas placeholderImage(const std::string& name, KindPainter painter, int width, int height, const std::string& label,
                        CaptionPlace place, LabelPen& pen);

}  // namespace assetgen
