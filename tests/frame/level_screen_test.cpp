/*
 * Exercises the screen where one of three games is picked. Most tests call enter, which runs the
 * scene on a harness, and then move time forward, because the cards accept no taps until the first
 * second has passed. A pick sets which_main_view at once and opens the mode menu a second later,
 * while the back button and back key return to the title. Stored stars and globals have to be in
 * place before the scene runs, as the totals and the music depend on them.
 */
#include "frame/level_screen.h"

#include <gtest/gtest.h>

#include <climits>

#include "eng/director.h"
#include "frame/button_sound.h"
#include "frame/hello_world.h"
#include "frame/level_screen_2.h"
#include "frame/page_scroll_layer.h"
#include "frame/settings_keys.h"
#include "front_screens_fixture.h"

using namespace eng;
using front_test::callsOf;
using front_test::childrenOf;
using front_test::running;
using Kind = RecordingAudio::Kind;

namespace {

constexpr char kPickSound[] = "Sparkling.m4a";

struct LevelScreenTest : front_test::FrontTest {
  // Anything written to h's settings before this call is what the new screen sums up and shows.
  LevelScreen* enter() {
    h.run(LevelScreen::scene());
    return running<LevelScreen>(h);
  }

  test::Harness h;
};

}  // namespace

TEST_F(LevelScreenTest, CardsTakeNoTapsDuringTheFirstSecond) {
  LevelScreen* screen = enter();
  ASSERT_TRUE(screen);
  // True while the cards are still coming in and false once they can be picked.
  EXPECT_TRUE(LevelScreen_Scroll_Enable);
  h.advance(0.9);
  h.tap(screen->Cards[0]);  // where it is on its way in
  EXPECT_EQ(screen->Picked_Game, 0);
  EXPECT_EQ(which_main_view, 0);
  EXPECT_EQ(h.plays(kPickSound), 0);

  // The earlier 0.9 s, the ticks used by the tap and this step together take the clock past one
  // second.
  h.advance(0.1);
  EXPECT_FALSE(LevelScreen_Scroll_Enable);
  EXPECT_TRUE(screen->Cards[0]->isEnabled());
  EXPECT_FALSE(screen->isTouchEnabled());  // the layer's own touch stays off
}

TEST_F(LevelScreenTest, APickSetsTheGameAndOpensTheModeMenuOneSecondLater) {
  LevelScreen* screen = enter();
  h.advance(1.1);
  // Worked out before the tap, because the delay runs from the release and the tap itself moves
  // the clock.
  int64_t released = front_test::now() + 2;  // a tap is a press and a release one tick apart
  h.tap(screen->Cards[0]);
  EXPECT_EQ(which_main_view, 1);
  EXPECT_EQ(screen->Picked_Game, 1);
  EXPECT_EQ(h.plays(kPickSound), 1);
  auto fireworks = childrenOf<ParticleSystem>(screen);
  ASSERT_EQ(fireworks.size(), 1u);
  EXPECT_EQ(fireworks[0]->zOrder(), LevelScreen::kFireworkZ);
  EXPECT_EQ(fireworks[0]->position(), Vec2(512, 384));

  // Advances by the difference to the current tick, so the screen is checked exactly 59 ticks
  // after the release whatever the checks above consumed. The sixtieth tick makes the change.
  h.advanceTicks(released + 59 - front_test::now());
  EXPECT_EQ(running<LevelScreen>(h), screen);
  h.advanceTicks(1);
  EXPECT_TRUE(running<LevelScreen_2>(h));
  EXPECT_EQ(which_main_view, 1);
}

TEST_F(LevelScreenTest, OnlyTheFirstPickOfAVisitCounts) {
  LevelScreen* screen = enter();
  h.advance(1.1);
  h.drag({600, 300}, {400, 300}, 0.2);  // to page 2
  // Gives the pager time to settle, so that the second card is in place when it is tapped.
  h.advance(0.4);
  ASSERT_EQ(screen->Pager->Current_Page, 2);
  h.tap(screen->Cards[1]);
  h.advance(0.3);
  h.tap(screen->Cards[1]);
  // Called directly with another card, past all touch handling. The game staying at 2 shows that
  // Selection itself refuses a second pick.
  screen->Selection(screen->Cards[2]);
  EXPECT_EQ(which_main_view, 2);
  EXPECT_EQ(h.plays(kPickSound), 1);
  EXPECT_EQ(childrenOf<ParticleSystem>(screen).size(), 1u);
  h.advance(1);
  EXPECT_TRUE(running<LevelScreen_2>(h));
  EXPECT_EQ(which_main_view, 2);
}

TEST_F(LevelScreenTest, EnteringClearsTheCurrentGame) {
  // Stands for a game left over from an earlier visit.
  which_main_view = 3;
  enter();
  EXPECT_EQ(which_main_view, 0);
}

