#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Named events without a payload ("event_come_to_foreground"). Observers are grouped by an owner key (the
// observing object's address) so an owner removes all of its observers at once.
class Notifications {
 public:
  using Callback = std::function<void()>;

  void addObserver(const std::string& name, const void* owner, Callback callback);
  void removeObserver(const void* owner);
  // Calls the observers of `name` in the order they were added. An observer removed by an earlier one in the
  // same post is not called; one added during the post waits for the next post.
  void post(const std::string& name);

 private:
  struct Observer {
    uint64_t id;
    std::string name;
    const void* owner;
    Callback callback;
  };
  std::vector<Observer> observers_;
  uint64_t nextId_ = 0;
};

}  // namespace eng
