#pragma once

#include "eng/action.h"
#include "eng/node.h"
#include "frame/layout.h"

// Design values turned into the window's units, as the boards take them: points times POSX and POSY, and
// "layout" scales (x by POSX, y by POSY).
namespace design_units {

inline eng::Vec2 designPoint(eng::Vec2 p) { return {p.x * POSX, p.y * POSY}; }

inline void setDesignScale(eng::Node* node, float sx, float sy) { node->setScale(sx * POSX, sy * POSY); }

inline eng::ActionRef scaleToDesign(double seconds, float sx, float sy) {
  return eng::scaleTo(seconds, sx * POSX, sy * POSY);
}

}  // namespace design_units
