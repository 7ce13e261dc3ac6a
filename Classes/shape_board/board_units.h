#pragma once

#include "eng/action.h"
#include "eng/node.h"
#include "frame/design_units.h"
#include "frame/layout.h"
#include "shape_board/board_layout.h"

// Design values turned into the window's units, as every board node takes them.
namespace shape_board {

using design_units::designPoint;
using design_units::scaleToDesign;
using design_units::setDesignScale;

// A point inside a parent: the parent's own size, the offset in design units.
inline eng::Vec2 innerPoint(const InnerPoint& point, eng::Size parent) {
  return {parent.width / 2, parent.height / point.heightDivisor + point.offsetY * POSY};
}

}  // namespace shape_board
