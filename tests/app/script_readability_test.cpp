// Every screen the scripts of app/scripts/ reach, judged at each of their shots: every text readable, none
// overlapping another, none past the screen's or its popup's edge. Each script is played in this process on
// the seed and store its first lines name, as the runner would play it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "eng/director.h"
#include "frame/game_app.h"
#include "frame/game_state.h"
#include "harness.h"
#include "input_script.h"
#include "readability.h"
#include "session.h"

namespace {

namespace fs = std::filesystem;

// What a script's first lines say it needs: "# Seed: 7" (or "# Seed: any") and "# Store: FILE" (a store
// file beside the script, copied as UserDefault.xml into the data folder) or "# Store: new".
struct Needs {
  std::optional<uint64_t> seed;
  std::string store;  // empty for a new store
  std::string error;
};

Needs needsOf(const std::string& text) {
  Needs needs;
  bool seedNamed = false, storeNamed = false;
  std::istringstream lines(text);
  std::string line;
  for (int n = 0; n < 3 && std::getline(lines, line); ++n) {
    if (line.rfind("# Seed: ", 0) == 0) {
      const std::string word = line.substr(8, line.find_first_of(" .(", 8) - 8);
      seedNamed = true;
      if (word != "any") needs.seed = std::stoull(word);
    } else if (line.rfind("# Store: ", 0) == 0) {
      const std::string word = line.substr(9, line.find_first_of(" ,(", 9) - 9);
      storeNamed = true;
      if (word != "new") needs.store = word;
    }
  }
  if (!seedNamed || !storeNamed) needs.error = "its first lines must name its seed and its store";
  return needs;
}

// Plays the steps up to each shot and judges the screen there; the faults, each after its shot's name.
std::vector<std::string> faultsAtShots(const std::vector<script::Step>& steps) {
  std::vector<std::string> faults;
  std::vector<script::Step> part;
  auto playPart = [&part, &faults]() {
    runner::Session session(runner::ScriptPlayer(part, "shots"), std::nullopt);
    runner::runHeadless(session);
    if (!session.failure().empty()) faults.push_back("the script failed: " + session.failure());
    part.clear();
  };
  for (const script::Step& step : steps) {
    const auto* shot = std::get_if<script::Shot>(&step.command);
    if (!shot) {
      part.push_back(step);
      continue;
    }
    playPart();
    for (const std::string& fault : readability::faultsOnScreen()) faults.push_back(shot->name + ": " + fault);
  }
  playPart();
  return faults;
}

std::vector<fs::path> scripts() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(GLIMBERY_SCRIPTS))
    if (entry.path().extension() == ".txt") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

class EveryScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(EveryScript, EveryTextAtEveryShotCanBeRead) {
  const std::string text = test::readFile(GetParam().string());
  const Needs needs = needsOf(text);
  ASSERT_EQ(needs.error, "");
  const script::Parsed parsed = script::parse(text);
  ASSERT_FALSE(parsed.error) << parsed.error->reason;

  test::Harness h;
  if (!needs.store.empty())
    test::writeFile(h.dataDir() + "/UserDefault.xml",
                    test::readFile((GetParam().parent_path() / needs.store).string()));
  eng::director().random().reseed(needs.seed.value_or(1));
  game_state::reset();
  GameApp app;
  ASSERT_TRUE(app.run());
  std::string all;
  for (const std::string& fault : faultsAtShots(parsed.steps)) all += "\n  " + fault;
  EXPECT_EQ(all, "") << GetParam().filename().string() << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(AppScripts, EveryScript, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
