#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/service_fixtures.h"
#include "program.h"
#include "virtual_display.h"

namespace {

TEST(RunnerWindow, OpensUnderXvfbDrawsFramesAndTakesAShot) {
  VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "Xvfb cannot start here (scripts/setup installs it)";
  test::TempDir data, shots, work;
  test::writeFile(work.file("look.txt"), "wait 0.5\nshot window\nexpect-scene HelloWorld\n");
  // The system's GL and D-Bus libraries keep allocations past their unloading, out of reach of any
  // suppression; the same runner code is leak-checked by the headless tests.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
  const ProgramRun run = runProgram(
      {"--data", data.path(), "--shots", shots.path(), "--seed", "3", "--script", work.file("look.txt")},
      {"DISPLAY=" + display.name(), "WAYLAND_DISPLAY=", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=" + asanOptions});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("window: opened at 1024x768 (x11)"), std::string::npos) << run.output;
  std::smatch frames;
  ASSERT_TRUE(std::regex_search(run.output, frames, std::regex("closed after ([0-9]+) frames"))) << run.output;
  EXPECT_GT(std::stoi(frames[1]), 0);

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(shots.file("window.png").c_str()),
                                                            &SDL_FreeSurface);
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->w, 1024);
  EXPECT_EQ(shot->h, 768);
}

// Without a sound device (ALSA with a configuration that names none) the window plays silently and says so
// in one line of its own, without the sound library's errors.
TEST(RunnerWindow, WithoutASoundDeviceSaysSoInOneLine) {
  VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "Xvfb cannot start here (scripts/setup installs it)";
  test::TempDir data, work;
  test::writeFile(work.file("alsa.conf"), "# no cards, no default device\n");
  test::writeFile(work.file("look.txt"), "wait 0.2\n");
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
  const ProgramRun run = runProgram({"--data", data.path(), "--seed", "3", "--script", work.file("look.txt")},
                                    {"DISPLAY=" + display.name(), "WAYLAND_DISPLAY=", "SDL_AUDIODRIVER=alsa",
                                     "ALSA_CONFIG_PATH=" + work.file("alsa.conf"), "ASAN_OPTIONS=" + asanOptions});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
  size_t soundLines = 0;
  for (size_t at = run.output.find("audio:"); at != std::string::npos; at = run.output.find("audio:", at + 1))
    ++soundLines;
  EXPECT_EQ(soundLines, 1u) << run.output;
  EXPECT_NE(run.output.find("playing silence"), std::string::npos) << run.output;
}

}  // namespace
