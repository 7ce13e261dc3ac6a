#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/level_screen_2.h"
#include "frame/pause_screen_fixture.h"
#include "harness.h"
#include "help/help_screen.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

namespace {

using pause_test::is;

struct HelpPlayTest : ::testing::Test {
  test::Harness h;
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }
  // The page as the mode menu opens it: game and mode set first.
  HelpScreen* open(int code) {
    Which_HelpScreen_Selected = code;
    which_main_view = code >= 1 && code <= 12 ? (code - 1) / 4 + 1 : 1;
    OpenSixOrFourTeenLevelScreen = code >= 1 && code <= 12 ? (code - 1) % 4 + 1 : 1;
    h.run(HelpScreen::scene());
    h.advanceTicks(1);  // a scene already running is replaced at the end of a tick
    return dynamic_cast<HelpScreen*>(h.layer());
  }
  int clicks() const { return h.plays(kButtonSound); }
};

}  // namespace

TEST_F(HelpPlayTest, PlayLeadsOnToTheModeOfTheCode) {
  using Opens = std::function<bool(const eng::Layer*)>;
  const Opens grid = is<FinalLevelsToOpenGame>;
  const Opens modeMenu = is<LevelScreen_2>;
  struct Case {
    int code;
    Opens opens;
  } cases[] = {{1, grid},
               {2, is<Shapes_Time_Challenge>},
               {3, grid},
               {4, is<Shapes_Lightning_Challenge>},
               {5, grid},
               {6, is<Path_Stage_2>},
               {7, grid},
               {8, is<Path_Stage_4>},
               {9, grid},
               {10, is<Subtract_TimeChallenge>},
               {11, grid},
               {12, is<Subtract_Lightning>},
               // No mode: the mode menu, never a dead end.
               {0, modeMenu},
               {13, modeMenu},
               {-4, modeMenu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HelpScreen* help = open(c.code);
    ASSERT_TRUE(help);
    // A run left part-way: only the Shape Sums challenges start theirs again from here.
    Shape_Time_Which_Level = 3;
    Pass_View_No = 5;
    Shape_Lightining_Which_Level = 3;
    h.audio().clearCalls();
    h.tap(help->Play_Button);
    h.advanceTicks(1);
    EXPECT_TRUE(c.opens(h.layer()));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(Shape_Time_Which_Level, c.code == 2 ? 1 : 3);
    EXPECT_EQ(Pass_View_No, c.code == 4 ? 1 : 5);  // 0 for the lightning run, stepped on to stage 1 by its board
    EXPECT_EQ(Shape_Lightining_Which_Level, c.code == 4 ? 1 : 3);
  }
}

TEST_F(HelpPlayTest, PlayWorksBeforeItStartsToPulse) {
  HelpScreen* help = open(3);
  ASSERT_TRUE(help);
  h.advance(3.9);
  EXPECT_FLOAT_EQ(help->Play_Button->scale(), 1.0f);
  h.advance(0.2);  // from 4 s it swells and settles every 0.2 s
  EXPECT_GT(help->Play_Button->scale(), 1.0f);
  h.tap(help->Play_Button);
  h.advanceTicks(1);
  EXPECT_TRUE(is<FinalLevelsToOpenGame>(h.layer()));
}

TEST_F(HelpPlayTest, TheBackKeyDoesNothingOnThePage) {
  HelpScreen* help = open(2);
  ASSERT_TRUE(help);
  h.back();
  h.advance(1);
  EXPECT_EQ(h.layer(), help);
}

namespace {

// The help page over the pause popup of a running level.
struct HelpOverPauseTest : pause_test::PauseScreenTest {
  HelpScreen* openHelp(int code) {
    Which_HelpScreen_Selected = code;
    open((code - 1) % 4 + 1);
    tap(pause->Help_Item);
    return panel_test::childOf<HelpScreen>(pause);
  }
};

}  // namespace

TEST_F(HelpOverPauseTest, PlayClosesOnlyThePageWhateverTheMode) {
  for (int code : {1, 2, 4, 7, 10, 12}) {
    SCOPED_TRACE(code);
    HelpScreen* help = openHelp(code);
    ASSERT_TRUE(help);
    EXPECT_TRUE(HelpScreen_FromPauseScreen);
    eng::Layer* level = h.layer();
    Shape_Time_Which_Level = 3;
    Pass_View_No = 5;
    Shape_Lightining_Which_Level = 3;
    h.audio().clearCalls();
    h.tap(help->Play_Button);
    h.advance(0.5);
    EXPECT_EQ(h.layer(), level);
    EXPECT_EQ(panel_test::childOf<HelpScreen>(pause), nullptr);
    EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), pause);
    EXPECT_FALSE(HelpScreen_FromPauseScreen);
    EXPECT_TRUE(Pause_Screen_Active);
    EXPECT_EQ(h.plays(kButtonSound), 1);
    EXPECT_EQ(Shape_Time_Which_Level, 3);
    EXPECT_EQ(Pass_View_No, 5);
    EXPECT_EQ(Shape_Lightining_Which_Level, 3);
    // The popup takes its own buttons again: Play goes back to the level.
    tap(pause->Play_Item);
    EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), nullptr);
  }
}

TEST_F(HelpOverPauseTest, ThePageOverThePopupTakesTheTapsOnItsPanel) {
  HelpScreen* help = openHelp(3);
  ASSERT_TRUE(help);
  // The pause popup's Menu lies under the help panel: the panel claims the tap and does nothing.
  tap(pause->Menu_Item);
  h.advance(1);
  EXPECT_EQ(panel_test::childOf<HelpScreen>(pause), help);
  EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), pause);
}

TEST_F(HelpPlayTest, TwoFingersOnPlayStartTheModeOnce) {
  HelpScreen* help = open(2);
  ASSERT_TRUE(help);
  const eng::Vec2 play = test::Harness::centerOf(help->Play_Button);
  h.host().touchDown(1, play);
  h.host().touchDown(2, play + eng::Vec2(5, 5));
  h.advanceTicks(1);
  h.host().touchUp(1, play);
  h.host().touchUp(2, play + eng::Vec2(5, 5));
  h.advanceTicks(2);
  EXPECT_TRUE(is<Shapes_Time_Challenge>(h.layer()));
  EXPECT_EQ(clicks(), 1);
}
