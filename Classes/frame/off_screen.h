#pragma once

#include "eng/geometry.h"

// Where nodes wait out of sight and out of reach of every touch, in one place. Any point beyond the
// 1024 x 768 canvas would do; each is the one its screens have always used.
namespace off_screen {

// Shape Sums: the slots, tiles, shapes and badges a stage does not use; its unused fixed numbers; its flower
// bursts between drops.
inline constexpr eng::Vec2 kShapeNode{5120, 384};
inline constexpr eng::Vec2 kShapeLabel{10000, 100};
inline constexpr eng::Vec2 kShapeParticles{100000, 10000};
// Zuza Viva's nodes, and the Shape Sums and Zuza Viva side panel after a level.
inline constexpr eng::Vec2 kFar{100000, 100000};
// Dorudu Redi's nodes and side panel after a level, and the bursts of the side panel and the result popup.
inline constexpr eng::Vec2 kFarther{1000000, 1000000};

}  // namespace off_screen
