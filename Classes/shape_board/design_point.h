#pragma once

namespace shape_rules {

// A point on the 1024 x 768 design canvas, y pointing up.
struct DesignPoint {
  float x = 0;
  float y = 0;
};

}  // namespace shape_rules
