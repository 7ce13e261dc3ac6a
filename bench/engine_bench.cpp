// The cost of one tick of a busy scene: 2,000 sprites each running a looping scale-and-move sequence,
// and 200 repeating timers.
#include <benchmark/benchmark.h>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/headless.h"
#include "eng/sprite.h"

// The scene is built before the state loop, so its cost stays out of the measured time and only
// tick() is timed.
static void BM_BusySceneTick(benchmark::State& state) {
  eng::HeadlessHost host;
  auto scene = eng::Scene::create();
  auto layer = eng::Layer::create();
  scene->addChild(layer);
  int fired = 0;
  for (int i = 0; i < 2000; ++i) {
    auto s = eng::Sprite::create("tile.png");
    s->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
    // Each round lasts 1.0 s and ends at the scale and place where it began, so the load stays
    // alike however many iterations run.
    s->runAction(eng::repeatForever(eng::sequence(
        {eng::scaleTo(0.2, 1.1f), eng::moveBy(0.3, {5, 0}), eng::scaleTo(0.2, 1.0f), eng::moveBy(0.3, {-5, 0})})));
    layer->addChild(s);
    // The first 200 sprites get a timer each, with periods from 0.10 to 0.29 s, which spreads the
    // firing over different ticks.
    if (i < 200)
      s->schedule(
          "t", [&fired] { ++fired; }, 0.1 + 0.01 * (i % 20));
  }
  eng::director().runWithScene(scene);
  for (auto _ : state) eng::director().tick();
  // Keeps the count in use, so the compiler cannot drop the work behind it.
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_BusySceneTick)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
