// Two fingers lift off Menu and Replay of a result popup in the same tick: the first button acts and the
// popup takes no second press, for the set-completed popup and both challenge result pages.
#include <gtest/gtest.h>

#include <functional>

#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen_2.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "popup_fixture.h"
#include "shape_board/shapes_play.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

using namespace eng;
using popup_test::is;
using popup_test::Scenario;
using popup_test::ScreenCheck;

namespace {

struct Popup {
  const char* what;
  std::function<PopupFrame*(Scenario&)> open;
  ScreenCheck menuOpens, replayOpens;
  // The run keys as each button leaves them: the level counter and the clock minutes.
  int levelAfterMenu, levelAfterReplay;
  int minutesAfterMenu, minutesAfterReplay;
};

// Shape Sums, with a run under way (level 14 at 2 minutes) when the popup shows.
const Popup kPopups[] = {
    {"set-completed popup of the play series",
     [](Scenario& s) -> PopupFrame* {
       OpenSixOrFourTeenLevelScreen = 3;
       Which_HelpScreen_Selected = 3;
       return s.overScreen(LevelCompleted_GlimberyQuest::create(), 200000000);
     },
     &is<FinalLevelsToOpenGame>, &is<Shapes_Play>, 14, 1, 2, 2},
    {"time challenge result page",
     [](Scenario& s) -> PopupFrame* {
       OpenSixOrFourTeenLevelScreen = Which_HelpScreen_Selected = 2;
       return s.timeChallengeResult(2, 10);
     },
     &is<LevelScreen_2>, &is<Shapes_Time_Challenge>, 1, 1, 0, 0},
    {"lightning result page",
     [](Scenario& s) -> PopupFrame* {
       OpenSixOrFourTeenLevelScreen = Which_HelpScreen_Selected = 4;
       return s.lightningResult();
     },
     &is<LevelScreen_2>, &is<Shapes_Lightning_Challenge>, 1, 1, 0, 1},
};

}  // namespace

TEST(PopupTwoFingers, TheFirstButtonToLiftActsAndTheOtherDoesNothing) {
  for (const Popup& p : kPopups) {
    for (bool menuFirst : {true, false}) {
      SCOPED_TRACE(testing::Message() << p.what << (menuFirst ? ", Menu first" : ", Replay first"));
      Scenario s;
      RunState run(s.h.settings());
      run.setLevel(14);
      run.setClock(2, 0);
      PopupFrame* popup = p.open(s);
      ASSERT_NE(popup, nullptr);
      s.h.advanceTicks(1);
      const Vec2 first = test::Harness::centerOf(menuFirst ? popup->Menu_Item : popup->Replay_Item);
      const Vec2 second = test::Harness::centerOf(menuFirst ? popup->Replay_Item : popup->Menu_Item);
      s.h.host().touchDown(1, first);
      s.h.host().touchDown(2, second);
      s.h.advanceTicks(1);
      s.h.host().touchUp(1, first);
      s.h.host().touchUp(2, second);
      s.h.advanceTicks(1);
      s.h.advance(1.5);

      EXPECT_TRUE((menuFirst ? p.menuOpens : p.replayOpens)(s.h.layer()));
      EXPECT_EQ(s.h.plays(kButtonSound), 1);
      EXPECT_EQ(s.savedInt(keys::kTimeChallengeLevel), menuFirst ? p.levelAfterMenu : p.levelAfterReplay);
      EXPECT_EQ(s.savedInt(keys::kTimeChallengeM), menuFirst ? p.minutesAfterMenu : p.minutesAfterReplay);
    }
  }
}
