/*
 * Keeps callbacks under names and, when a name is posted, runs the matching ones in the order they
 * were added.
 */
#include "eng/notifications.h"

#include <algorithm>

namespace eng {

void Notifications::addObserver(const std::string& name, const void* owner, Callback callback) {
  if (callback) observers_.push_back({++nextId_, name, owner, std::move(callback)});
}

void Notifications::removeObserver(const void* owner) {
  observers_.erase(
      std::remove_if(observers_.begin(), observers_.end(), [owner](const Observer& o) { return o.owner == owner; }),
      observers_.end());
}

void Notifications::post(const std::string& name) {
  // Ids are gathered first because a callback may add or remove observers and so invalidate
  // iterators. One added meanwhile waits for the next post; one removed before its turn is
  // skipped.
  std::vector<uint64_t> due;
  for (const Observer& o : observers_)
    if (o.name == name) due.push_back(o.id);
  for (uint64_t id : due) {
    auto it = std::find_if(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; });
    if (it == observers_.end()) continue;
    // A copy, so the callback survives removing its own observer.
    Callback callback = it->callback;
    callback();
  }
}

}  // namespace eng
