#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "eng/node.h"
#include "eng/time.h"

namespace eng {

// Runs timers in whole ticks. Node timers run only while their node is active; timers due in the same tick
// run in the order they were first scheduled. Timers owned by no node (global) outlive every scene.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // firstTicks: ticks until the first call; intervalTicks: ticks between later calls (at least 1).
  void schedule(Node* owner, const TimerKey& key, std::function<void()> fn, int64_t firstTicks, int64_t intervalTicks,
                uint64_t calls);
  void unschedule(const Node* owner, const TimerKey& key);
  void unscheduleAll(const Node* owner);
  bool isScheduled(const Node* owner, const TimerKey& key) const;
  // Called when a node starts or stops being active (enters, exits, pauses, resumes).
  void setActive(const Node* owner, bool active);

  // Global timers (owner nullptr) for the few things that must outlive a scene.
  void scheduleGlobal(const TimerKey& key, std::function<void()> fn, double delay) {
    schedule(nullptr, key, std::move(fn), std::max<int64_t>(1, ticksFor(delay)), 1, 1);
  }
  void unscheduleGlobal(const TimerKey& key) { unschedule(nullptr, key); }

  // Timers of an owner that `held` names wait (a scene on its way out runs none); global ones always run.
  using Hold = std::function<bool(const Node&)>;
  void runDue(int64_t now, const Hold& held = nullptr);
  void setNow(int64_t now) { now_ = now; }
  size_t timerCount() const { return timers_.size(); }

 private:
  struct Timer {
    Node* owner;
    TimerKey key;
    std::function<void()> fn;
    int64_t interval;
    uint64_t callsLeft;
    int64_t due = 0;        // absolute tick, while active
    int64_t remaining = 0;  // ticks left, while inactive
    bool active = false;
    bool cancelled = false;
  };
  Timer* find(const Node* owner, const TimerKey& key) const;
  void cancel(const std::shared_ptr<Timer>& timer);
  void compact();

  int64_t now_ = 0;
  std::vector<std::shared_ptr<Timer>> timers_;      // in scheduling order
  std::vector<std::shared_ptr<Timer>> dueScratch_;  // this tick's due timers, kept to spare an allocation
  std::unordered_map<const Node*, std::vector<std::shared_ptr<Timer>>> byOwner_;
  bool dirty_ = false;
};

}  // namespace eng
