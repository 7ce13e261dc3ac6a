/*
 * Plays a child's input into the engine: each tap, drag or back key is sent to the headless host
 * and followed by at least one tick, so it has been through a tick before the call returns. The
 * constructor fits the global director with recording services and keeps raw pointers to them,
 * while the director owns them. Scene queries ask the director afresh, so they follow a screen
 * change.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"

namespace test {

Harness::Harness() {
  eng::Director& d = eng::director();
  d.random().reseed(12345);
  d.assets().setRoot(GLIMBERY_TEST_ASSETS);
  d.assets().loadManifest(GLIMBERY_TEST_ASSETS "/manifest");
  d.files().setWritableDirectory(data_.path());
  auto audio = std::make_unique<eng::RecordingAudio>();
  // Taken before the move below, which leaves `audio` null.
  audio_ = audio.get();
  d.setAudio(std::move(audio));
  auto bridge = std::make_unique<eng::RecordingHostBridge>();
  hostCalls_ = bridge.get();
  d.setHostBridge(std::move(bridge));
}

eng::Settings& Harness::settings() const { return eng::director().settings(); }

int Harness::plays(const std::string& file) const {
  const std::vector<std::string> played = audio_->effectsPlayed();
  return static_cast<int>(std::count(played.begin(), played.end(), file));
}

Harness::~Harness() = default;

void Harness::run(eng::Ref<eng::Scene> scene) { eng::director().runWithScene(std::move(scene)); }

eng::Scene* Harness::scene() const { return eng::director().runningScene(); }

eng::Layer* Harness::layer() const {
  if (!scene()) return nullptr;
  for (const auto& child : scene()->children())
    if (auto* l = dynamic_cast<eng::Layer*>(child.get())) return l;
  return nullptr;
}

eng::Vec2 Harness::centerOf(const eng::Node* node) {
  // The box is in the parent's space, so the parent converts it; a node without one is used as it
  // stands.
  eng::Vec2 c = node->boundingBox().center();
  return node->parent() ? node->parent()->convertToWorldSpace(c) : c;
}

void Harness::tap(eng::Vec2 p) {
  int id = nextTouch_++;
  host_.touchDown(id, p);
  host_.advanceTicks(1);
  host_.touchUp(id, p);
  host_.advanceTicks(1);
}

void Harness::tap(const eng::Node* node) { tap(centerOf(node)); }

void Harness::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
  int id = nextTouch_++;
  host_.touchDown(id, from);
  host_.advanceTicks(1);
  // At least one step, so a drag of zero seconds still moves and the division below is sound. Nine
  // steps take 11 ticks: one for the press, nine for the moves, one for the release.
  int64_t steps = std::max<int64_t>(1, eng::ticksFor(seconds));
  for (int64_t i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    host_.touchMove(id, from + (to - from) * t);
    host_.advanceTicks(1);
  }
  host_.touchUp(id, to);
  host_.advanceTicks(1);
}

void Harness::drag(const eng::Node* from, eng::Vec2 to, double seconds) { drag(centerOf(from), to, seconds); }

void Harness::back() {
  host_.backKey();
  host_.advanceTicks(1);
}

void Harness::backInTick(int64_t ticks) {
  // Too small a count would ask for a negative advance, which passes unseen.
  if (ticks < 1) {
    ADD_FAILURE() << "the back key can land in the next tick at the soonest, not " << ticks;
    return;
  }
  host_.advanceTicks(ticks - 1);
  back();
}

void Harness::tapReleasedInTick(const eng::Node* node, int64_t ticks) {
  if (ticks < 2) {
    ADD_FAILURE() << "a tap's release can land in the second tick from now at the soonest, not " << ticks;
    return;
  }
  // The tap uses the last two ticks itself: for 5, three pass first, the press lands in the fourth
  // and the release in the fifth.
  host_.advanceTicks(ticks - 2);
  tap(node);
}

}  // namespace test
