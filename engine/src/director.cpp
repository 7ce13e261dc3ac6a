#include "eng/director.h"

#include <algorithm>

#include "eng/recording_audio.h"
#include "eng/sdl_renderer.h"

namespace eng {

namespace {
std::unique_ptr<Director>& slot() {
  static std::unique_ptr<Director> d;
  return d;
}
bool gExists = false;
}  // namespace

Director& Director::instance() {
  auto& d = slot();
  if (!d) {
    d.reset(new Director());
    gExists = true;
  }
  return *d;
}

bool Director::exists() { return gExists; }

void Director::destroy() {
  // The scenes end while this instance is still the one instance() returns: their exit hooks may ask for it.
  if (auto& d = slot()) d->end();
  slot().reset();
}

Director::Director() {
  touch_.setHalted([this] { return isReplacing(); });
  setAudio(nullptr);
  setHostBridge(nullptr);
}

Director::~Director() { end(); }

void Director::end() {
  // Scenes go first, while the scheduler and the action manager their nodes talk to still exist; what
  // their exit hooks flush is written once, with the rest.
  holdSettings();
  pending_ = nullptr;
  if (outgoing_) endScene(outgoing_);
  if (running_) endScene(running_);
  graveyard_.clear();
  // A clean exit keeps every write; callbacks for this engine must not reach the next one.
  saveSettings();
  releaseSettings();
  discardHostCallbacks();
  gExists = false;
}

Settings& Director::settings() {
  if (!settings_) {
    settings_ = std::make_unique<Settings>(*files_.writablePath(Settings::kFileName), settingsDisk_);
    if (settingsHolds_ > 0) settings_->hold();
  }
  return *settings_;
}

void Director::holdSettings() {
  if (settingsHolds_++ == 0 && settings_) settings_->hold();
}

void Director::releaseSettings() {
  if (--settingsHolds_ == 0 && settings_) settings_->release();
}

void Director::saveSettings() {
  if (settings_) settings_->save();
}

void Director::setAudio(std::unique_ptr<Audio> audio) {
  audio_ = audio ? std::move(audio) : std::make_unique<RecordingAudio>([this] { return now_; });
}

void Director::setHostBridge(std::unique_ptr<HostBridge> bridge) {
  hostBridge_ = bridge ? std::move(bridge) : std::make_unique<LoggingHostBridge>();
}

void Director::setPictureRenderer(std::unique_ptr<SdlRenderer> renderer) { pictureRenderer_ = std::move(renderer); }

Vec2 Director::windowToDesign(Vec2 w) const {
  return {w.x * kDesignSize.width / frameSize_.width,
          (frameSize_.height - w.y) * kDesignSize.height / frameSize_.height};
}

Vec2 Director::designToWindow(Vec2 d) const {
  return {d.x * frameSize_.width / kDesignSize.width, frameSize_.height - d.y * frameSize_.height / kDesignSize.height};
}

void Director::runWithScene(Ref<Scene> scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(std::move(scene));
    return;
  }
  running_ = std::move(scene);
  running_->onEnter();
}

void Director::replaceScene(Ref<Scene> scene) { replaceScene(std::move(scene), 0); }

void Director::replaceScene(Ref<Scene> scene, double fadeSeconds) {
  // The first request wins: a later one (a timer after the back key, a second finger) would run a screen
  // for a state the first one has already left.
  if (!scene || pending_) return;
  pending_ = std::move(scene);
  pendingFade_ = fadeSeconds;
}

bool Director::isLeaving(const Node& node) const {
  if (!outgoing_ && !pending_) return false;  // nearly every tick: no walk to the root
  const Node* root = &node;
  while (root->parent()) root = root->parent();
  return root == outgoing_.get() || (pending_ && root == running_.get());
}

float Director::fadeDarkness() const {
  if (!outgoing_ || fadeTicks_ <= 0) return 0;
  double t = std::clamp(static_cast<double>(now_ - fadeStart_) / static_cast<double>(fadeTicks_), 0.0, 1.0);
  return static_cast<float>(t < 0.5 ? t * 2 : (1 - t) * 2);
}

Scene* Director::sceneToDraw() const {
  if (outgoing_ && now_ - fadeStart_ < (fadeTicks_ + 1) / 2) return outgoing_;
  return running_;
}

void Director::endScene(Ref<Scene>& scene) {
  Ref<Scene> gone = std::move(scene);
  scene = nullptr;
  if (gone->isRunning()) gone->onExit();
  gone->cleanup();
  graveyard_.push_back(std::move(gone));
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 windowPoint) {
  input_.push_back({false, phase, id, windowPoint});
}

void Director::queueBackKey() { input_.push_back({true, TouchPhase::Began, 0, {}}); }

void Director::deliverInput() {
  while (!input_.empty()) {
    InputEvent e = input_.front();
    input_.pop_front();
    // Touch and keys are suspended for the whole fade, and the scene being replaced takes none.
    if (isFading() || isReplacing()) continue;
    if (e.backKey)
      deliverBackKey();
    else
      touch_.dispatch(e.phase, e.id, windowToDesign(e.window), e.window);
  }
}

namespace {
// Parents before children, children in drawing order: the reverse is topmost first.
void collectBackKeyLayers(Node* n, std::vector<Ref<Layer>>& out) {
  if (auto* layer = dynamic_cast<Layer*>(n); layer && layer->isBackKeyEnabled()) out.emplace_back(layer);
  for (const auto& child : n->children()) collectBackKeyLayers(child, out);
}
}  // namespace

void Director::deliverBackKey() {
  if (!running_) return;
  std::vector<Ref<Layer>> layers;
  collectBackKeyLayers(running_, layers);
  for (auto it = layers.rbegin(); it != layers.rend() && !isReplacing(); ++it)
    if ((*it)->isRunning() && (*it)->isBackKeyEnabled()) (*it)->onBackKey();
}

void Director::applySceneChange() {
  if (outgoing_ && now_ - fadeStart_ >= fadeTicks_) endScene(outgoing_);
  if (!pending_) return;
  Ref<Scene> next = std::move(pending_);
  pending_ = nullptr;
  touch_.cancelAll();
  if (outgoing_) endScene(outgoing_);
  int64_t fade = ticksFor(pendingFade_);
  if (fade > 0 && running_) {
    outgoing_ = std::move(running_);
    fadeStart_ = now_;
    fadeTicks_ = fade;
  } else if (running_) {
    endScene(running_);
  }
  running_ = std::move(next);
  running_->onEnter();
}

void Director::tick() {
  if (!animating_ || inTick_) return;
  inTick_ = true;
  // Every write of the tick lands before the next one takes input.
  holdSettings();
  ++now_;
  scheduler_.setNow(now_);
  runHostCallbacks();
  deliverInput();
  scheduler_.runDue(now_, [this](const Node& owner) { return isLeaving(owner); });
  actions_.step(now_);
  applySceneChange();
  graveyard_.clear();
  releaseSettings();
  inTick_ = false;
}

}  // namespace eng
