/*
 * Taps the play button of a help screen and follows where it leads: to the screen of the mode
 * chosen by Which_HelpScreen_Selected, or back to the layer below when HelpScreen_FromPauseScreen
 * is set. Both choices travel through globals, so the fixture resets the game state before and
 * after a test, and the globals are set before the help screen is created.
 */
#include <gtest/gtest.h>

#include <functional>

#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "harness.h"
#include "help/help_screen.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

namespace {

template <class T>
bool is(eng::Layer* layer) {
  return dynamic_cast<T*>(layer) != nullptr;
}

struct HelpPlayTest : ::testing::Test {
  test::Harness h;
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }
  // Gives null when the running layer is not a HelpScreen, so callers assert the result before
  // they touch its button.
  HelpScreen* open(int code) {
    Which_HelpScreen_Selected = code;
    h.run(HelpScreen::scene());
    h.advanceTicks(1);  // a scene already running is replaced at the end of a tick
    return dynamic_cast<HelpScreen*>(h.layer());
  }
};

}  // namespace

TEST_F(HelpPlayTest, PlayLeadsOnToTheModeOfTheCode) {
  struct Case {
    int code;
    std::function<bool(eng::Layer*)> opens;
  } cases[] = {{1, is<FinalLevelsToOpenGame>},      {7, is<FinalLevelsToOpenGame>}, {2, is<Shapes_Time_Challenge>},
               {4, is<Shapes_Lightning_Challenge>}, {6, is<Path_Stage_2>},          {8, is<Path_Stage_4>},
               {10, is<Subtract_TimeChallenge>},    {12, is<Subtract_Lightning>},   {13, is<HelpScreen>}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HelpScreen* help = open(c.code);
    ASSERT_TRUE(help);
    // Start values that differ from both results: code 4 must turn 5 into 0 and 3 into 1, while
    // the other codes must leave 5 and 3 alone.
    Pass_View_No = 5;
    Shape_Lightining_Which_Level = 3;
    h.tap(help->Play_Button);
    h.advanceTicks(1);
    EXPECT_TRUE(c.opens(h.layer()));
    EXPECT_EQ(Pass_View_No, c.code == 4 ? 0 : 5);
    EXPECT_EQ(Shape_Lightining_Which_Level, c.code == 4 ? 1 : 3);
  }
}

TEST_F(HelpPlayTest, OverThePausePopupPlayOnlyRemovesTheHelp) {
  eng::Ref<eng::Scene> scene = eng::Scene::create();
  eng::Ref<eng::Layer> level = eng::Layer::create();
  scene->addChild(level);
  h.run(scene);
  Which_HelpScreen_Selected = 3;
  HelpScreen_FromPauseScreen = 1;
  // The reference keeps the help alive after it leaves its parent, so parent() can still be read
  // below.
  eng::Ref<HelpScreen> help = HelpScreen::create();
  level->addChild(help);
  h.tap(help->Play_Button);
  h.advanceTicks(1);
  EXPECT_EQ(h.layer(), level.get());
  EXPECT_EQ(help->parent(), nullptr);
  EXPECT_EQ(HelpScreen_FromPauseScreen, 0);
}
