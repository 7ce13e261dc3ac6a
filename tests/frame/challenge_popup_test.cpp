// What the time-challenge popup and the lightning popup do alike: an intro page first, result pages after,
// Play through the help page once, Menu back out, and the pulsing result buttons.
#include <gtest/gtest.h>

#include <vector>

#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen_2.h"
#include "frame/settings_keys.h"
#include "help/help_screen.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_4.h"
#include "popup_fixture.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

using namespace eng;
using popup_test::is;
using popup_test::Scenario;
using popup_test::ScreenCheck;

namespace {

// A mode code whose Play the popup serves, what it opens (null: the code has no run of the popup's kind)
// and Pass_View_No after it, from 5.
struct PlayCase {
  int modeCode;
  ScreenCheck opens;
  int passViewNo;
};

// The mode the mode menu opened, and what Menu on a result page opens.
struct MenuCase {
  int mode;
  ScreenCheck opens;
};

// What differs between the two popups where they work alike.
template <class Popup>
struct PopupKind;

template <>
struct PopupKind<LevelCompleted_TimeChallenge> {
  static constexpr char kTitle[] = "Time Challenge";
  static int& firstTime() { return IsTimeChallengeFirstTime; }
  static LevelCompleted_TimeChallenge* resultOfRun(Scenario& s) { return s.timeChallengeResult(1, 0); }
  // Every build empties the Dorudu Redi time challenge's draws.
  static void beforeBuild(Scenario&) { Sub_TimeChallenge_View = {4, 9, 2}; }
  static void expectBuilt(Scenario&) { EXPECT_EQ(Sub_TimeChallenge_View, (TimeChallengeDraws{0, 0, 0})); }
  static std::vector<PlayCase> plays() {
    return {{2, &is<Shapes_Time_Challenge>, 5},
            {6, &is<Path_Stage_2>, 5},
            {10, &is<Subtract_TimeChallenge>, 5},
            {4, nullptr, 5}};
  }
  // A series' level grid, else the mode menu.
  static std::vector<MenuCase> menus() {
    return {{1, &is<FinalLevelsToOpenGame>},
            {3, &is<FinalLevelsToOpenGame>},
            {2, &is<LevelScreen_2>},
            {4, &is<LevelScreen_2>}};
  }
};

template <>
struct PopupKind<LevelCompleted_LightingChallenge> {
  static constexpr char kTitle[] = "Count Down \nChallenge";
  static int& firstTime() { return IsLightingChallengeFirstTime; }
  static LevelCompleted_LightingChallenge* resultOfRun(Scenario& s) { return s.lightningResult(); }
  // Every build gives the next run its three hearts.
  static void beforeBuild(Scenario& s) { s.h.settings().setInt(keys::kTimeChallengeHeart, 0); }
  static void expectBuilt(Scenario& s) { EXPECT_EQ(s.savedInt(keys::kTimeChallengeHeart), 3); }
  static std::vector<PlayCase> plays() {
    return {{4, &is<Shapes_Lightning_Challenge>, 6},  // its build steps on to the next stage
            {8, &is<Path_Stage_4>, 5},
            {12, &is<Subtract_Lightning>, 5},
            {6, nullptr, 5}};
  }
  static std::vector<MenuCase> menus() { return {{4, &is<LevelScreen_2>}}; }
};

template <class Popup>
struct ChallengePopup : ::testing::Test {
  using Kind = PopupKind<Popup>;

  // A result page over a puzzle screen, as a run's end adds it.
  Popup* resultOfRun(Scenario& s) { return Kind::resultOfRun(s); }
};

using Popups = ::testing::Types<LevelCompleted_TimeChallenge, LevelCompleted_LightingChallenge>;
TYPED_TEST_SUITE(ChallengePopup, Popups);

}  // namespace

TYPED_TEST(ChallengePopup, TheFirstBuildAfterTheModeMenuIsTheIntroPageAndEveryLaterOneAResultPage) {
  using Kind = typename TestFixture::Kind;
  Scenario s;
  Kind::beforeBuild(s);
  auto* intro = s.runScene<TypeParam>();
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(intro->Is_Result_Page);
  EXPECT_NE(intro->Play_Item, nullptr);
  EXPECT_EQ(intro->Menu_Item, nullptr);
  EXPECT_EQ(intro->Title_Label->string(), Kind::kTitle);
  EXPECT_EQ(Kind::firstTime(), 1);
  EXPECT_EQ(s.adsShown(), 0);
  Kind::expectBuilt(s);

  Kind::beforeBuild(s);
  Ref<TypeParam> result = TypeParam::create();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->Is_Result_Page);
  EXPECT_EQ(result->Play_Item, nullptr);
  EXPECT_NE(result->Menu_Item, nullptr);
  EXPECT_NE(result->Replay_Item, nullptr);
  EXPECT_EQ(s.adsShown(), 1);
  Kind::expectBuilt(s);
}

TYPED_TEST(ChallengePopup, PlayShowsTheHelpPageOnceThenOpensTheGamesRun) {
  for (const PlayCase& c : TestFixture::Kind::plays()) {
    SCOPED_TRACE(c.modeCode);
    Scenario s;
    Which_HelpScreen_Selected = c.modeCode;
    Pass_View_No = 5;
    auto* intro = s.runScene<TypeParam>();
    ASSERT_NE(intro, nullptr);
    s.h.tap(intro->Play_Item);
    EXPECT_TRUE(is<HelpScreen>(s.h.layer()));
    EXPECT_TRUE(s.savedBool(keys::helpScreenShown(c.modeCode)));
    EXPECT_EQ(s.h.plays(kButtonSound), 1);

    // The mode menu opens the popup again; the help page has been shown.
    TestFixture::Kind::firstTime() = 0;
    intro = s.runScene<TypeParam>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->Play_Item, nullptr);
    s.h.tap(intro->Play_Item);
    if (c.opens) {
      EXPECT_TRUE(c.opens(s.h.layer()));
    } else {
      EXPECT_EQ(s.h.layer(), intro);
    }
    EXPECT_EQ(Pass_View_No, c.passViewNo);  // Play starts where the help page left the board
    EXPECT_EQ(s.h.plays(kButtonSound), 2);
  }
}

TYPED_TEST(ChallengePopup, MenuAfterARunOpensTheLevelGridForASeriesElseTheModeMenu) {
  for (const MenuCase& c : TestFixture::Kind::menus()) {
    SCOPED_TRACE(c.mode);
    Scenario s;
    OpenSixOrFourTeenLevelScreen = c.mode;
    auto* popup = this->resultOfRun(s);
    ASSERT_NE(popup, nullptr);
    s.h.tap(popup->Menu_Item);
    EXPECT_TRUE(c.opens(s.h.layer()));
    EXPECT_EQ(s.h.plays(kButtonSound), 1);
  }
}

TYPED_TEST(ChallengePopup, ResultButtonsPulseEveryTwoSeconds) {
  Scenario s;
  auto* popup = this->resultOfRun(s);
  ASSERT_NE(popup, nullptr);
  popup_test::expectResultButtonsPulse(s, popup->Menu_Item, popup->Replay_Item);
}
