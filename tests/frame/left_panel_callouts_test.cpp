// The challenge screens the panel and the frame open: the back key, and the end of a lightning run.
#include "frame/level_screen_2.h"
#include "left_panel_fixture.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_lightning.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

using namespace eng;
using panel_test::childOf;
using panel_test::LeftPanelTest;

namespace {

// As every mode's screen, a challenge leaves for the mode menu on the back key.
template <class Screen>
void expectBackLeavesForTheModeMenu(test::Harness& h, const char* name) {
  SCOPED_TRACE(name);
  which_main_view = 2;
  h.run(Screen::scene());
  h.advanceTicks(1);
  ASSERT_TRUE(dynamic_cast<Screen*>(h.layer()));
  h.back();
  h.advanceTicks(1);
  EXPECT_TRUE(dynamic_cast<LevelScreen_2*>(h.layer()));
}

}  // namespace

TEST_F(LeftPanelTest, EveryChallengeLeavesForTheModeMenuOnBack) {
  expectBackLeavesForTheModeMenu<Path_Stage_4>(h, "Path_Stage_4");
  expectBackLeavesForTheModeMenu<Shapes_Time_Challenge>(h, "Shapes_Time_Challenge");
  expectBackLeavesForTheModeMenu<Shapes_Lightning_Challenge>(h, "Shapes_Lightning_Challenge");
}

namespace {

// A lightning screen with a panel whose count-down has a second left.
template <class Screen>
void expectRunEndSwitchesTouchOff(test::Harness& h, const char* name) {
  SCOPED_TRACE(name);
  h.settings().setInt(keys::kTimeChallengeM, 0);
  h.settings().setInt(keys::kTimeChallengeS, 1);
  Ref<Scene> scene = Scene::create();
  Ref<Screen> screen = Screen::create();
  screen->setTouchEnabled(true);
  scene->addChild(screen);
  Ref<LeftPanel> panel = LeftPanel::create();
  screen->addChild(panel);
  panel->Which_Panel(LeftPanel::Panel_Lightning);
  panel->Set_Run_Owner(screen.get());
  h.run(scene);
  h.advanceTicks(1);
  panel->Start_Clock();
  h.advanceTicks(60);
  EXPECT_TRUE(screen->isTouchEnabled());
  h.advanceTicks(1);
  EXPECT_FALSE(screen->isTouchEnabled());
}

}  // namespace

TEST_F(LeftPanelTest, LightningScreensEndTheirRunThroughThePanel) {
  expectRunEndSwitchesTouchOff<Path_Stage_4>(h, "Path_Stage_4");
  expectRunEndSwitchesTouchOff<Subtract_Lightning>(h, "Subtract_Lightning");
}

TEST_F(LeftPanelTest, APanelOnAScreenThatCannotEndARunJustStops) {
  build(LeftPanel::Panel_Lightning, {0, 1});
  panel->Set_Run_Owner(nullptr);  // its screen is no run owner
  panel->Start_Clock();
  h.advance(3);
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_TRUE(panel->Run_Ended);
  EXPECT_TRUE(owner->endTicks.empty());
}
