#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "harness.h"
#include "scene_queries.h"

namespace menu_test {

// A harness with fresh globals; screens run the way the game opens them.
class MenuScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }

  // Runs the scene in place of the running one, if any, and returns its screen.
  template <class Screen>
  Screen* show(eng::Ref<eng::Scene> scene) {
    const bool replacing = h.scene() != nullptr;
    h.run(std::move(scene));
    if (replacing) h.advanceTicks(1);
    return screen<Screen>();
  }

  // The running screen if it is a T.
  template <class T>
  T* screen() const {
    return dynamic_cast<T*>(h.layer());
  }

  void openLocks(int game, std::initializer_list<int> locks) {
    for (int lock : locks) h.settings().setBool(keys::levelLock(game, lock), true);
  }

  // The store as its file holds it: what a kill right now would keep.
  eng::Settings onDisk() const { return eng::Settings(h.settings().path()); }

  static std::vector<eng::ParticleSystem*> particlesOf(const eng::Node* node) {
    return test::childrenOf<eng::ParticleSystem>(node);
  }

  // Ticks from now at which the node's x scale first reaches `peak`, watched for `seconds`.
  std::vector<int64_t> peakTicks(const eng::Node* node, float peak, double seconds) {
    std::vector<int64_t> ticks;
    bool atPeak = false;
    for (int64_t t = 1; t <= eng::ticksFor(seconds); ++t) {
      h.advanceTicks(1);
      const bool now = node->scaleX() >= peak - 1e-4f;
      if (now && !atPeak) ticks.push_back(t);
      atPeak = now;
    }
    return ticks;
  }

  test::Harness h;
};

}  // namespace menu_test
