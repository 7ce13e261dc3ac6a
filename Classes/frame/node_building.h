#pragma once

#include <string>

#include "eng/menu.h"

// Building a screen: nodes added to a parent. Each gives null, and adds nothing, when the node could not be
// made, so a screen's build can give up.
namespace nodes {

// Adds the node to the parent at z and hands back the pointer the parent now owns.
template <class T>
T* adopt(eng::Node* parent, eng::Ref<T> node, int z = 0) {
  if (!node) return nullptr;
  parent->addChild(node, z);
  return node;
}

// The item alone in a menu of its own, the menu's origin (the item's centre) at a point of the parent.
eng::Menu* addAlone(eng::Node* parent, eng::Ref<eng::MenuItem> item, eng::Vec2 at, int z = 0);

// An image button (the same image pressed) alone in its menu at `at`; the button is returned, its menu is
// its parent (and goes into `menu` when asked for).
eng::MenuItemImage* addLoneButton(eng::Node* parent, const std::string& image, eng::Vec2 at, int z,
                                  eng::MenuCallback callback, eng::Menu** menu = nullptr);

}  // namespace nodes
