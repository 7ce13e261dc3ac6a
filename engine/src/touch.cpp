/*
 * Routes a touch to targeted handlers in priority order, then to the standard layers unless a
 * swallowing handler took it. A handler that accepts the began phase gets a claim, and later
 * phases of that touch go to the claim holders without asking the other targeted handlers. A touch
 * lives in touches_ from began until ended or cancelled. Handlers may add or remove receivers
 * during a call, so the delivery loops walk copies and recheck the live lists.
 */
#include "eng/touch.h"

#include <algorithm>

#include "eng/layer.h"

namespace eng {

void TouchDispatcher::addTargeted(TargetedTouchHandler* handler, int priority, bool swallows) {
  // Adding a handler again moves it to its new priority and drops the claims it held.
  removeTargeted(handler);
  Targeted entry{handler, priority, swallows, ++nextOrder_};
  // Newest first among equal priorities: insert before the first entry of the same or a later priority.
  auto at = std::find_if(targeted_.begin(), targeted_.end(), [&](const Targeted& t) { return t.priority >= priority; });
  // Lower priorities come first: with 0 and 5 listed, a new 5 lands between them and is asked
  // before the old 5.
  targeted_.insert(at, entry);
}

void TouchDispatcher::removeTargeted(TargetedTouchHandler* handler) {
  targeted_.erase(
      std::remove_if(targeted_.begin(), targeted_.end(), [handler](const Targeted& t) { return t.handler == handler; }),
      targeted_.end());
  claims_.erase(
      std::remove_if(claims_.begin(), claims_.end(), [handler](const Claim& c) { return c.handler == handler; }),
      claims_.end());
}

bool TouchDispatcher::isTargeted(const TargetedTouchHandler* handler) const {
  return std::any_of(targeted_.begin(), targeted_.end(), [handler](const Targeted& t) { return t.handler == handler; });
}

void TouchDispatcher::addStandard(Layer* layer) {
  if (!hasStandard(layer)) standard_.push_back(layer);
}

void TouchDispatcher::removeStandard(Layer* layer) {
  standard_.erase(std::remove(standard_.begin(), standard_.end(), layer), standard_.end());
}

bool TouchDispatcher::hasStandard(const Layer* layer) const {
  return std::find(standard_.begin(), standard_.end(), layer) != standard_.end();
}

Touch* TouchDispatcher::touchFor(int id) {
  for (auto& t : touches_)
    if (t->id == id) return t.get();
  return nullptr;
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Vec2 location, Vec2 locationInView) {
  Touch* touch = touchFor(id);
  if (phase == TouchPhase::Began) {
    // A second began for a live id first cancels the old touch, so its receivers see it finish and
    // ids stay unique in touches_.
    if (touch) dispatch(TouchPhase::Cancelled, id, touch->location, touch->locationInView);
    touches_.push_back(std::make_unique<Touch>(Touch{id, location, location, location, locationInView}));
    touch = touches_.back().get();
  } else {
    if (!touch) return;
    touch->previousLocation = touch->location;
    touch->location = location;
    touch->locationInView = locationInView;
  }

  bool swallowed = false;
  if (phase == TouchPhase::Began) {
    std::vector<Targeted> snapshot = targeted_;
    for (const Targeted& t : snapshot) {
      if (!mayAsk(phase)) break;
      if (!isTargeted(t.handler)) continue;
      if (!t.handler->onTouchBegan(*touch)) continue;
      // A handler that removed itself in onTouchBegan gets no claim, yet a swallowing one still
      // keeps the touch from the rest.
      if (isTargeted(t.handler)) claims_.push_back({t.handler, id, t.swallows});
      if (t.swallows) {
        swallowed = true;
        break;
      }
    }
  } else {
    std::vector<Claim> mine;
    for (const Claim& c : claims_)
      if (c.touchId == id) mine.push_back(c);
    for (const Claim& c : mine) {
      // Counted before the check below, so a swallowing claim removed by an earlier handler in
      // this loop still hides this phase from the standard layers.
      swallowed = swallowed || c.swallows;
      bool stillThere = std::any_of(claims_.begin(), claims_.end(),
                                    [&](const Claim& k) { return k.handler == c.handler && k.touchId == id; });
      if (!stillThere || !mayAsk(phase)) continue;
      if (phase == TouchPhase::Moved)
        c.handler->onTouchMoved(*touch);
      else if (phase == TouchPhase::Ended)
        c.handler->onTouchEnded(*touch);
      else
        c.handler->onTouchCancelled(*touch);
    }
  }

  if (!swallowed) deliverStandard(phase, *touch);

  // Cleanup comes after delivery, since the handlers still use the touch; the Touch pointer they
  // were given is dead from here on.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.touchId == id; }),
                  claims_.end());
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [id](const auto& t) { return t->id == id; }),
                   touches_.end());
  }
}

void TouchDispatcher::deliverStandard(TouchPhase phase, Touch& touch) {
  TouchSet set{&touch};
  std::vector<Layer*> snapshot = standard_;
  for (Layer* layer : snapshot) {
    // A receiver may switch itself or another off (or go away) from inside its handler.
    if (!hasStandard(layer) || !mayAsk(phase)) continue;
    // Keeps the layer alive should its handler drop the last other reference.
    Ref<Layer> keep(layer);
    switch (phase) {
      case TouchPhase::Began: layer->touchesBegan(set); break;
      case TouchPhase::Moved: layer->touchesMoved(set); break;
      case TouchPhase::Ended: layer->touchesEnded(set); break;
      case TouchPhase::Cancelled: layer->touchesCancelled(set); break;
    }
  }
}

void TouchDispatcher::cancelAll() {
  std::vector<int> ids;
  // Ids are copied because dispatch erases from touches_, and looked up again because a handler
  // may have finished another touch meanwhile.
  for (auto& t : touches_) ids.push_back(t->id);
  for (int id : ids)
    if (Touch* t = touchFor(id)) dispatch(TouchPhase::Cancelled, id, t->location, t->locationInView);
}

}  // namespace eng
