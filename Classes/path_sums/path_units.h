#pragma once

#include "eng/action.h"
#include "eng/node.h"
#include "frame/layout.h"

// Design values turned into the window's units, as every Path board node takes them.
namespace path_board {

inline eng::Vec2 designPoint(eng::Vec2 p) { return {p.x * POSX, p.y * POSY}; }

// A "layout" scale: x by POSX, y by POSY.
inline void setLayoutScale(eng::Node* node, float sx, float sy) { node->setScale(sx * POSX, sy * POSY); }
inline eng::ActionRef scaleToLayout(double seconds, float sx, float sy) {
  return eng::scaleTo(seconds, sx * POSX, sy * POSY);
}

}  // namespace path_board
