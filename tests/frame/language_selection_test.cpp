#include "frame/language_selection.h"

#include <gtest/gtest.h>

#include "eng/director.h"
#include "eng/settings.h"
#include "frame/button_sound.h"
#include "frame/game_app.h"
#include "frame/hello_world.h"
#include "frame/level_screen.h"
#include "frame/settings_keys.h"
#include "front_screens_fixture.h"

using namespace eng;
using front_test::childrenOf;
using front_test::running;

namespace {

struct LanguageTest : front_test::FrontTest {
  // The title with its language popup open, as its off-screen button would open it.
  LanguageSelection* openOnTitle() {
    bool replacing = h.scene() != nullptr;
    h.run(HelloWorld::scene());
    if (replacing) h.advanceTicks(1);  // a replacement enters at the end of the tick
    title = running<HelloWorld>(h);
    title->Call_MultiLanguage();
    auto popups = childrenOf<LanguageSelection>(title);
    return popups.empty() ? nullptr : popups.back();
  }

  test::Harness h;
  HelloWorld* title = nullptr;
};

}  // namespace

TEST_F(LanguageTest, OpensOnceOverTheTitle) {
  LanguageSelection* popup = openOnTitle();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->zOrder(), LanguageSelection::kPopupZ);
  EXPECT_TRUE(multi_lang_open);
  title->Call_MultiLanguage();
  EXPECT_EQ(childrenOf<LanguageSelection>(title).size(), 1u);
  EXPECT_EQ(h.plays(kButtonSound), 1);
}

TEST_F(LanguageTest, BackdropTakesTheTouchesMeantForTheTitle) {
  openOnTitle();
  h.tap(title->Play_Button);
  h.tap(title->Sound_Button);
  h.advance(1.5);
  EXPECT_EQ(h.plays("play button.mp3"), 0);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_EQ(running<HelloWorld>(h), title);
  EXPECT_TRUE(multi_lang_open);  // the backdrop's own tag does nothing
}

TEST_F(LanguageTest, CloseMovesThePopupAwayAndAllowsANewOne) {
  LanguageSelection* popup = openOnTitle();
  Vec2 languageThree = test::Harness::centerOf(popup->Language_Buttons[3]);
  h.tap(popup->Close_Button);
  EXPECT_FALSE(multi_lang_open);
  EXPECT_EQ(h.plays(kButtonSound), 2);
  EXPECT_EQ(popup->parent(), title);  // moved, not removed
  h.tap(languageThree);
  EXPECT_FALSE(h.settings().getBool(keys::kIsLocalAppLanguage));  // nothing of it is in reach
  h.tap(title->Sound_Button);
  EXPECT_EQ(sound_flag, 0);  // the title takes touches again

  title->Call_MultiLanguage();
  EXPECT_EQ(childrenOf<LanguageSelection>(title).size(), 2u);
  EXPECT_TRUE(multi_lang_open);
}

TEST_F(LanguageTest, APickStoresTheLanguageFlushedAndShowsAFreshTitle) {
  for (int language : {0, 3, 10}) {
    SCOPED_TRACE(language);
    game_state::reset();
    LanguageSelection* popup = openOnTitle();
    h.tap(popup->Language_Buttons[language]);
    EXPECT_EQ(LanguageID, language);
    EXPECT_FALSE(multi_lang_open);
    EXPECT_TRUE(h.settings().getBool(keys::kIsLocalAppLanguage));
    EXPECT_EQ(h.settings().getInt(keys::kMyLanguageCode), language);
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    Settings onDisk(h.settings().path());
    EXPECT_EQ(onDisk.getInt(keys::kMyLanguageCode), language);
    HelloWorld* fresh = running<HelloWorld>(h);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, title);
    EXPECT_TRUE(childrenOf<LanguageSelection>(fresh).empty());
  }
}

// The popup leaving with its screen (here the game selection's back key) does not leave the flag set,
// which would freeze the next game selection's pager.
TEST_F(LanguageTest, APopupThatLeavesWithItsScreenIsClosed) {
  h.run(LevelScreen::scene());
  running<LevelScreen>(h)->Call_MultiLanguage();
  ASSERT_TRUE(multi_lang_open);
  h.back();
  ASSERT_TRUE(running<HelloWorld>(h));
  EXPECT_FALSE(multi_lang_open);
}

// Two launches of the game on one writable folder: the second reads the pick from the file.
TEST(LanguageRelaunch, APickIsRestoredAtTheNextLaunch) {
  test::TempDir data;
  game_state::reset();
  {
    test::Harness h;
    director().files().setWritableDirectory(data.path());
    GameApp app;
    ASSERT_TRUE(app.run());
    auto* title = running<HelloWorld>(h);
    ASSERT_TRUE(title);
    title->Call_MultiLanguage();
    h.tap(childrenOf<LanguageSelection>(title).front()->Language_Buttons[3]);
    ASSERT_EQ(LanguageID, 3);
  }
  game_state::reset();
  ASSERT_EQ(LanguageID, 10);
  {
    test::Harness h;
    director().files().setWritableDirectory(data.path());
    GameApp app;
    ASSERT_TRUE(app.run());
    EXPECT_EQ(LanguageID, 3);
    EXPECT_TRUE(running<HelloWorld>(h));
  }
  game_state::reset();
}
