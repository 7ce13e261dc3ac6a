#pragma once

#include <string>

#include "eng/headless.h"
#include "eng/host_bridge.h"
#include "eng/layer.h"
#include "eng/recording_audio.h"
#include "eng/settings.h"
#include "engine/service_fixtures.h"

namespace test {

// Boots a fresh engine on the headless backend, with a fresh writable folder, a fixed seed, recorded audio
// and recorded host calls, and drives it the way a player would: taps and drags at design points or on the
// nodes a screen shows, and game time advanced in whole ticks.
class Harness {
 public:
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void run(eng::Ref<eng::Scene> scene);
  eng::Scene* scene() const;
  // The first layer of the running scene (the screen).
  eng::Layer* layer() const;

  void advance(double seconds) { host_.advanceSeconds(seconds); }
  void advanceTicks(int64_t ticks) { host_.advanceTicks(ticks); }

  // A press and a release one tick apart.
  void tap(eng::Vec2 design);
  void tap(const eng::Node* node);
  // Press at `from`, move a step every tick, release at `to` after `seconds`.
  void drag(eng::Vec2 from, eng::Vec2 to, double seconds);
  void drag(const eng::Node* from, eng::Vec2 to, double seconds);
  void back();
  // Input that lands in the tick `ticks` from now (1: the next tick), for sweeps over the ticks around a
  // delayed change: the back key, or the release of a tap whose press lands in the tick before (ticks >= 2).
  void backInTick(int64_t ticks);
  void tapReleasedInTick(const eng::Node* node, int64_t ticks);

  // The centre of a node's box in design units.
  static eng::Vec2 centerOf(const eng::Node* node);

  eng::HeadlessHost& host() { return host_; }
  eng::Settings& settings() const;
  eng::RecordingAudio& audio() const { return *audio_; }
  // How often the effect has played since the audio record was last cleared.
  int plays(const std::string& file) const;
  eng::RecordingHostBridge& hostCalls() const { return *hostCalls_; }
  const std::string& dataDir() const { return data_.path(); }

 private:
  TempDir data_;  // outlives the engine, which flushes the store as it ends
  eng::HeadlessHost host_;
  eng::RecordingAudio* audio_ = nullptr;
  eng::RecordingHostBridge* hostCalls_ = nullptr;
  int nextTouch_ = 1;
};

}  // namespace test
