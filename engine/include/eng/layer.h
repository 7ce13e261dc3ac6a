#pragma once

#include "eng/node.h"
#include "eng/touch.h"

namespace eng {

// A full-window node that receives touches and the back key. It is placed by its lower-left corner and
// scales and turns about its anchor.
class Layer : public Node {
 public:
  static Ref<Layer> create();

  // Standard touch: the layer gets the touch sets no targeted handler swallowed.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void touchesBegan(const TouchSet&) {}
  virtual void touchesMoved(const TouchSet&) {}
  virtual void touchesEnded(const TouchSet&) {}
  virtual void touchesCancelled(const TouchSet&) {}

  void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
  bool isBackKeyEnabled() const { return backKeyEnabled_; }
  virtual void onBackKey() {}

  void onEnter() override;
  void onExit() override;

 protected:
  Layer();

 private:
  bool touchEnabled_ = false;
  bool backKeyEnabled_ = false;
};

class Scene : public Node {
 public:
  static Ref<Scene> create();
  // A new scene showing this screen; nothing when there is no screen (a screen that could not be built), which
  // the director's replace ignores, so the player stays where they are.
  static Ref<Scene> holding(Ref<Node> screen);

 protected:
  Scene();
};

// A layer that takes touches one by one as a targeted handler (a pager, a touch-down catcher).
class TargetedLayer : public Layer, public TargetedTouchHandler {
 public:
  void setTargetedTouch(int priority, bool swallows);
  void onEnter() override;
  void onExit() override;

 private:
  int priority_ = 0;
  bool swallows_ = false;
  bool registered_ = false;
};

}  // namespace eng
