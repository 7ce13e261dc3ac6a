#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "eng/action_manager.h"
#include "eng/assets.h"
#include "eng/audio.h"
#include "eng/files.h"
#include "eng/host_bridge.h"
#include "eng/layer.h"
#include "eng/notifications.h"
#include "eng/random.h"
#include "eng/scheduler.h"
#include "eng/settings.h"
#include "eng/touch.h"

namespace eng {

class SdlRenderer;

// Owns the running scene, the frame loop and the services. One tick, in order: run the host callbacks and
// deliver queued input; run due timers; step actions; apply a pending scene change; release nodes removed
// during the tick; draw. The first replace asked for in a tick wins, and from that moment the scene it
// replaces is leaving: it runs no timers and takes no input or back key, though its actions go on and it
// draws until it is gone (the end of the tick, or of the fade).
class Director {
 public:
  static constexpr Size kDesignSize{1024, 768};

  static Director& instance();
  static bool exists();
  // Ends the running scenes and everything they hold; the next instance() starts afresh.
  static void destroy();

  // The window in pixels; the design canvas is always kDesignSize, stretched to fit exactly.
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size frameSize() const { return frameSize_; }
  Size winSize() const { return kDesignSize; }
  Vec2 windowToDesign(Vec2 window) const;
  Vec2 designToWindow(Vec2 design) const;

  void runWithScene(Ref<Scene> scene);
  // Takes effect at the end of the tick; a later request in the same tick is ignored.
  void replaceScene(Ref<Scene> scene);
  // The outgoing scene goes dark over the first half, the new one brightens over the second. Both run their
  // actions meanwhile, only the new one its timers; touch is suspended; the outgoing scene is released when
  // the fade ends.
  void replaceScene(Ref<Scene> scene, double fadeSeconds);
  // A replace has been asked for and applies at the end of this tick.
  bool isReplacing() const { return pending_ != nullptr; }
  // The node is in a scene on its way out (replaced this tick, or fading out).
  bool isLeaving(const Node& node) const;
  Scene* runningScene() const { return running_; }
  Scene* outgoingScene() const { return outgoing_; }
  bool isFading() const { return outgoing_ != nullptr; }
  // 0 = no darkening, 1 = black; what the renderer lays over the scene it draws.
  float fadeDarkness() const;
  Scene* sceneToDraw() const;

  // The background hook stops the loop, the foreground hook starts it again.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  void tick();
  int64_t ticks() const { return now_; }
  double seconds() const { return secondsFor(now_); }
  bool inTick() const { return inTick_; }

  // Input arrives in window pixels and is delivered at the start of the next tick.
  void queueTouch(TouchPhase phase, int id, Vec2 windowPoint);
  void queueBackKey();

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actions() { return actions_; }
  TouchDispatcher& touchDispatcher() { return touch_; }
  Assets& assets() { return assets_; }
  Random& random() { return random_; }
  Files& files() { return files_; }
  Notifications& notifications() { return notifications_; }
  // Opened on first use, in the writable directory.
  Settings& settings();
  // How a store opened from now on reaches the disk (tests put their own clock and writes).
  void setSettingsDisk(SettingsDisk disk) { settingsDisk_ = std::move(disk); }
  // While held (through every tick, and by the application through its launch and background hooks), the
  // store's flushes are written once, when the last hold ends; holds nest.
  void holdSettings();
  void releaseSettings();
  // Writes every change the store's file lacks and syncs it to the disk (background and exit).
  void saveSettings();
  // A recording one until a backend installs its own; null restores that default.
  Audio& audio() { return *audio_; }
  void setAudio(std::unique_ptr<Audio> audio);
  // A logging one until a host installs its own; null restores that default.
  HostBridge& hostBridge() { return *hostBridge_; }
  void setHostBridge(std::unique_ptr<HostBridge> bridge);
  // Pictures are drawn with one renderer kept for them, so a picture decodes no image the last one did.
  SdlRenderer* pictureRenderer() const { return pictureRenderer_.get(); }
  void setPictureRenderer(std::unique_ptr<SdlRenderer> renderer);

  // Keeps a removed node alive until the end of the tick, so a callback may remove its own node.
  void releaseLater(Ref<Node> node) { graveyard_.push_back(std::move(node)); }
  // Order numbers for children; a later number draws in front within the same z.
  uint64_t nextArrival() { return ++arrival_; }

  ~Director();

 private:
  Director();
  // Ends the scenes, saves the store and drops waiting host callbacks; safe to call twice.
  void end();
  struct InputEvent {
    bool backKey;
    TouchPhase phase;
    int id;
    Vec2 window;
  };
  void deliverInput();
  void deliverBackKey();
  void applySceneChange();
  void endScene(Ref<Scene>& scene);

  Size frameSize_ = kDesignSize;
  Ref<Scene> running_;
  Ref<Scene> outgoing_;
  Ref<Scene> pending_;
  double pendingFade_ = 0;
  int64_t fadeStart_ = 0;
  int64_t fadeTicks_ = 0;
  bool animating_ = true;
  bool inTick_ = false;
  int64_t now_ = 0;
  uint64_t arrival_ = 0;
  std::deque<InputEvent> input_;
  std::vector<Ref<Node>> graveyard_;
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touch_;
  Assets assets_;
  Random random_;
  Files files_{assets_};
  Notifications notifications_;
  std::unique_ptr<Settings> settings_;
  SettingsDisk settingsDisk_;
  int settingsHolds_ = 0;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<HostBridge> hostBridge_;
  std::unique_ptr<SdlRenderer> pictureRenderer_;
};

inline Director& director() { return Director::instance(); }

}  // namespace eng
