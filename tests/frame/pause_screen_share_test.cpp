/*
 * Presses Share on the pause popup above a running time challenge. The first test reads back the
 * picture written to the harness's data directory and checks the request made to the host. The
 * next ones get in the way of the write with a directory, a full disk or a link under the
 * picture's name. The last two follow the pause that a successful share puts on the level, until
 * Play or Menu lifts it.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "eng/sprite.h"
#include "frame/button_sound.h"
#include "frame/level_screen_2.h"
#include "pause_screen_fixture.h"

using namespace eng;
using pause_test::PauseScreenTest;

namespace {

constexpr char kShare[] = "SaveImageAndroidJNI";

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns null if the file can't be read. Otherwise the picture is converted to 32-bit ARGB, the
// layout alphaAt relies on, and the surface first loaded is freed on return.
Picture load(const std::string& path) {
  Picture file(IMG_Load(path.c_str()), &SDL_FreeSurface);
  if (!file) return Picture(nullptr, &SDL_FreeSurface);
  return Picture(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
}

// The alpha of the picture at a design point (the picture's rows run top down).
int alphaAt(const SDL_Surface* picture, Vec2 design) {
  // Design points count y from the bottom, so the row is flipped: y 620 in a picture 768 high is
  // row 768 - 1 - 620 = 147.
  const int x = static_cast<int>(design.x), y = picture->h - 1 - static_cast<int>(design.y);
  // The pitch is in bytes and may include padding, so the row is found with a byte pointer before
  // it is read as pixels.
  const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
  const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  return static_cast<int>(pixel >> 24);
}

class PauseShareTest : public PauseScreenTest {
 protected:
  std::string picturePath() const { return (std::filesystem::path(h.dataDir()) / "Image_Save.png").string(); }

  // A level with something drawn on it away from the panel and the popup window.
  void openOnALevel() {
    open(LeftPanel::Panel_TimeChallenge, Clock::Running);
    Ref<Sprite> tile = Sprite::create("MainScreen_Play.png");
    // A failed ASSERT leaves only this helper; the calling test would still go on.
    ASSERT_TRUE(tile);
    tile->setPosition(kTileAt);
    owner->addChild(tile);
  }

  // Covers the effects, the panel and its children, and the popup is one of those children.
  bool anythingPaused() const {
    if (panel->isPaused() || h.audio().areEffectsPaused()) return true;
    for (const auto& child : panel->children())
      if (child->isPaused()) return true;
    return false;
  }

  static constexpr Vec2 kTileAt{880, 620};
};

}  // namespace

TEST_F(PauseShareTest, SavesTheLevelWithoutPanelOrPopupAndHandsItToTheHost) {
  openOnALevel();
  tap(pause->Share_Item);

  Picture picture = load(picturePath());
  ASSERT_TRUE(picture) << IMG_GetError();
  EXPECT_EQ(picture->w, 1024);
  EXPECT_EQ(picture->h, 768);
  EXPECT_GT(alphaAt(picture.get(), kTileAt), 0);
  // Alpha 0 at the popup and at the pause button means that neither was drawn into the picture.
  // Both must be visible again afterwards, so they are hidden for the capture only.
  EXPECT_EQ(alphaAt(picture.get(), test::Harness::centerOf(pause->Popup)), 0);
  EXPECT_EQ(alphaAt(picture.get(), test::Harness::centerOf(panel->Pause_Button)), 0);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(pause->isVisible());

  auto shares = h.hostCalls().requestsOf(kShare);
  ASSERT_EQ(shares.size(), 1u);
  // The host is given the bare file name, not the full path.
  EXPECT_EQ(shares[0].argument, std::optional<std::string>("Image_Save.png"));
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), pause);  // the popup stays
  EXPECT_TRUE(Pause_Screen_Active);
}

TEST_F(PauseShareTest, APictureThatCannotBeSavedIsNotShared) {
  openOnALevel();
  std::filesystem::create_directory(picturePath());  // the file cannot be written
  test::CapturedLog log;
  tap(pause->Share_Item);
  EXPECT_TRUE(h.hostCalls().requestsOf(kShare).empty());
  EXPECT_TRUE(log.has(LogLevel::Error, "could not be saved"));
  EXPECT_FALSE(log.has(LogLevel::Info, "Image Captured Successfully"));
  // The level must not be left paused when nothing was handed to the host.
  EXPECT_FALSE(anythingPaused());
  EXPECT_FALSE(pause->isPaused());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(pause->isVisible());
}

TEST_F(PauseShareTest, APictureCutShortByAFullDiskIsNotShared) {
  openOnALevel();
  test::CapturedLog log;
  {
    // The disk is full only inside this block, so the checks after it run under normal conditions.
    test::FullDisk full;
    tap(pause->Share_Item);
  }
  EXPECT_TRUE(h.hostCalls().requestsOf(kShare).empty());
  EXPECT_TRUE(log.has(LogLevel::Error, "could not be saved"));
  // No half-written picture may stay behind.
  EXPECT_FALSE(std::filesystem::exists(picturePath()));
  EXPECT_FALSE(anythingPaused());
}

TEST_F(PauseShareTest, APictureNeverGoesThroughALinkPlantedInItsPlace) {
  openOnALevel();
  test::TempDir elsewhere;
  const std::string outside = elsewhere.file("precious");
  test::writeFile(outside, "not the game's");
  std::filesystem::create_symlink(outside, picturePath());
  tap(pause->Share_Item);
  EXPECT_EQ(test::readFile(outside), "not the game's");
  // symlink_status doesn't follow links, so this holds only if the link itself was replaced by a
  // real file. A write through the link would have changed the file outside instead.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(picturePath())));
  EXPECT_TRUE(load(picturePath()));
  EXPECT_EQ(h.hostCalls().requestsOf(kShare).size(), 1u);
}

TEST_F(PauseShareTest, TheLevelWaitsWhileSharingAndGoesOnWhenThePopupCloses) {
  openOnALevel();
  Ref<Node> pausedBefore = Node::create();  // paused by someone else: it stays so
  panel->addChild(pausedBefore);
  pausedBefore->pause();

  tap(pause->Share_Item);
  EXPECT_TRUE(panel->isPaused());
  EXPECT_TRUE(panel->Button_Layer->isPaused());
  EXPECT_TRUE(pause->isPaused());
  EXPECT_TRUE(h.audio().areEffectsPaused());
  // Longer than the two seconds between pulses, so a popup that was not paused would have started
  // one by now.
  h.advance(3);
  EXPECT_EQ(pause->Play_Item->numberOfRunningActions(), 0);  // the buttons no longer pulse
  tap(pause->Share_Item);                                    // again: still one pause to undo
  ASSERT_EQ(h.hostCalls().requestsOf(kShare).size(), 2u);

  tap(pause->Play_Item);
  EXPECT_FALSE(panel->isPaused());
  for (const auto& child : panel->children()) {
    // Closing the popup resumes what the share paused and nothing else, so a node that was paused
    // earlier is left out here and checked on its own below.
    if (child != pausedBefore) {
      EXPECT_FALSE(child->isPaused());
    }
  }
  EXPECT_FALSE(h.audio().areEffectsPaused());
  EXPECT_TRUE(pausedBefore->isPaused());
  h.advance(1.1);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 1);  // the clock that ran before pause ticks again
}

TEST_F(PauseShareTest, LeavingForAnotherSceneUndoesTheSharePauseToo) {
  openOnALevel();
  tap(pause->Share_Item);
  ASSERT_TRUE(h.audio().areEffectsPaused());
  which_main_view = 1;
  OpenSixOrFourTeenLevelScreen = 2;
  tap(pause->Menu_Item);
  EXPECT_TRUE(dynamic_cast<LevelScreen_2*>(h.layer()));
  // The effects belong to the harness's audio and not to the scene, so they would stay paused in
  // the next scene if leaving did not resume them.
  EXPECT_FALSE(h.audio().areEffectsPaused());
  EXPECT_FALSE(Pause_Screen_Active);
}
