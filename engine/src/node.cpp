/*
 * Keeps the scene tree: ordered children, their transforms, and the running state that onEnter and
 * onExit pass down to them. Parents hold references to their children, while a child points back
 * with a plain pointer that has to be cleared when the tie ends. Timers and actions live in the
 * director's scheduler and action manager, filed under the node's address, and the methods here
 * forward to them. Changes to the running or paused flag go through setTickingState, which keeps
 * the scheduler in step.
 */
#include "eng/node.h"

#include <algorithm>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/time.h"
#include "eng/touch.h"

namespace eng {

Ref<Node> Node::create() { return Ref<Node>(new Node()); }

Node::Node() = default;

Node::~Node() {
  // Someone else may still hold a child, and its parent pointer must not dangle.
  for (auto& child : children_) child->parent_ = nullptr;
  // Asked first because instance() would create a director if none existed.
  if (Director::exists()) {
    Director& d = Director::instance();
    d.scheduler().unscheduleAll(this);
    d.actions().removeAll(this);
  }
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z) {
  // A child that already has a parent is ignored rather than moved; remove it from the old parent
  // first.
  if (!child || child->parent_ || child == this) return;
  insertChild(child, z);
  // Set before onEnter, so the child's hook can already walk up to the root.
  child->parent_ = this;
  if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
  if (child) child->tag_ = tag;
  addChild(child, z);
}

void Node::insertChild(Node* child, int z) {
  child->z_ = z;
  child->arrival_ = Director::instance().nextArrival();
  // upper_bound places the child after siblings of equal z: with z values 0, 0, 1, a new child at
  // 0 goes to index 2. Siblings of equal z thus keep the order in which they were inserted.
  auto at =
      std::upper_bound(children_.begin(), children_.end(), z, [](int zz, const Ref<Node>& n) { return zz < n->z_; });
  children_.insert(at, Ref<Node>(child));
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const Ref<Node>& n) { return n.get() == child; });
  if (it == children_.end()) return;
  Ref<Node> keep = *it;
  // The child exits and is cleaned up while parent_ still leads to this node, so its hooks can
  // reach the tree.
  if (keep->running_) keep->onExit();
  // With cleanup false the child keeps its timers and actions for when it is added again.
  if (cleanup) keep->cleanup();
  keep->parent_ = nullptr;
  children_.erase(it);
  // The reference is handed on instead of dropped, so a child that removes itself is not destroyed
  // inside its own call.
  Director::instance().releaseLater(std::move(keep));
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) removeChild(children_.back(), cleanup);
}

void Node::reorderChild(Node* child, int z) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](const Ref<Node>& n) { return n.get() == child; });
  if (it == children_.end()) return;
  // Erasing drops the list's reference, which may be the last one. No exit or enter hook runs, so
  // timers and actions carry on.
  Ref<Node> keep = *it;
  children_.erase(it);
  insertChild(keep, z);
}

Node* Node::childByTag(int tag) const {
  for (const auto& child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Affine Node::nodeToParentTransform() const {
  Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  Vec2 at = ignoreAnchor_ ? position_ + anchorPx : position_;
  // Read from right to left: the anchor moves to the origin, then scale, rotation and placement
  // follow. Unscaled and unrotated, a 100 by 50 node with anchor (0.5, 0.5) at (200, 100) puts its
  // lower left corner at (150, 75); with ignoreAnchor_ set the corner lands on (200, 100) itself.
  return Affine::translation(at.x, at.y) * Affine::rotationDegrees(rotation_) * Affine::scaling(scaleX_, scaleY_) *
         Affine::translation(-anchorPx.x, -anchorPx.y);
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so the nearest transform applies first and the root's
  // last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

// The box is in the parent's coordinates, so a point tested against it must be in the parent's
// space too.
Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.location); }

void Node::onEnter() {
  bool wasTicking = isTicking();
  // Set before the children enter, so one added during the walk enters through addChild; the
  // running_ check below skips those that already have.
  running_ = true;
  setTickingState(wasTicking);
  // A child may remove siblings from its own onEnter; walk a copy.
  std::vector<Ref<Node>> kids = children_;
  for (auto& child : kids)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  std::vector<Ref<Node>> kids = children_;
  // Children exit before running_ is cleared, the reverse of onEnter, so this node still counts as
  // running in their hooks.
  for (auto& child : kids)
    if (child->parent_ == this && child->running_) child->onExit();
  bool wasTicking = isTicking();
  running_ = false;
  setTickingState(wasTicking);
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (auto& child : children_) child->cleanup();
}

void Node::pause() {
  bool wasTicking = isTicking();
  paused_ = true;
  setTickingState(wasTicking);
}

void Node::resume() {
  bool wasTicking = isTicking();
  paused_ = false;
  setTickingState(wasTicking);
}

void Node::setTickingState(bool wasTicking) {
  // Callers read isTicking() before they change a flag, so the scheduler hears about real changes
  // and not about repeated calls.
  if (wasTicking == isTicking()) return;
  Director::instance().scheduler().setActive(this, isTicking());
}

Action* Node::runAction(Ref<Action> action) {
  // Read before the move empties action; the returned pointer holds no reference of its own. A
  // null action is ignored and returns null.
  Action* raw = action.get();
  if (raw) Director::instance().actions().add(this, std::move(action), Director::instance().ticks());
  return raw;
}

void Node::stopAllActions() { Director::instance().actions().removeAll(this); }

void Node::stopAction(Action* action) { Director::instance().actions().remove(this, action); }

int Node::numberOfRunningActions() const { return Director::instance().actions().count(this); }

void Node::schedule(const TimerKey& key, std::function<void()> fn, double interval, uint64_t calls, double delay) {
  int64_t every = std::max<int64_t>(1, ticksFor(interval));
  // Without a delay the first call waits one full interval. An interval of 10 ticks fires after 10
  // and 20; with a delay of 3 ticks it fires after 3 and 13. Both values are raised to at least
  // one tick.
  int64_t first = delay > 0 ? std::max<int64_t>(1, ticksFor(delay)) : every;
  Director::instance().scheduler().schedule(this, key, std::move(fn), first, every, calls);
}

void Node::scheduleOnce(const TimerKey& key, std::function<void()> fn, double delay) {
  // A zero delay still waits one tick, so the function does not run inside this call.
  int64_t first = std::max<int64_t>(1, ticksFor(delay));
  Director::instance().scheduler().schedule(this, key, std::move(fn), first, 1, 1);
}

void Node::scheduleEveryTick(const TimerKey& key, std::function<void()> fn) {
  Director::instance().scheduler().schedule(this, key, std::move(fn), 1, 1, kRepeatForever);
}

void Node::unschedule(const TimerKey& key) { Director::instance().scheduler().unschedule(this, key); }

void Node::unscheduleAll() { Director::instance().scheduler().unscheduleAll(this); }

bool Node::isScheduled(const TimerKey& key) const { return Director::instance().scheduler().isScheduled(this, key); }

}  // namespace eng
