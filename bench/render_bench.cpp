// The cost of drawing one 1024 x 768 frame of a busy screen through the software renderer (a full-screen
// background, 200 sprites, 50 TrueType labels and 2 particle systems in full flow), of its copy into the
// Android host's buffer, of a screenshot of it and of its first picture (its images decoded first).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/label.h"
#include "eng/particles.h"
#include "eng/picture.h"
#include "eng/sdl_renderer.h"
#include "eng/sprite.h"

namespace {

const std::vector<std::string> kImages = {
    "CS_Help.png",    "CS_Level.png", "CS_Next.png",      "CS_clock.png", "InnerLevel_YellowStar1.png",
    "Language_0.png", "CS_Heart.png", "CS_panel_time.png"};

eng::Ref<eng::Scene> busyScene() {
  eng::Ref<eng::Scene> scene = eng::Scene::create();
  eng::Ref<eng::Layer> layer = eng::Layer::create();
  scene->addChild(layer);
  eng::Ref<eng::Sprite> background = eng::Sprite::create("MainScreen_bg_ipad.png");
  background->setPosition(512, 384);
  layer->addChild(background);
  for (int i = 0; i < 200; ++i) {
    eng::Ref<eng::Sprite> s = eng::Sprite::create(kImages[static_cast<size_t>(i) % kImages.size()]);
    s->setPosition(static_cast<float>(37 * i % 1024), static_cast<float>(53 * i % 768));
    s->setRotation(static_cast<float>(i % 7) * 5);
    layer->addChild(s);
  }
  for (int i = 0; i < 50; ++i) {
    eng::Ref<eng::Label> l = eng::Label::create("Sum " + std::to_string(i) + " = " + std::to_string(i * 3), "Arial",
                                                static_cast<float>(18 + i % 4 * 8));
    l->setPosition(static_cast<float>(90 + 200 * (i % 5)), static_cast<float>(40 + 70 * (i / 5)));
    layer->addChild(l);
  }
  for (const char* effect : {"fireworkstars.plist", "Complete_Particle.plist"}) {
    eng::Ref<eng::ParticleSystem> p = eng::ParticleSystem::create(effect);
    p->setPosition(effect[0] == 'f' ? 300.0f : 700.0f, 400);
    layer->addChild(p);
  }
  return scene;
}

void runBusyScene(eng::HeadlessHost& host) {
  eng::Director& d = eng::director();
  d.assets().setRoot(GLIMBERY_BENCH_ASSETS);
  d.assets().loadManifest(GLIMBERY_BENCH_ASSETS "/manifest");
  d.runWithScene(busyScene());
  host.advanceSeconds(0.5);  // the particles are in full flow
}

void BM_BusyFrame(benchmark::State& state) {
  eng::HeadlessHost host;
  runBusyScene(host);
  eng::Director& d = eng::director();
  auto renderer = eng::SdlRenderer::createOffscreen(eng::Director::kDesignSize, static_cast<int>(state.range(0)));
  if (!renderer) {
    state.SkipWithError("no offscreen image");
    return;
  }
  int particles = 0;
  for (const auto& child : d.runningScene()->children()[0]->children())
    if (const auto* p = dynamic_cast<const eng::ParticleSystem*>(child.get())) particles += p->particleCount();
  for (auto _ : state) {
    renderer->clear({0, 0, 0, 255});
    renderer->drawFrame();
    renderer->finishDrawing();  // the frame is only drawn once it is complete
    benchmark::ClobberMemory();
  }
  state.counters["particles"] = particles;
}
// On one thread, and on as many as the window and the pictures use.
BENCHMARK(BM_BusyFrame)
    ->Arg(1)
    ->Arg(eng::SdlRenderer::defaultThreads())
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond);

// The copy of a drawn frame into the Android host's RGBA buffer, as nativeDrawFrame ends.
void BM_RgbaCopy(benchmark::State& state) {
  eng::HeadlessHost host;
  runBusyScene(host);
  auto renderer = eng::SdlRenderer::createOffscreen();
  if (!renderer) {
    state.SkipWithError("no offscreen image");
    return;
  }
  renderer->clear({0, 0, 0, 255});
  renderer->drawFrame();
  std::vector<uint8_t> rgba(static_cast<size_t>(renderer->pixelSize().width * renderer->pixelSize().height) * 4);
  for (auto _ : state) {
    renderer->copyRgba(rgba.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RgbaCopy)->Unit(benchmark::kMillisecond);

// Pictures of the busy scene into a temporary file, each as `save` writes one.
template <class Save>
void timePictures(benchmark::State& state, Save save) {
  eng::HeadlessHost host;
  runBusyScene(host);
  char path[] = "/tmp/render_bench_XXXXXX.png";
  const int fd = mkstemps(path, 4);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  close(fd);
  for (auto _ : state)
    if (!save(path)) state.SkipWithError("the picture was not written");
  std::remove(path);
}

// A whole screenshot as the runner's `shot` takes it: the pictures' renderer, the frame, the PNG file.
void BM_FrameScreenshot(benchmark::State& state) { timePictures(state, eng::saveFrameAsPng); }
BENCHMARK(BM_FrameScreenshot)->Unit(benchmark::kMillisecond);

// The first picture of a screen, as the pause popup's Share takes one: a renderer that has decoded none of
// its images yet, the frame, the PNG file.
void BM_FirstPictureOfAScreen(benchmark::State& state) {
  timePictures(state, [](const char* path) {
    auto renderer = eng::SdlRenderer::createOffscreen();
    if (!renderer) return false;
    renderer->clear({0, 0, 0, 0});
    renderer->drawFrame();
    return renderer->savePng(path);
  });
}
BENCHMARK(BM_FirstPictureOfAScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
