/*
 * Drives scene changes, fades, stopping and shutdown by advancing a test harness tick by tick.
 * Layers that count their entries, exits and live instances show when a scene is swapped and
 * whether the old one is really released. A requested replacement is applied at the end of a tick,
 * so the tests have to advance at least one tick before looking at its result.
 */
#include "eng/director.h"

#include <gtest/gtest.h>

#include "eng/menu.h"
#include "harness.h"

using namespace eng;

namespace {

// The hooks count first and then pass the call on to Layer, which has its own work to do there.
// The live count is static and shared by the tests, so a layer leaked by one would upset the
// totals in another.
struct Tracked : Layer {
  static int alive;
  int entered = 0, exited = 0;
  Tracked() { ++alive; }
  ~Tracked() override { --alive; }
  void onEnter() override {
    ++entered;
    Layer::onEnter();
  }
  void onExit() override {
    ++exited;
    Layer::onExit();
  }
};
int Tracked::alive = 0;

}  // namespace

TEST(Director, ReplaceTakesEffectAtTheEndOfTheTick) {
  test::Harness h;
  Ref<Tracked> first{new Tracked}, second{new Tracked};
  h.run(Scene::holding(first));
  EXPECT_EQ(first->entered, 1);
  bool ranAfterReplace = false;
  first->scheduleOnce(
      "go",
      [&, s = second] {
        director().replaceScene(Scene::holding(s));
        ranAfterReplace = first->isRunning();  // the caller goes on safely
      },
      0.5);
  h.advance(0.5);
  EXPECT_TRUE(ranAfterReplace);
  EXPECT_EQ(first->exited, 1);
  EXPECT_EQ(second->entered, 1);
  EXPECT_EQ(h.layer(), second.get());
  Tracked* raw = first.get();
  first = nullptr;
  // The running scene holds the second layer; had the old scene kept its own, the count would be
  // 2.
  EXPECT_EQ(Tracked::alive, 1);
  (void)raw;
}

TEST(Director, FadeRunsOnlyTheNewScenesTimersAndSuspendsTouch) {
  test::Harness h;
  Ref<Tracked> oldLayer{new Tracked}, newLayer{new Tracked};
  int oldTicks = 0, newTicks = 0, taps = 0;
  oldLayer->scheduleEveryTick("t", [&] { ++oldTicks; });
  newLayer->scheduleEveryTick("t", [&] { ++newTicks; });
  auto item = MenuItemImage::create("b.png", "b.png", [&](MenuItem*) { ++taps; });
  // The item spans the point tapped below, so the fade alone explains why the first tap is ignored
  // and the second one counts.
  item->setContentSize({1024, 768});
  newLayer->addChild(Menu::create({item}));
  h.run(Scene::holding(oldLayer));
  director().replaceScene(Scene::holding(newLayer), 1.0);
  h.advanceTicks(1);  // the replace applies at the end of this tick
  // Counting restarts once the fade is under way, so the zero checked later covers the fade
  // itself.
  oldTicks = 0;
  EXPECT_TRUE(director().isFading());
  EXPECT_EQ(newLayer->entered, 1);
  EXPECT_EQ(director().sceneToDraw(), oldLayer->parent());
  h.advance(0.5);
  // Halfway through the one-second fade the picture is fully dark, and that is where drawing
  // switches to the new scene.
  EXPECT_NEAR(director().fadeDarkness(), 1.0, 0.05);
  EXPECT_EQ(director().sceneToDraw(), newLayer->parent());
  h.tap({512, 384});
  EXPECT_EQ(taps, 0);
  h.advance(0.5);
  EXPECT_FALSE(director().isFading());
  EXPECT_EQ(oldLayer->exited, 1);
  EXPECT_EQ(oldTicks, 0);  // on its way out from the request on
  EXPECT_GE(newTicks, 60);
  h.tap({512, 384});
  EXPECT_EQ(taps, 1);
  oldLayer = nullptr;
  newLayer = nullptr;
  h.advanceTicks(1);
  EXPECT_EQ(Tracked::alive, 1);
}

TEST(Director, StoppedLoopKeepsGameTimeStill) {
  test::Harness h;
  Ref<Tracked> layer{new Tracked};
  int n = 0;
  layer->schedule(
      "t", [&] { ++n; }, 0.5);
  h.run(Scene::holding(layer));
  director().stopAnimation();
  h.advance(2);
  EXPECT_EQ(n, 0);
  director().startAnimation();
  h.advance(1);
  // One second at an interval of 0.5 gives two firings. Had the two stopped seconds been caught
  // up, there would be six.
  EXPECT_EQ(n, 2);
}

TEST(Director, ExitHooksDuringShutdownSeeTheEndingDirector) {
  struct AsksOnExit : Layer {
    // The result goes out through a pointer because the layer is destroyed along with the host,
    // before the test compares anything.
    Director** seen;
    explicit AsksOnExit(Director** s) : seen(s) {}
    void onExit() override {
      *seen = &Director::instance();
      Layer::onExit();
    }
  };
  Director* during = nullptr;
  Director* before = nullptr;
  {
    HeadlessHost host;
    before = &director();
    director().runWithScene(Scene::holding(new AsksOnExit(&during)));
  }
  EXPECT_EQ(during, before);
  EXPECT_FALSE(Director::exists());  // no second engine was made on the way out
}

TEST(Director, AScreenThatCouldNotBeBuiltLeavesThePlayerWhereTheyAre) {
  test::Harness h;
  Ref<Tracked> screen{new Tracked};
  h.run(Scene::holding(screen));
  EXPECT_EQ(Scene::holding(nullptr), nullptr);
  director().replaceScene(Scene::holding(nullptr), 1.0);
  // Two ticks leave room for an end-of-tick swap to happen, so the unchanged layer shows that the
  // null scene was dropped.
  h.advanceTicks(2);
  EXPECT_EQ(h.layer(), screen.get());
  EXPECT_FALSE(director().isFading());
}
