#pragma once

#include <vector>

#include "eng/node.h"

// What a scenario test asks of the scene: whether a screen (or any node) is of a class, and a node's
// children of a class. The sounds played are the harness's (Harness::plays).
namespace test {

template <class T>
bool is(const eng::Node* node) {
  return dynamic_cast<const T*>(node) != nullptr;
}

// The first child of the class; null when there is none.
template <class T>
T* childOf(const eng::Node* parent) {
  for (const auto& child : parent->children())
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  return nullptr;
}

// Every child of the class, in child order.
template <class T>
std::vector<T*> childrenOf(const eng::Node* parent) {
  std::vector<T*> found;
  for (const auto& child : parent->children())
    if (auto* t = dynamic_cast<T*>(child.get())) found.push_back(t);
  return found;
}

}  // namespace test
