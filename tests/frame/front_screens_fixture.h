#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/recording_audio.h"
#include "frame/game_state.h"
#include "harness.h"
#include "scene_queries.h"

namespace front_test {

// The running screen, if it is a T.
template <class T>
T* running(const test::Harness& h) {
  return dynamic_cast<T*>(h.layer());
}

using test::childrenOf;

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
