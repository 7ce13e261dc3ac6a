#pragma once

#include <string>

#include "eng/label.h"
#include "eng/sprite.h"

// Node building shared by the help page and the instruction popup. Each gives null, and adds nothing, when
// the node could not be made.
namespace help_nodes {

// An image at a design point of the parent.
eng::Sprite* addSprite(eng::Node* parent, const char* image, eng::Vec2 design, int z = 0);
// Black text at a point in the parent's own space.
eng::Label* addBlackLabel(eng::Node* parent, const std::string& text, const char* font, float fontSize, eng::Vec2 at,
                          int z = 0);

}  // namespace help_nodes
