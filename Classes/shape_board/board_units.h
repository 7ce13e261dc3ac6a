#pragma once

#include "eng/action.h"
#include "eng/node.h"
#include "frame/layout.h"
#include "shape_board/board_layout.h"

// Design values turned into the window's units, as every board node takes them.
namespace shape_board {

inline eng::Vec2 designPoint(eng::Vec2 p) { return {p.x * POSX, p.y * POSY}; }

// A point inside a parent: the parent's own size, the offset in design units.
inline eng::Vec2 innerPoint(const InnerPoint& point, eng::Size parent) {
  return {parent.width / 2, parent.height / point.heightDivisor + point.offsetY * POSY};
}

inline void setDesignScale(eng::Node* node, float sx, float sy) { node->setScale(sx * POSX, sy * POSY); }

inline eng::ActionRef scaleToDesign(double seconds, float sx, float sy) {
  return eng::scaleTo(seconds, sx * POSX, sy * POSY);
}

}  // namespace shape_board
