/*
 * Runs callbacks at their due ticks. timers_ keeps them in the order they were scheduled, which is
 * the order they run in; byOwner_ indexes the same shared objects by owner for lookup, pausing and
 * removal. schedule fills both, cancelling takes a timer out of the index and leaves a marked
 * entry in timers_, and runDue fires what is due, then sweeps those entries out.
 */
#include "eng/scheduler.h"

#include <algorithm>

namespace eng {

Scheduler::Timer* Scheduler::find(const Node* owner, const TimerKey& key) const {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return nullptr;
  for (const auto& t : it->second)
    if (!t->cancelled && t->key == key) return t.get();
  return nullptr;
}

void Scheduler::schedule(Node* owner, const TimerKey& key, std::function<void()> fn, int64_t firstTicks,
                         int64_t intervalTicks, uint64_t calls) {
  if (calls == 0) return;
  if (Timer* existing = find(owner, key)) {
    // Scheduling again updates the timer in place: same turn in the order, same next call.
    existing->fn = std::move(fn);
    existing->interval = intervalTicks;
    existing->callsLeft = calls;
    return;
  }
  auto t = std::make_shared<Timer>(Timer{owner, key, std::move(fn), intervalTicks, calls});
  t->active = owner == nullptr || owner->isTicking();
  if (t->active)
    t->due = now_ + firstTicks;
  else
    t->remaining = firstTicks;
  timers_.push_back(t);
  byOwner_[owner].push_back(std::move(t));
}

// The entry stays in timers_ until compact; callers drop it from byOwner_ themselves. Clearing fn
// releases what the callback captured.
void Scheduler::cancel(const std::shared_ptr<Timer>& timer) {
  timer->cancelled = true;
  timer->fn = nullptr;
  dirty_ = true;
}

void Scheduler::unschedule(const Node* owner, const TimerKey& key) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  auto& list = it->second;
  for (auto t = list.begin(); t != list.end(); ++t) {
    if ((*t)->key == key && !(*t)->cancelled) {
      cancel(*t);
      list.erase(t);
      break;
    }
  }
  if (list.empty()) byOwner_.erase(it);
}

void Scheduler::unscheduleAll(const Node* owner) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  for (auto& t : it->second) cancel(t);
  byOwner_.erase(it);
}

bool Scheduler::isScheduled(const Node* owner, const TimerKey& key) const { return find(owner, key) != nullptr; }

// Pausing turns a due time into ticks left and resuming turns it back: due 130 paused at 100
// leaves 30, and resumed at 500 it falls due at 530. An overdue timer keeps at least 1, so it
// waits for a later tick.
void Scheduler::setActive(const Node* owner, bool active) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  for (auto& t : it->second) {
    if (t->active == active) continue;
    t->active = active;
    if (active)
      t->due = now_ + t->remaining;
    else
      t->remaining = std::max<int64_t>(1, t->due - now_);
  }
}

void Scheduler::runDue(int64_t now, const Hold& held) {
  now_ = now;
  // Timers scheduled by a callback of this tick are due later, so a snapshot of the count is enough.
  const size_t count = timers_.size();
  std::vector<std::shared_ptr<Timer>>& due = dueScratch_;
  due.clear();
  for (size_t i = 0; i < count; ++i) {
    const auto& t = timers_[i];
    if (!t->cancelled && t->active && t->due <= now) due.push_back(t);
  }
  for (auto& t : due) {
    // An earlier callback of this tick may have ended or paused it.
    if (t->cancelled || !t->active || t->due > now) continue;
    if (held && t->owner && held(*t->owner)) continue;
    Ref<Node> keepOwner(t->owner);
    // A copy, because unschedule below or the callback itself may clear t->fn.
    std::function<void()> fn = t->fn;
    // The last call removes the timer before fn runs, so the callback can schedule the same key as
    // a new timer.
    if (t->callsLeft != kRepeatForever && --t->callsLeft == 0) {
      unschedule(t->owner, t->key);
    } else {
      // Counted from now, not from the old due time, so a late tick is not followed by catch-up
      // calls.
      t->due = now + t->interval;
    }
    fn();
  }
  due.clear();
  if (dirty_) compact();
}

void Scheduler::compact() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->cancelled; }),
                timers_.end());
  dirty_ = false;
}

}  // namespace eng
