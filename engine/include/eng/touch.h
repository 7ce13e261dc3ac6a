#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "eng/geometry.h"

namespace eng {

class Node;
class Layer;

// One finger. Locations are in design units (origin lower left); the view location is in window pixels.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
  Vec2 locationInView;
};

using TouchSet = std::vector<Touch*>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A handler that is asked touch by touch, before any standard receiver. Lower priority values are asked
// first; among equal priorities the handler registered last is asked first. A handler that claims a touch
// at its beginning gets the rest of it; a swallowing one keeps it from everyone after it.
class TargetedTouchHandler {
 public:
  virtual ~TargetedTouchHandler() = default;
  virtual bool onTouchBegan(Touch& touch) = 0;
  virtual void onTouchMoved(Touch&) {}
  virtual void onTouchEnded(Touch&) {}
  virtual void onTouchCancelled(Touch&) {}
};

// Standard receivers (layers with touch switched on) get, as sets, the touches no handler swallowed.
class TouchDispatcher {
 public:
  void addTargeted(TargetedTouchHandler* handler, int priority, bool swallows);
  void removeTargeted(TargetedTouchHandler* handler);
  void addStandard(Layer* layer);
  void removeStandard(Layer* layer);
  bool hasStandard(const Layer* layer) const;

  void dispatch(TouchPhase phase, int id, Vec2 location, Vec2 locationInView);
  // While `halted` says so (the screen is being replaced), no handler or receiver is asked anything but a
  // cancel, even in the middle of one touch's delivery.
  void setHalted(std::function<bool()> halted) { halted_ = std::move(halted); }
  // Ends every touch in progress (a scene change or a fade drops them).
  void cancelAll();

 private:
  struct Targeted {
    TargetedTouchHandler* handler;
    int priority;
    bool swallows;
    uint64_t order;
  };
  struct Claim {
    TargetedTouchHandler* handler;
    int touchId;
    bool swallows;
  };
  Touch* touchFor(int id);
  bool isTargeted(const TargetedTouchHandler* handler) const;
  bool mayAsk(TouchPhase phase) const { return phase == TouchPhase::Cancelled || !halted_ || !halted_(); }
  void deliverStandard(TouchPhase phase, Touch& touch);

  std::vector<Targeted> targeted_;  // sorted: priority ascending, then newest first
  std::vector<Layer*> standard_;    // in registration order
  std::vector<Claim> claims_;
  std::vector<std::unique_ptr<Touch>> touches_;
  uint64_t nextOrder_ = 0;
  std::function<bool()> halted_;
};

}  // namespace eng
