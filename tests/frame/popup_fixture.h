#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "eng/director.h"
#include "eng/settings.h"
#include "frame/draw_orders.h"
#include "frame/game_state.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "harness.h"
#include "scene_queries.h"

// Shared by the tests of the time challenge, lightning and set-completed popups.
namespace popup_test {

using ScreenCheck = bool (*)(const eng::Node*);
using test::is;

// A lightning run as it ends.
struct RunEnd {
  int minutes = 0;
  int seconds = 0;
  int hearts = 0;
  int levels = 4;
  int stars = 5;
};

// A fresh engine, store and game state, so each case of a table starts from a game never played; the
// game picked is Shape Sums unless a case picks another.
struct Scenario {
  Scenario() {
    game_state::reset();
    which_main_view = 1;
  }

  // The popup's scene as the mode menu opens it (the intro page), in place of the running one if any.
  template <class Popup>
  Popup* runScene() {
    bool replacing = h.scene() != nullptr;
    h.run(Popup::scene());
    if (replacing) h.advanceTicks(1);  // a replacing scene enters at the end of the next tick
    return dynamic_cast<Popup*>(h.layer());
  }

  // A puzzle screen with the popup added over it at z, as the scenes add their result popups.
  template <class Popup>
  Popup* overScreen(eng::Ref<Popup> popup, int z = 0) {
    if (!popup) return nullptr;
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Ref<eng::Layer> screen = eng::Layer::create();
    scene->addChild(screen);
    screen->addChild(popup, z);
    h.run(scene);
    return popup;
  }

  // The result pages lie over the screen at the Zuza Viva scenes' draw orders; nothing else is on it.
  // The result page a time challenge scene adds after the third level of a run, over a puzzle screen.
  LevelCompleted_TimeChallenge* timeChallengeResult(int minutes, int seconds, int stars = 7) {
    IsTimeChallengeFirstTime = 1;
    eng::Ref<LevelCompleted_TimeChallenge> popup = LevelCompleted_TimeChallenge::create();
    if (!popup) return nullptr;
    popup->setValues(minutes, seconds, stars, 3);
    return overScreen(popup, drawOrders(Game::ZuzaViva).timeChallengeResult);
  }
  // The result page a lightning scene adds when its run ends, over a puzzle screen.
  LevelCompleted_LightingChallenge* lightningResult(const RunEnd& run = {}) {
    IsLightingChallengeFirstTime = 1;
    eng::Ref<LevelCompleted_LightingChallenge> popup = LevelCompleted_LightingChallenge::create();
    if (!popup) return nullptr;
    popup->setValues(run.minutes, run.seconds, run.hearts, run.levels, run.stars);
    return overScreen(popup, drawOrders(Game::ZuzaViva).lightningResult);
  }

  // What the store file holds: a value that reached it was flushed.
  int savedInt(const std::string& key) const { return eng::Settings(h.settings().path()).getInt(key); }
  bool savedBool(const std::string& key) const { return eng::Settings(h.settings().path()).getBool(key); }

  long adsShown() const { return static_cast<long>(h.hostCalls().requestsOf("showInterstitialAd").size()); }

  test::Harness h;
};

// Menu and Replay rest at 1.2 and, every 2.0 s from the build, swell to 1.3 and come back after start delays
// drawn from three orders; over enough rounds each order shows.
inline void expectResultButtonsPulse(Scenario& s, const eng::Node* menu, const eng::Node* replay) {
  const std::set<std::pair<int, int>> orders = {{12, 24}, {36, 24}, {12, 12}};  // delays in ticks
  std::set<std::pair<int, int>> seen;
  auto atRest = [](const eng::Node* item) { return item->scaleX() == 1.2f && item->scaleY() == 1.2f; };
  // The tick, counted from `from`, at which the item reaches 1.3.
  auto peak = [](const eng::Node* item, int64_t from, int64_t now, int& at) {
    if (at < 0 && item->scaleX() == 1.3f) at = static_cast<int>(now - from);
  };
  const int64_t start = eng::director().ticks();
  for (int round = 1; round <= 12; ++round) {
    SCOPED_TRACE(round);
    const int64_t due = start + eng::ticksFor(2.0 * round);
    while (eng::director().ticks() < due) {
      ASSERT_TRUE(atRest(menu) && atRest(replay)) << "tick " << eng::director().ticks();
      s.h.advanceTicks(1);
    }
    int menuPeak = -1, replayPeak = -1;
    while (eng::director().ticks() < due + eng::ticksFor(1.0)) {
      s.h.advanceTicks(1);
      peak(menu, due, eng::director().ticks(), menuPeak);
      peak(replay, due, eng::director().ticks(), replayPeak);
    }
    const int swell = static_cast<int>(eng::ticksFor(0.2));
    std::pair<int, int> delays{menuPeak - swell, replayPeak - swell};
    EXPECT_EQ(orders.count(delays), 1u) << delays.first << ", " << delays.second;
    seen.insert(delays);
    EXPECT_TRUE(atRest(menu) && atRest(replay));
  }
  EXPECT_EQ(seen, orders);
}

}  // namespace popup_test
