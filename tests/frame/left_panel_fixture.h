#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/menu.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/lightning_run_owner.h"
#include "frame/settings_keys.h"
#include "frame/voice_tables.h"
#include "harness.h"
#include "scene_queries.h"
#include "voice_plays.h"

namespace panel_test {

// The scene layer that owns a panel, as a lightning scene does; it notes the tick of every end call.
class FakeOwner : public eng::Layer, public LightningRunOwner {
 public:
  static eng::Ref<FakeOwner> create() { return eng::Ref<FakeOwner>(new FakeOwner()); }
  void TouchOff() override { endTicks.push_back(eng::director().ticks()); }
  std::vector<int64_t> endTicks;
};

struct RunKeys {
  int minutes = 0;
  int seconds = 0;
  int stars = 0;
  int level = 1;
  int hearts = 3;
};

using test::childOf;

inline eng::MenuItemImage* itemShowing(const eng::Node* root, const std::string& image) {
  for (const auto& child : root->children()) {
    auto* item = dynamic_cast<eng::MenuItemImage*>(child.get());
    if (item && item->normalImage()->image() == image) return item;
    if (auto* found = itemShowing(child.get(), image)) return found;
  }
  return nullptr;
}

class LeftPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { game_state::reset(); }

  // Stores the run keys, then builds a panel of `type` on a fresh owner layer the way the puzzle scenes
  // do and runs that scene (in place of the one running, if any).
  LeftPanel* build(int type, const RunKeys& keys = {}) {
    store(keys::kTimeChallengeM, keys.minutes);
    store(keys::kTimeChallengeS, keys.seconds);
    store(keys::kTimeChallengeStar, keys.stars);
    store(keys::kTimeChallengeLevel, keys.level);
    store(keys::kTimeChallengeHeart, keys.hearts);
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    owner = FakeOwner::create();
    scene->addChild(owner);
    eng::Ref<LeftPanel> made = LeftPanel::create();
    owner->addChild(made);
    panel = made;
    panel->Which_Panel(type);
    panel->Set_Run_Owner(owner.get());
    bool replacing = h.scene() != nullptr;
    h.run(scene);
    if (replacing) h.advanceTicks(1);  // the new scene enters at the end of this tick; time counts from there
    return panel;
  }

  void store(const char* key, int value) { h.settings().setInt(key, value); }
  int stored(const char* key) const { return h.settings().getInt(key); }
  // The clock as shown, minutes and seconds labels together ("0 :59").
  std::string clock() const { return panel->Minutes_Label->string() + panel->Seconds_Label->string(); }
  int64_t now() const { return eng::director().ticks(); }
  long playsFrom(const voices::Table& table) const { return test::playsFrom(h, table); }

  test::Harness h;
  eng::Ref<FakeOwner> owner;
  LeftPanel* panel = nullptr;
};

}  // namespace panel_test
