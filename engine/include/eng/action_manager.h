#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "eng/action.h"

namespace eng {

class Node;

// Steps every running action once per tick, in start order, while its node is active.
class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void add(Node* target, ActionRef action, int64_t now);
  void remove(const Node* target, const Action* action);
  void removeAll(const Node* target);
  int count(const Node* target) const;
  void step(int64_t now);

 private:
  struct Entry {
    Node* target;
    ActionRef action;
    int64_t startTick;
    int64_t ticks = 0;
    bool dead = false;
  };
  void compact();

  std::vector<std::shared_ptr<Entry>> entries_;
  std::unordered_map<const Node*, std::vector<std::shared_ptr<Entry>>> byTarget_;
  bool dirty_ = false;
};

}  // namespace eng
