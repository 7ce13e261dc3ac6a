// The cost of building each screen of Shape Sums' road (as app/scripts/walk.txt walks it) on the generated
// placeholder assets: the nodes, the pictures' sizes and the texts laid out, as each visit builds them anew.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/host_bridge.h"
#include "eng/recording_audio.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/hello_world.h"
#include "frame/level_screen.h"
#include "frame/level_screen_2.h"
#include "help/help_screen.h"
#include "shape_board/shapes_stage_1.h"

namespace {

// A folder of its own for the store, gone with its files at the end.
struct TempFolder {
  TempFolder() {
    char name[] = "/tmp/scene_bench_XXXXXX";
    if (mkdtemp(name)) path = name;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path;
};

// A fresh engine on the assets with Shape Sums' learning series and its first level picked, as the walk
// picks them.
class Engine {
 public:
  Engine() {
    eng::Director& d = eng::director();
    d.assets().setRoot(GLIMBERY_BENCH_ASSETS);
    d.assets().loadManifest(GLIMBERY_BENCH_ASSETS "/manifest");
    d.files().setWritableDirectory(data_.path);
    d.setAudio(std::make_unique<eng::RecordingAudio>());
    d.setHostBridge(std::make_unique<eng::RecordingHostBridge>());
    game_state::reset();
    which_main_view = 1;
    OpenSixOrFourTeenLevelScreen = LevelScreen_2::Learning;
    Which_HelpScreen_Selected = 1;
    Pass_View_No = 1;
  }
  bool ready() const { return !data_.path.empty(); }

 private:
  TempFolder data_;  // outlives the engine, which writes the store as it ends
  eng::HeadlessHost host_;
};

template <eng::Ref<eng::Scene> (*Build)()>
void BM_Build(benchmark::State& state) {
  Engine engine;
  if (!engine.ready()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    eng::Ref<eng::Scene> scene = Build();
    benchmark::DoNotOptimize(scene.get());
  }
}

}  // namespace

BENCHMARK_TEMPLATE(BM_Build, HelloWorld::scene)->Name("title")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Build, LevelScreen::scene)->Name("game_selection")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Build, LevelScreen_2::scene)->Name("mode_menu")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Build, HelpScreen::scene)->Name("help")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Build, FinalLevelsToOpenGame::scene)->Name("level_grid")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Build, Shapes_Stage_1::scene)->Name("learning_level")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
