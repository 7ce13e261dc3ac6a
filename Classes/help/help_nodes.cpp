/*
 * Creates a sprite or a label, hands it to the parent through nodes::adopt and only then sets its
 * position and colour, so a failed creation comes back as null before anything touches it.
 */
#include "help/help_nodes.h"

#include "frame/design_units.h"
#include "frame/layout.h"
#include "frame/node_building.h"

using namespace eng;

namespace help_nodes {

Sprite* addSprite(Node* parent, const char* image, Vec2 design, int z) {
  Sprite* sprite = nodes::adopt(parent, Sprite::create(image), z);
  if (sprite) sprite->setPosition(design_units::designPoint(design));
  return sprite;
}

Label* addBlackLabel(Node* parent, const std::string& text, const char* font, float fontSize, Vec2 at, int z) {
  Label* label = nodes::adopt(parent, Label::create(text, font, fontSize), z);
  if (!label) return nullptr;
  label->setColor({0, 0, 0});
  label->setPosition(at);
  return label;
}

}  // namespace help_nodes
