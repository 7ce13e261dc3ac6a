#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/layer.h"
#include "eng/sprite.h"

namespace eng {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

class MenuItem : public Node {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
  bool isSelected() const { return selected_; }

  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  virtual void activate();

 protected:
  MenuItem() = default;

 private:
  bool enabled_ = true;
  bool selected_ = false;
  MenuCallback callback_;
};

// A button drawn with a normal image, and a selected image while a finger is on it.
class MenuItemImage : public MenuItem {
 public:
  static Ref<MenuItemImage> create(const std::string& normal, const std::string& selectedImage, MenuCallback cb);

  void setNormalImage(Ref<Sprite> sprite);
  void setSelectedImage(Ref<Sprite> sprite);
  Sprite* normalImage() const { return normal_; }
  Sprite* selectedImage() const { return selectedSprite_; }

  void selected() override;
  void unselected() override;
  // The item is its images: they show its opacity.
  void setOpacity(uint8_t opacity) override;

 protected:
  MenuItemImage() = default;

 private:
  void showSelected(bool on);
  Sprite* normal_ = nullptr;
  Sprite* selectedSprite_ = nullptr;
};

// Holds items, positioned relative to the menu's origin (the window centre by default). It claims and
// swallows a touch that begins on an item it can hit.
class Menu : public Layer, public TargetedTouchHandler {
 public:
  static constexpr int kPriority = -128;

  static Ref<Menu> create(std::vector<Ref<MenuItem>> items = {});

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The item a touch at this world point would hit, if any.
  MenuItem* itemAt(Vec2 world) const;

  bool onTouchBegan(Touch& touch) override;
  void onTouchMoved(Touch& touch) override;
  void onTouchEnded(Touch& touch) override;
  void onTouchCancelled(Touch& touch) override;

  void onEnter() override;
  void onExit() override;

 protected:
  Menu() = default;
  bool init(std::vector<Ref<MenuItem>> items);
  bool canTakeTouches() const;

 private:
  bool enabled_ = true;
  // Held, so an item removed while a finger is on it is never reached after it is gone.
  Ref<MenuItem> selectedItem_;
};

}  // namespace eng
