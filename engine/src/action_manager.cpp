/*
 * Runs actions on nodes, one tick at a time. Each entry is shared by a list in order of adding,
 * which step walks, and a list per target, which answers lookups. Removal marks the entry dead and
 * takes it out of the target's list only. The walked list drops its dead at the end of step, so
 * indexes hold while an action adds or removes others.
 */
#include "eng/action_manager.h"

#include <algorithm>

#include "eng/node.h"
#include "eng/time.h"

namespace eng {

void ActionManager::add(Node* target, ActionRef action, int64_t now) {
  auto e = std::make_shared<Entry>(Entry{target, std::move(action), now});
  entries_.push_back(e);
  byTarget_[target].push_back(e);
  e->action->start(target);
}

void ActionManager::remove(const Node* target, const Action* action) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  auto& list = it->second;
  for (auto e = list.begin(); e != list.end(); ++e) {
    if ((*e)->action.get() == action) {
      (*e)->dead = true;
      dirty_ = true;
      list.erase(e);
      break;
    }
  }
  if (list.empty()) byTarget_.erase(it);
}

void ActionManager::removeAll(const Node* target) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return;
  for (auto& e : it->second) e->dead = true;
  byTarget_.erase(it);
  dirty_ = true;
}

int ActionManager::count(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? 0 : static_cast<int>(it->second.size());
}

void ActionManager::step(int64_t now) {
  // Actions started during this tick take their first step in the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, not a reference: an action may add others as it advances, and the vector may then
    // move its elements.
    std::shared_ptr<Entry> e = entries_[i];
    if (e->dead || e->startTick >= now || !e->target->isTicking()) continue;
    Ref<Node> keepTarget(e->target);
    // Time is counted in the entry's own ticks, so an action waits while its node is not ticking
    // and then goes on from where it was.
    e->ticks += 1;
    e->action->advance(secondsFor(e->ticks));
    // The action may have been removed during its own advance; it is then dead and is not stopped
    // here.
    if (e->action->isDone() && !e->dead) {
      remove(e->target, e->action.get());
      e->action->stop();
    }
  }
  if (dirty_) compact();
}

void ActionManager::compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                 entries_.end());
  dirty_ = false;
}

}  // namespace eng
