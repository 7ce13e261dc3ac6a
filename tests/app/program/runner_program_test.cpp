#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/service_fixtures.h"
#include "program.h"

namespace {

using test::TempDir;
using test::writeFile;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Picture size of a PNG, or 0 x 0 when it cannot be read.
std::pair<int, int> pictureSize(const std::string& path) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(IMG_Load(path.c_str()), &SDL_FreeSurface);
  return image ? std::make_pair(image->w, image->h) : std::make_pair(0, 0);
}

class RunnerProgram : public ::testing::Test {
 protected:
  // A headless run with its own data and shots folders.
  ProgramRun headless(std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data", data_.path(), "--shots", shots_.path(), "--seed", "7"});
    return runProgram(args);
  }
  std::string script(const std::string& text) {
    writeFile(work_.file("walk.txt"), text);
    return work_.file("walk.txt");
  }
  TempDir data_, shots_, work_;
};

TEST_F(RunnerProgram, AMalformedScriptStopsTheRunBeforeAnythingPlays) {
  const ProgramRun run = headless({"--script", script("shot early\nwait 1\n\njump 3 4\n")});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_TRUE(has(run.output, "script:4: unknown command \"jump\"")) << run.output;
  EXPECT_FALSE(std::filesystem::exists(shots_.file("early.png")));
}

TEST_F(RunnerProgram, AScriptThatCannotBeReadIsRefused) {
  const ProgramRun run = headless({"--script", work_.file("absent.txt")});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_TRUE(has(run.output, "cannot be read")) << run.output;
}

TEST_F(RunnerProgram, AnEmptyOrMarkedScriptPlaysAndAnEndlessOneIsRefused) {
  const ProgramRun empty = headless({"--script", script("")});
  EXPECT_EQ(empty.exitCode, 0) << empty.output;
  const ProgramRun marked = headless({"--script", script("\xEF\xBB\xBFwait 0.5\nexpect-scene HelloWorld\n")});
  EXPECT_EQ(marked.exitCode, 0) << marked.output;
  const ProgramRun endless = headless({"--script", "/dev/zero"});
  EXPECT_EQ(endless.exitCode, 2) << endless.output;
  EXPECT_TRUE(has(endless.output, "script: \"/dev/zero\" is larger than 16 MB")) << endless.output;
}

TEST_F(RunnerProgram, AWrongExpectSceneFailsWithTheLine) {
  const ProgramRun run =
      headless({"--script", script("wait 0.5\nexpect-scene HelloWorld\nexpect-scene LevelScreen\n")});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, "expect-scene: running screen is HelloWorld, expected LevelScreen (line 3)"))
      << run.output;
}

TEST_F(RunnerProgram, TheDemoScriptWritesItsShots) {
  const ProgramRun run = headless({"--script", GLIMBERY_DEMO_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  int shots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shots_.path())) {
    EXPECT_EQ(entry.path().extension(), ".png");
    EXPECT_EQ(pictureSize(entry.path().string()), std::make_pair(1024, 768)) << entry.path();
    ++shots;
  }
  EXPECT_GE(shots, 2);
}

