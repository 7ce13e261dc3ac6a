#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "eng/geometry.h"
#include "eng/ref.h"

namespace eng {

class Action;
class Renderer;
struct Touch;

// Names a scheduled callback on its node, so that scheduling it again updates it instead of adding a second.
using TimerKey = std::string;

template <class T, class M>
TimerKey timerKeyOf(M T::*member) {
  std::string key(typeid(T).name());
  key.push_back('#');
  key.append(reinterpret_cast<const char*>(&member), sizeof member);
  return key;
}

constexpr uint64_t kRepeatForever = UINT64_MAX;

class Node : public RefCounted {
 public:
  static Ref<Node> create();
  ~Node() override;

  // Transform.
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy) {
    scaleX_ = sx, scaleY_ = sy;
    scaleChanged();
  }
  void setScaleX(float s) { setScale(s, scaleY_); }
  void setScaleY(float s) { setScale(scaleX_, s); }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float scale() const { return scaleX_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  // Layers place their lower-left corner at the position but still scale and turn about the anchor.
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }

  // Appearance. Opacity belongs to this node alone; children keep their own.
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }
  int zOrder() const { return z_; }

  // Tree. A parent owns its children; removal releases them at the end of the tick.
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, int tag);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  // Moves the child to the front of the children that share the new z.
  void reorderChild(Node* child, int z);
  Node* parent() const { return parent_; }
  Node* childByTag(int tag) const;
  const std::vector<Ref<Node>>& children() const { return children_; }

  // Geometry.
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Rect boundingBox() const;
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  Vec2 convertTouchToNodeSpace(const Touch& touch) const;

  // Life cycle: a node runs while it is in the running scene.
  virtual void onEnter();
  virtual void onExit();
  // Ends every timer and action of this node and of its subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Pausing stops this node's timers and actions (not its children's) until resume().
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // Running and not paused: its timers and actions advance.
  bool isTicking() const { return running_ && !paused_; }

  // Actions run in the order they were started; they wait while the node is not running.
  Action* runAction(Ref<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  int numberOfRunningActions() const;

  // Timers. An interval is due at the first tick whose elapsed time reaches it.
  // schedule: first call one interval (or the delay, when positive) after scheduling, then every interval.
  void schedule(const TimerKey& key, std::function<void()> fn, double interval, uint64_t calls = kRepeatForever,
                double delay = 0);
  // scheduleOnce: one call after the delay; 0 means the next tick.
  void scheduleOnce(const TimerKey& key, std::function<void()> fn, double delay);
  void scheduleEveryTick(const TimerKey& key, std::function<void()> fn);
  void unschedule(const TimerKey& key);
  void unscheduleAll();
  bool isScheduled(const TimerKey& key) const;

  template <class T>
  void schedule(void (T::*method)(), double interval) {
    schedule(timerKeyOf(method), boundTo(method), interval);
  }
  template <class T>
  void scheduleOnce(void (T::*method)(), double delay) {
    scheduleOnce(timerKeyOf(method), boundTo(method), delay);
  }
  template <class T>
  void scheduleEveryTick(void (T::*method)()) {
    scheduleEveryTick(timerKeyOf(method), boundTo(method));
  }
  template <class T>
  void unschedule(void (T::*method)()) {
    unschedule(timerKeyOf(method));
  }
  template <class T>
  bool isScheduled(void (T::*method)()) const {
    return isScheduled(timerKeyOf(method));
  }

  // The node's own picture, given its node-to-world transform; the renderer walks the children.
  virtual void draw(Renderer&, const Affine&) {}

 protected:
  Node();
  // After every change of the node's own scale (a node whose layout depends on it lays out again).
  virtual void scaleChanged() {}

 private:
  template <class T>
  std::function<void()> boundTo(void (T::*method)()) {
    T* self = static_cast<T*>(this);
    return [self, method] { (self->*method)(); };
  }
  void insertChild(Node* child, int z);
  void setTickingState(bool wasTicking);

  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  uint8_t opacity_ = 255;
  Color3 color_;
  bool visible_ = true;
  Size contentSize_;
  int tag_ = -1;
  int z_ = 0;
  uint64_t arrival_ = 0;
  bool running_ = false;
  bool paused_ = false;
  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
};

}  // namespace eng