TEST_F(LevelScreenTest, EachCardShowsItsGamesStarsOverAllFourModes) {
  Settings& store = h.settings();
  store.setInt(keys::levelBestStars(1, 1, 1), 3);
  store.setInt(keys::levelBestStars(1, 1, 6), 2);
  store.setInt(keys::levelBestStars(1, 1, 7), 3);  // no seventh learning level
  store.setInt(keys::levelBestStars(1, 3, 14), 1);
  store.setInt(keys::runBestStars(1, 2), 7);
  store.setInt(keys::runBestStars(1, 4), 25);
  store.setInt(keys::runBestStars(3, 4), 140);  // the lightning best has no maximum
  LevelScreen* screen = enter();

  // Learning 3 + 2 = 5, time 7, play 1 and lightning 25 make 38. Counting the seventh learning
  // level would give 41.
  EXPECT_EQ(screen->Total_Labels[0]->string(), "38");
  EXPECT_EQ(screen->Total_Labels[1]->string(), "0");
  EXPECT_EQ(screen->Total_Labels[2]->string(), "140");
  EXPECT_EQ(TotalStars_Bunch1, 38);
  // The Child number follows the mode number: 1 learning, 2 time, 3 play, 4 lightning.
  EXPECT_EQ(LevelScreen_Bunch1_Child1_TotalStars, 5);
  EXPECT_EQ(LevelScreen_Bunch1_Child2_TotalStars, 7);
  EXPECT_EQ(LevelScreen_Bunch1_Child3_TotalStars, 1);
  EXPECT_EQ(LevelScreen_Bunch1_Child4_TotalStars, 25);
  EXPECT_EQ(TotalStars_Bunch2, 0);
  EXPECT_EQ(TotalStars_Bunch3, 140);
  EXPECT_EQ(screen->Name_Labels[0]->string(), "Shape Sums");
  EXPECT_EQ(screen->Name_Labels[1]->string(), "Zuza Viva");
  EXPECT_EQ(screen->Name_Labels[2]->string(), "Dorudu Redi");
  for (int game = 1; game <= 3; ++game) EXPECT_EQ(screen->Cards[game - 1]->tag(), game);
}

TEST_F(LevelScreenTest, HugeStoredBestStarsShowTheHighestValidTotal) {
  Settings& store = h.settings();
  // Adding even two such values would overflow an int, so each stored best has to be limited
  // before it is summed. A limit on the finished total would come too late.
  for (int level = 1; level <= keys::kLearningLevels; ++level) store.setInt(keys::levelBestStars(1, 1, level), INT_MAX);
  for (int level = 1; level <= keys::kPlayLevels; ++level) store.setInt(keys::levelBestStars(1, 3, level), INT_MAX);
  store.setInt(keys::runBestStars(1, 2), INT_MAX);
  store.setInt(keys::runBestStars(1, 4), INT_MAX);
  LevelScreen* screen = enter();
  EXPECT_EQ(screen->Total_Labels[0]->string(), "1068");  // 6 x 3 + 9 + 14 x 3 + 999
  EXPECT_EQ(TotalStars_Bunch1, 1068);
}

TEST_F(LevelScreenTest, MusicStartsOnlyWithSoundOn) {
  enter();
  EXPECT_EQ(callsOf(h, Kind::StopMusic), 1);
  EXPECT_EQ(h.audio().lastMusic(), "Glimbery Sums_Screen 2.mp3");
  EXPECT_FLOAT_EQ(h.audio().musicVolume(), 0.3f);

  h.audio().clearCalls();
  // Changed before the scene is created, as the screen decides about music when it starts.
  sound_flag = 0;
  h.run(LevelScreen::scene());
  // This scene replaces a running one, so a tick passes before its calls are counted; without it
  // the zeros could merely mean that the screen had not started yet.
  h.advanceTicks(1);
  EXPECT_EQ(callsOf(h, Kind::StopMusic), 0);
  EXPECT_EQ(callsOf(h, Kind::PlayMusic), 0);
  EXPECT_EQ(callsOf(h, Kind::SetMusicVolume), 0);
}

TEST_F(LevelScreenTest, BackButtonDropsInAndReturnsToTheTitle) {
  LevelScreen* screen = enter();
  // The slide moves the menu that holds the button, so the position is read from the parent.
  Node* backMenu = screen->Back_Button->parent();
  EXPECT_EQ(backMenu->position(), Vec2(60, -300));
  // The menu waits out the first second at its start position and reaches its place by the end of
  // the next.
  h.advance(1.0);
  EXPECT_EQ(backMenu->position(), Vec2(60, -300));
  h.advance(1.0);
  EXPECT_EQ(backMenu->position(), Vec2(60, 700));
  EXPECT_EQ(backMenu->zOrder(), LevelScreen::kButtonsZ);

  h.tap(screen->Back_Button);
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_TRUE(running<HelloWorld>(h));
}

TEST_F(LevelScreenTest, BackKeyStopsEffectsAndReturnsToTheTitle) {
  // The reference keeps the screen alive after the title has replaced it, so its back key state
  // can still be read below.
  Ref<LevelScreen> screen(enter());
  h.back();
  EXPECT_EQ(callsOf(h, Kind::StopAllEffects), 1);
  EXPECT_FALSE(screen->isBackKeyEnabled());
  EXPECT_TRUE(running<HelloWorld>(h));
}