// The player's whole road through Shape Sums: every screen passes its expect-scene and leaves a picture,
// and the pause popup's Share leaves the level's picture in the data folder.
TEST_F(RunnerProgram, TheWalkScriptCrossesEveryScreen) {
  const ProgramRun run = headless({"--script", GLIMBERY_WALK_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> screens = {"01-title",      "02-game-selection",       "03-mode-menu",
                                            "04-help",       "05-level-grid",           "06-learning-level-1",
                                            "08-result",     "09-learning-level-2",     "10-pause",
                                            "13-grid-again", "14-game-selection-again", "15-title-again"};
  for (const std::string& name : screens)
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
  EXPECT_EQ(pictureSize(data_.file("Image_Save.png")), std::make_pair(1024, 768));
  EXPECT_TRUE(has(run.output, "SaveImageAndroidJNI")) << run.output;
}

// Both Shape Sums challenges from the title to their result popups, for a player who has opened them: every
// screen passes its expect-scene and leaves a picture, the time challenge opens the play series and keeps
// its total, the lightning run keeps its stars.
TEST_F(RunnerProgram, TheChallengesScriptPlaysBothChallengesToTheirPopups) {
  writeFile(data_.file("UserDefault.xml"),
            "<?xml version=\"1.0\"?>\n<settings>\n"
            "  <bool key=\"isGameLaunchFirstTime\" value=\"true\"/>\n"
            "  <bool key=\"First_Time\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Shape_1\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Shape_7\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Shape_22\" value=\"true\"/>\n"
            "</settings>\n");
  const ProgramRun run = headless({"--script", GLIMBERY_CHALLENGES_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> screens = {"00-title",
                                            "01-mode-menu",
                                            "02-intro",
                                            "03-help",
                                            "04-level-1",
                                            "07-level-2",
                                            "08-level-2-wrong",
                                            "09-level-2-hint",
                                            "12-level-3",
                                            "15-result",
                                            "17-lightning-intro",
                                            "19-lightning-stage-1",
                                            "21-lightning-stage-2",
                                            "23-lightning-stage-3",
                                            "24-lightning-result"};
  for (const std::string& name : screens)
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
  std::ifstream store(data_.file("UserDefault.xml"));
  const std::string saved((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(has(saved, "key=\"Level_Lock_Shape_8\" value=\"true\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Bunch1_Child_2\" value=\"8\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Bunch1_Child_4\" value=\"6\"")) << saved;
}

// Zuza Viva's learning series from the title: level 1 solved by drags, level 2 after a wrong check, its
// hint and a swap; every screen leaves its picture and the two levels' stars and unlocks are saved.
TEST_F(RunnerProgram, TheZuzaVivaScriptPlaysTwoLearningLevels) {
  const ProgramRun run = headless({"--script", GLIMBERY_ZUZA_VIVA_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> screens = {
      "01-title",        "02-game-selection-zuza-viva", "03-mode-menu",      "04-help",    "05-learning-grid",
      "06-level-1",      "07-level-1-filled",           "08-level-1-result", "09-level-2", "10-level-2-wrong-check",
      "11-level-2-hint", "12-level-2-result",           "13-level-3"};
  for (const std::string& name : screens)
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
  std::ifstream store(data_.file("UserDefault.xml"));
  const std::string saved((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  for (const char* entry : {"key=\"Level_Lock_Path_2\" value=\"true\"", "key=\"Level_Lock_Path_3\" value=\"true\"",
                            "key=\"Bunch2_Child_1_1\" value=\"3\"", "key=\"Bunch2_Child_1_2\" value=\"3\""})
    EXPECT_TRUE(has(saved, entry)) << entry << "\n" << saved;
  EXPECT_FALSE(has(saved, "key=\"Level_Lock_Path_4\" value=\"true\"")) << saved;
}

// Zuza Viva's play series and both challenges from the title, for a player with every mode open: a play
// level won and one lost, a time challenge of three boards and a lightning run lost by hearts, each to its
// result page; every screen leaves its picture and the records reach the store.
TEST_F(RunnerProgram, TheZuzaVivaModesScriptPlaysThePlaySeriesAndBothChallenges) {
  writeFile(data_.file("UserDefault.xml"),
            "<?xml version=\"1.0\"?>\n<settings>\n"
            "  <bool key=\"isGameLaunchFirstTime\" value=\"true\"/>\n"
            "  <bool key=\"First_Time\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Path_7\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Path_8\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Path_22\" value=\"true\"/>\n"
            "</settings>\n");
  const ProgramRun run = headless({"--script", GLIMBERY_ZUZA_VIVA_MODES_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> screens = {"01-title",
                                            "02-game-selection",
                                            "03-mode-menu",
                                            "04-play-grid",
                                            "05-play-level-1",
                                            "06-play-result",
                                            "07-play-level-2",
                                            "08-play-wrong",
                                            "09-play-lost",
                                            "10-time-intro",
                                            "11-time-board-1",
                                            "12-time-board-1-solved",
                                            "13-time-board-2",
                                            "14-time-board-3",
                                            "15-time-result",
                                            "16-lightning-intro",
                                            "17-lightning-board-1",
                                            "18-lightning-board-1-solved",
                                            "19-lightning-board-2",
                                            "20-lightning-wrong",
                                            "21-lightning-last-heart",
                                            "22-lightning-result"};
  for (const std::string& name : screens)
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
  std::ifstream store(data_.file("UserDefault.xml"));
  const std::string saved((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  for (const char* entry : {"key=\"Level_Lock_Path_9\" value=\"true\"", "key=\"Bunch2_Child_3_1\" value=\"3\"",
                            "key=\"Bunch2_Child_2\" value=\"9\"", "key=\"Bunch2_Child_4\" value=\"3\""})
    EXPECT_TRUE(has(saved, entry)) << entry << "\n" << saved;
  EXPECT_FALSE(has(saved, "key=\"Level_Lock_Path_10\" value=\"true\"")) << "the lost level opens nothing\n" << saved;
}

// From the title into all twelve modes, each through its help page, on a store with every mode open: every
// expect-scene holds and every help page, first screen and instruction popup leaves its picture.
TEST_F(RunnerProgram, TheTourEntersEveryModeThroughItsHelpPage) {
  writeFile(data_.file("UserDefault.xml"), test::readFile(GLIMBERY_TOUR_STORE));
  const ProgramRun run = headless({"--script", GLIMBERY_TOUR_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> pictures = {"01-help-over-pause", "01-instruction", "05-instruction", "09-instruction"};
  for (int code = 1; code <= 12; ++code) {
    const std::string number = (code < 10 ? "0" : "") + std::to_string(code);
    pictures.push_back(number + "-help");
    pictures.push_back(number + "-first-screen");
  }
  for (const std::string& name : pictures)
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
}

// Dorudu Redi from the title through its four modes (learning levels, a play level won and one lost, a
// lightning run and a time challenge to their result pages), for a player with every mode open: every
// screen passes its expect-scene and leaves a picture, and the records reach the store.
TEST_F(RunnerProgram, TheDoruduRediScriptPlaysEveryMode) {
  writeFile(data_.file("UserDefault.xml"),
            "<?xml version=\"1.0\"?>\n<settings>\n"
            "  <bool key=\"isGameLaunchFirstTime\" value=\"true\"/>\n"
            "  <bool key=\"First_Time\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Subtract_7\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Subtract_8\" value=\"true\"/>\n"
            "  <bool key=\"Level_Lock_Subtract_22\" value=\"true\"/>\n"
            "</settings>\n");
  const ProgramRun run = headless({"--script", GLIMBERY_DORUDU_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> screens = {"01-title",
                                            "02-game-selection",
                                            "03-mode-menu",
                                            "04-help",
                                            "05-level-grid",
                                            "06-level-1-coming-in",
                                            "07-learning-level-1",
                                            "08-level-1-filled",
                                            "09-result",
                                            "10-learning-level-2",
                                            "11-play-level-1",
                                            "12-play-result",
                                            "13-play-level-2",
                                            "14-play-wrong",
                                            "15-play-lost",
                                            "16-lightning-puzzle-1",
                                            "17-lightning-solved",
                                            "18-lightning-puzzle-2",
                                            "19-lightning-result",
                                            "20-time-puzzle-1",
                                            "21-time-puzzle-2",
                                            "22-time-puzzle-3",
                                            "23-time-wrong",
                                            "24-time-hint",
                                            "25-time-result"};
  for (const std::string& name : screens)
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
  std::ifstream store(data_.file("UserDefault.xml"));
  const std::string saved((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(has(saved, "key=\"Bunch3_Child_1_1\" value=\"3\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Level_Lock_Subtract_2\" value=\"true\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Bunch3_Child_3_1\" value=\"3\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Level_Lock_Subtract_9\" value=\"true\"")) << saved;
  EXPECT_FALSE(has(saved, "key=\"Level_Lock_Subtract_10\" value=\"true\"")) << "level 2 was lost";
  EXPECT_TRUE(has(saved, "key=\"Bunch3_Child_4\" value=\"3\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Bunch3_Child_2\" value=\"8\"")) << saved;
}

// Play level 7 in a hurry, for a player whose play series is open that far: the leaf board's two close slots
// each take the tile flicked at them, and the level ends solved with every star.
TEST_F(RunnerProgram, ThePlayLevel7ScriptSolvesItsBoardByQuickDrags) {
  writeFile(data_.file("UserDefault.xml"), test::readFile(GLIMBERY_PLAY_LEVEL_7_STORE));
  const ProgramRun run = headless({"--script", GLIMBERY_PLAY_LEVEL_7_SCRIPT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string name : {"01-play-grid", "02-level-7", "03-level-7-filled", "04-result"})
    EXPECT_EQ(pictureSize(shots_.file(name + ".png")), std::make_pair(1024, 768)) << name;
  std::ifstream store(data_.file("UserDefault.xml"));
  const std::string saved((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(has(saved, "key=\"Bunch1_Child_3_7\" value=\"3\"")) << saved;
  EXPECT_TRUE(has(saved, "key=\"Level_Lock_Shape_15\" value=\"true\"")) << saved;
}

TEST_F(RunnerProgram, HeadlessWithoutAScriptRunsFiveSecondsAndSavesTheStore) {
  const ProgramRun run = headless({});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, "headless: 5 s of game time")) << run.output;
  EXPECT_TRUE(std::filesystem::exists(data_.file("UserDefault.xml"))) << "the game's first launch writes its store";
}

// A store far larger than any the game writes (a 20 GB sparse file) is set aside unread, every launch.
TEST_F(RunnerProgram, AHugeStoreIsSetAsideAndTheGameStartsOnAFreshOne) {
  const std::uintmax_t huge = std::uintmax_t{20} << 30;
  const std::string store = data_.file("UserDefault.xml");
  writeFile(store, "");
  std::filesystem::resize_file(store, huge);
  const ProgramRun run = headless({"--seconds", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, "UserDefault.xml.corrupt-1")) << run.output;
  EXPECT_EQ(std::filesystem::file_size(data_.file("UserDefault.xml.corrupt-1")), huge);
  EXPECT_TRUE(has(test::readFile(store), "key=\"isGameLaunchFirstTime\" value=\"true\"")) << "a fresh store";
}

// Under `ulimit -f` the store's write fails as a write: logged, the old store kept whole, the run played out.
TEST_F(RunnerProgram, AStoreWriteRefusedByAFileSizeLimitKeepsTheOldStore) {
  const std::string old =
      "<?xml version=\"1.0\"?>\n<settings>\n  <int key=\"Bunch1_Child_4\" value=\"9\" />\n</settings>\n";
  writeFile(data_.file("UserDefault.xml"), old);
  ProgramRun run;
  {
    test::FileSizeLimit limit(4096);  // the first launch's store is larger
    run = headless({"--seconds", "1"});
  }
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, "cannot write")) << run.output;
  EXPECT_TRUE(has(run.output, "headless: 1 s of game time")) << run.output;
  EXPECT_EQ(test::readFile(data_.file("UserDefault.xml")), old);
  EXPECT_FALSE(std::filesystem::exists(data_.file("UserDefault.xml.tmp")));
}

TEST_F(RunnerProgram, BadOptionsPrintTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"}, {"--seconds", "soon"}, {"--seconds", "1e18"}, {"--seed"}, {"--headless", "extra"}};
  for (const auto& args : cases) {
    const ProgramRun run = runProgram(args);
    EXPECT_EQ(run.exitCode, 2) << args[0];
    EXPECT_TRUE(has(run.output, "usage: glimbery")) << run.output;
  }
  const ProgramRun help = runProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(has(help.output, "--script FILE")) << help.output;
}

TEST_F(RunnerProgram, AMissingAssetFolderIsNamed) {
  const ProgramRun run = headless({"--assets", work_.file("no-art-here")});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_TRUE(has(run.output, "no-art-here")) << run.output;
}

TEST_F(RunnerProgram, WithoutADisplayTheWindowSaysSoAndExitsThree) {
  const ProgramRun run = runProgram({"--data", data_.path(), "--seconds", "1"},
                                    {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_TRUE(has(run.output, "--headless")) << run.output;
}

}  // namespace
