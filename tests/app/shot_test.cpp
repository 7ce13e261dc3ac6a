/*
 * Plays short scripts that take a picture of the running scene, then checks the saved PNG or the
 * failure the script reports. The fixture writes one red picture and makes its folder the asset
 * root; the shots go to a second temporary folder. The first test reads single pixels back from
 * the saved frame, and the others give the shot a reason to fail and check the message.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "eng/sprite.h"
#include "script_scenes.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A picture file of one colour.
void writeSolidPng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  // An ASSERT in a helper leaves only the helper: the failure is recorded, but the SetUp that
  // called it goes on.
  ASSERT_TRUE(s);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
}

struct Pixel {
  Uint8 r, g, b, a;
};

Pixel pixelAt(SDL_Surface* image, int x, int y) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  // Rows are stepped by pitch, in bytes, because a row can be longer than its width times four.
  const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
  const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
  Pixel p;
  SDL_GetRGBA(v, rgba->format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

class Shots : public ::testing::Test {
 protected:
  void SetUp() override {
    writeSolidPng(art_.file("red.png"), 100, 80, 220, 30, 40);
    eng::director().assets().setRoot(art_.path());
  }
  test::Harness h_;
  test::TempDir art_;
  test::TempDir out_;
};

TEST_F(Shots, AShotIsTheWholeFrameWithTheSpriteWhereItStands) {
  eng::Ref<eng::Layer> screen = eng::Layer::create();
  eng::Ref<eng::Sprite> red = eng::Sprite::create("red.png");
  // The sprite covers 250 to 350 across and 160 to 240 up, which is rows 528 to 608, so the probes
  // at column 360 and row 523 fall just outside it.
  red->setPosition(300, 200);
  screen->addChild(red);
  h_.run(eng::Scene::holding(screen));
  const std::string folder = out_.file("new/folder");  // made on the first shot
  EXPECT_EQ(playScript("wait 0.1\nshot frame\n", folder).failure(), "");

  SurfacePtr image(IMG_Load((folder + "/frame.png").c_str()), &SDL_FreeSurface);
  ASSERT_TRUE(image) << IMG_GetError();
  EXPECT_EQ(image->w, 1024);
  EXPECT_EQ(image->h, 768);
  // Design y grows upwards, image rows downwards: the sprite's centre is row 768 - 200.
  const Pixel centre = pixelAt(image.get(), 300, 568);
  EXPECT_EQ(centre.r, 220);
  EXPECT_EQ(centre.g, 30);
  EXPECT_EQ(centre.b, 40);
  EXPECT_EQ(centre.a, 255);
  EXPECT_EQ(pixelAt(image.get(), 300 + 60, 568).a, 0);  // just right of its 100-unit width
  EXPECT_EQ(pixelAt(image.get(), 300, 568 - 45).a, 0);  // just above its 80-unit height
}

TEST_F(Shots, AShotThatCannotBeWrittenFailsTheScript) {
  h_.run(eng::Scene::holding(eng::Layer::create()));
  test::writeFile(out_.file("taken"), "a file, not a folder");
  // The 0.1 s wait is 6 ticks; a script that went on after the failed shot would add the 60 of the
  // last wait.
  runner::Session session = playScript("wait 0.1\nshot frame\nwait 1\n", out_.file("taken"));
  EXPECT_NE(session.failure().find("shot frame: the folder"), std::string::npos) << session.failure();
  EXPECT_NE(session.failure().find("(line 2)"), std::string::npos) << session.failure();
  EXPECT_EQ(session.ticksRun(), 6);
}

// A full disk cuts the picture short: the shot fails the script, and no cut-off file is left as if it were one.
TEST_F(Shots, AShotOnAFullDiskFailsTheScriptAndLeavesNoPicture) {
  h_.run(eng::Scene::holding(eng::Layer::create()));
  // The lambda ends the full disk's scope before the checks run, and hands the finished session
  // out of it.
  runner::Session session = [&] {
    test::FullDisk full;
    return playScript("wait 0.1\nshot frame\nwait 1\n", out_.path());
  }();
  // rfind with position 0 can match only at the very start, so this tests how the message begins.
  EXPECT_EQ(session.failure().rfind("shot frame: \"" + out_.file("frame.png") + "\" cannot be written", 0), 0u)
      << session.failure();
  EXPECT_EQ(session.ticksRun(), 6);
  EXPECT_TRUE(std::filesystem::is_empty(out_.path()));
}

TEST_F(Shots, AShotWithoutAnySceneFails) {
  EXPECT_EQ(playScript("shot empty\n", out_.path()).failure(),
            "shot empty: \"" + out_.file("empty.png") + "\" cannot be written (line 1)");
}

}  // namespace
