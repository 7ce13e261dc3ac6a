/*
 * Turns touches into item selection and activation. A menu registers as a targeted touch receiver
 * while it runs, picks the item under the finger, moves the selection as the finger slides, and
 * activates an item when the finger lifts on it. The state between these steps is selectedItem_,
 * which has to be empty before a new touch is accepted. Image items answer selection by swapping
 * two child sprites.
 */
#include "eng/menu.h"

#include "eng/director.h"

namespace eng {

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may remove this item from its menu; the extra reference keeps it alive until the
  // call returns.
  Ref<Node> keep(this);
  MenuCallback cb = callback_;  // the callback may replace itself
  cb(this);
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selectedImage, MenuCallback cb) {
  Ref<Sprite> n = Sprite::create(normal);
  Ref<Sprite> s = Sprite::create(selectedImage);
  if (!n || !s) return nullptr;
  Ref<MenuItemImage> item(new MenuItemImage());
  item->setNormalImage(n);
  item->setSelectedImage(s);
  item->setCallback(std::move(cb));
  return item;
}

void MenuItemImage::setNormalImage(Ref<Sprite> sprite) {
  if (!sprite) return;
  // The old sprite goes first; this also lets the same sprite be set again, since addChild ignores
  // a node that still has a parent.
  if (normal_) removeChild(normal_);
  normal_ = sprite;
  sprite->setOpacity(opacity());
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(0, 0);
  addChild(sprite);
  // The touch area follows the normal image; a larger selected image does not widen it.
  setContentSize(sprite->contentSize());
  showSelected(isSelected());
}

void MenuItemImage::setSelectedImage(Ref<Sprite> sprite) {
  if (!sprite) return;
  if (selectedSprite_) removeChild(selectedSprite_);
  selectedSprite_ = sprite;
  sprite->setOpacity(opacity());
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(0, 0);
  addChild(sprite);
  showSelected(isSelected());
}

void MenuItemImage::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  if (normal_) normal_->setOpacity(opacity);
  if (selectedSprite_) selectedSprite_->setOpacity(opacity);
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showSelected(true);
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showSelected(false);
}

void MenuItemImage::showSelected(bool on) {
  // Without a selected sprite the normal one stays visible, so the item does not vanish when
  // pressed.
  if (normal_) normal_->setVisible(!on || !selectedSprite_);
  if (selectedSprite_) selectedSprite_->setVisible(on);
}

Ref<Menu> Menu::create(std::vector<Ref<MenuItem>> items) {
  Ref<Menu> m(new Menu());
  if (!m->init(std::move(items))) return nullptr;
  return m;
}

bool Menu::init(std::vector<Ref<MenuItem>> items) {
  Size win = Director::kDesignSize;
  // Layers ignore the anchor for position, so the menu's local origin lies at the centre of the
  // design area and item positions count from there.
  setPosition(win.width / 2, win.height / 2);
  setAnchorPoint({0.5f, 0.5f});
  for (auto& item : items)
    if (item) addChild(item);
  return true;
}

bool Menu::canTakeTouches() const {
  if (!enabled_) return false;
  // A hidden ancestor hides the menu as well, so the whole chain up to the root must be visible.
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

MenuItem* Menu::itemAt(Vec2 world) const {
  Vec2 local = convertToNodeSpace(world);
  const auto& kids = children();
  // Children are kept in drawing order, so walking backwards finds the topmost of overlapping
  // items.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    Rect box = item->boundingBox();
    if (box.size.width <= 0 || box.size.height <= 0) continue;
    if (box.containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
  // A second finger is refused while an item is held down, which keeps the selection to one item.
  if (selectedItem_ || !canTakeTouches()) return false;
  selectedItem_ = itemAt(touch.location);
  if (!selectedItem_) return false;
  selectedItem_->selected();
  return true;
}

void Menu::onTouchMoved(Touch& touch) {
  // A menu that was hidden or disabled during the touch loses its selection here; sliding onto
  // another item selects that one instead.
  MenuItem* now = canTakeTouches() ? itemAt(touch.location) : nullptr;
  if (now == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = now;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch& touch) {
  // The selection is emptied before activate, because the callback may take the menu off the stage
  // and onExit would then unselect the item a second time.
  Ref<MenuItem> item = std::move(selectedItem_);
  selectedItem_ = nullptr;
  if (!item) return;
  item->unselected();
  if (canTakeTouches() && itemAt(touch.location) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch&) {
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
}

void Menu::onEnter() {
  Director::instance().touchDispatcher().addTargeted(this, kPriority, true);
  Layer::onEnter();
}

void Menu::onExit() {
  Director::instance().touchDispatcher().removeTargeted(this);
  // A selection left behind by an interrupted touch would make onTouchBegan refuse touches after
  // the menu enters again.
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
  Layer::onExit();
}

}  // namespace eng
