#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/recording_audio.h"
#include "frame/game_state.h"
#include "harness.h"

namespace front_test {

// The running screen, if it is a T.
template <class T>
T* running(const test::Harness& h) {
  return dynamic_cast<T*>(h.layer());
}

template <class T>
std::vector<T*> childrenOf(const eng::Node* parent) {
  std::vector<T*> found;
  for (const auto& child : parent->children())
    if (auto* t = dynamic_cast<T*>(child.get())) found.push_back(t);
  return found;
}

inline long plays(const test::Harness& h, const std::string& file) {
  auto played = h.audio().effectsPlayed();
  return std::count(played.begin(), played.end(), file);
}

inline long callsOf(const test::Harness& h, eng::RecordingAudio::Kind kind) {
  const auto& calls = h.audio().calls();
  return std::count_if(calls.begin(), calls.end(), [kind](const auto& c) { return c.kind == kind; });
}

inline int64_t now() { return eng::director().ticks(); }

// Fresh program-wide state before and after each test.
struct FrontTest : ::testing::Test {
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }
};

}  // namespace front_test
