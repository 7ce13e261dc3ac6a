/*
 * Wraps menu items in one-item menus and attaches them to a parent, checking each creation before
 * anything is added.
 */
#include "frame/node_building.h"

using namespace eng;

namespace nodes {

Menu* addAlone(Node* parent, Ref<MenuItem> item, Vec2 at, int z) {
  if (!item) return nullptr;
  Ref<Menu> menu = Menu::create({item});
  if (!menu) return nullptr;
  menu->setPosition(at);
  return adopt(parent, menu, z);
}

MenuItemImage* addLoneButton(Node* parent, const std::string& image, Vec2 at, int z, MenuCallback callback,
                             Menu** menu) {
  Ref<MenuItemImage> button = MenuItemImage::create(image, image, std::move(callback));
  // A null button needs no test here, because addAlone turns it into a null holder.
  Menu* holder = addAlone(parent, button, at, z);
  if (!holder) return nullptr;
  if (menu) *menu = holder;
  return button;
}

}  // namespace nodes
