#pragma once

#include "eng/director.h"
#include "eng/label.h"
#include "eng/layer.h"
#include "eng/log.h"
#include "frame/layout.h"
#include "frame/level_screen_2.h"
#include "frame/lightning_run_owner.h"

// Stands in for a screen that is not built yet: a layer that shows its class name in the middle and, as
// every mode's screen does, leaves for the mode menu on the back key. Self names itself with
// `static constexpr char kName[]` and may add nodes by overriding init().
template <class Self>
class PlaceholderScreen : public eng::Layer {
 public:
  // Nothing when the build fails.
  static eng::Ref<Self> create() {
    eng::Ref<Self> screen(new Self());
    PlaceholderScreen& base = *screen;  // init() is the derived screen's, reached through the base
    if (!base.init()) return nullptr;
    return screen;
  }

  static eng::Ref<eng::Scene> scene() { return eng::Scene::holding(create()); }

  void onBackKey() override {
    setBackKeyEnabled(false);
    eng::director().replaceScene(LevelScreen_2::scene());
  }

 protected:
  virtual bool init() {
    eng::Ref<eng::Label> name = eng::Label::create(Self::kName, "Arial", 32 * POSSCALE);
    if (!name) return false;
    name->setPosition(512 * POSX, 384 * POSY);
    addChild(name);
    setBackKeyEnabled(true);
    return true;
  }
};

// The stand-in of a lightning run's screen. Ending the run switches its touch off; the run's record and
// result popup come with the real screen.
template <class Self>
class PlaceholderRunScreen : public PlaceholderScreen<Self>, public LightningRunOwner {
 public:
  void TouchOff() override {
    this->setTouchEnabled(false);
    eng::log(eng::LogLevel::Info, "%s: lightning run over", Self::kName);
  }
};
