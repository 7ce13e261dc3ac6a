#include <algorithm>

#include "frame/button_sound.h"
#include "frame/complete_screen.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_3.h"
#include "path_sums/path_stage_4.h"
#include "pause_screen_fixture.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_play.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"
#include "shape_level_fixture.h"

using namespace eng;
using pause_test::is;
using pause_test::PauseScreenTest;
using shape_level_test::heartsShown;
using shape_level_test::stageShown;

namespace {

// The run as it stood when pause was pressed: 2:30 on the clock, 4 stars, level 3, 1 heart, a hint asked.
const panel_test::RunKeys kMidRun{2, 30, 4, 3, 1};

class PauseReplayTest : public PauseScreenTest {
 protected:
  // The level of mode code `code` under the popup (a time challenge's for a code of no mode), with the
  // globals of a run under way.
  void openMidRun(int code) {
    const bool known = code >= 1 && code <= keys::kModeCodes;
    open(known ? (code - 1) % 4 + 1 : LeftPanel::Panel_TimeChallenge, Clock::Running, kMidRun);
    h.settings().setBool(keys::kTimeChallengeHintOn, true);
    Which_HelpScreen_Selected = code;
    Pass_View_No = 5;
    Shape_Time_Which_Level = 3;
    Shape_Lightining_Which_Level = 0;
    Path_Stage_2_Completed = 2;
    Path_TimeChallenge_View.fill(7);
    Sub_TimeChallenge_View = {1, 2, 3};
    std::fill_n(Sub_Lightning_View.begin(), 10, 9);  // half full: a lightning build draws into it
  }
};

}  // namespace

TEST_F(PauseReplayTest, EachModeStartsAgainFromItsStartWithFullHearts) {
  struct After {
    int passView;
    int level;
    int minutes;
    int shapeTimeLevel;
    int shapeLightningLevel;
    int pathRounds;
    bool pathHistoryCleared;
    int subtractDraws;  // entries of Sub_TimeChallenge_View in use after the Replay's scene is built
  };
  struct Case {
    int code;
    bool (*opens)(const eng::Node*);
    bool fades;
    After after;
    int stage, hearts;  // what a Shape Sums series level plays and starts with; 0 for the other scenes
  } cases[] = {
      // The popup's step back, stepped on again by the learning stage's build: the same view.
      {1, &is<Shapes_Stage_1>, false, {5, 3, 0, 3, 0, 2, false, 3}, 5, 0},
      {2, &is<Shapes_Time_Challenge>, false, {5, 1, 0, 1, 0, 2, false, 3}, 0, 0},
      // The play series' build writes the stage it plays, Pass_View_No + 1, to the level key.
      {3, &is<Shapes_Play>, false, {5, 6, 0, 3, 0, 2, false, 3}, 6, 3},
      // One stage back, stepped on again by the lightning board's build, which writes its stage: the same one.
      {4, &is<Shapes_Lightning_Challenge>, false, {5, 5, 1, 3, 1, 2, false, 3}, 0, 0},
      {5, &is<Path_Stage_1>, true, {5, 3, 0, 3, 0, 2, false, 3}, 6, 0},
      // Round 0 again, stepped on by the time challenge's first board: round 1.
      {6, &is<Path_Stage_2>, true, {5, 1, 0, 3, 0, 1, false, 3}, 0, 0},
      {7, &is<Path_Stage_3>, true, {5, 3, 0, 3, 0, 2, false, 3}, 0, 0},
      {8, &is<Path_Stage_4>, true, {5, 1, 1, 3, 0, 2, true, 3}, 0, 0},
      {9, &is<Subtract_Learn>, false, {5, 3, 0, 3, 0, 2, false, 3}, 0, 0},
      {10, &is<Subtract_TimeChallenge>, false, {5, 1, 0, 3, 0, 2, false, 1}, 0, 0},
      {11, &is<Subtract_Play>, false, {5, 3, 0, 3, 0, 2, false, 3}, 0, 0},
      {12, &is<Subtract_Lightning>, false, {5, 1, 1, 3, 0, 2, false, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    game_state::reset();
    openMidRun(c.code);
    ASSERT_TRUE(h.settings().hasUnflushedChanges());

    tap(pause->Replay_Item);
    // The new scene is built inside the press, so the run below holds its build's writes too; the Zuza Viva
    // and Dorudu Redi screens read these keys but change none of them, the Shape Sums boards write their own.
    EXPECT_TRUE(c.opens(h.layer()));
    EXPECT_EQ(director().isFading(), c.fades);
    EXPECT_FALSE(Pause_Screen_Active);
    EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
    EXPECT_EQ(stored(keys::kTimeChallengeM), c.after.minutes);
    EXPECT_EQ(stored(keys::kTimeChallengeStar), 0);
    EXPECT_EQ(stored(keys::kTimeChallengeLevel), c.after.level);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
    EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    EXPECT_EQ(Pass_View_No, c.after.passView);
    EXPECT_EQ(Shape_Time_Which_Level, c.after.shapeTimeLevel);
    EXPECT_EQ(Shape_Lightining_Which_Level, c.after.shapeLightningLevel);
    EXPECT_EQ(Path_Stage_2_Completed, c.after.pathRounds);
    // A cleared Zuza Viva lightning history holds only the draw of the new board.
    EXPECT_EQ(
        std::count_if(Path_TimeChallenge_View.begin(), Path_TimeChallenge_View.end(), [](int v) { return v != 0; }),
        c.after.pathHistoryCleared ? 1 : 20);
    // A time challenge starts with an empty history, and its first screen draws one puzzle into it.
    EXPECT_EQ(std::count_if(Sub_TimeChallenge_View.begin(), Sub_TimeChallenge_View.end(), [](int v) { return v != 0; }),
              c.after.subtractDraws);
    EXPECT_EQ(Sub_Lightning_View[0], 9);  // the Dorudu Redi lightning history carries over
    EXPECT_EQ(h.plays(kButtonSound), 1);
    EXPECT_EQ(stageShown(h.layer()), c.stage);
    EXPECT_EQ(heartsShown(h.layer()), c.hearts);

    h.advance(1.1);  // any fade is over and the old scene with the popup is gone
    EXPECT_FALSE(director().isFading());
    EXPECT_TRUE(c.opens(h.layer()));
    EXPECT_FALSE(Pause_Screen_Active);
  }
}

// Nothing to go to: the run keys are cleared as every Replay clears them first, and the pause flag, but the
// level stays under the open popup with its clock stopped, its hearts and level kept.
TEST_F(PauseReplayTest, ModeCodeWithoutASceneClearsTheRunKeysAndThePauseFlagOnly) {
  for (int code : {0, 13}) {
    SCOPED_TRACE(code);
    game_state::reset();
    openMidRun(code);
    test::CapturedLog log;
    tap(pause->Replay_Item);
    EXPECT_FALSE(Pause_Screen_Active);
    EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
    EXPECT_EQ(stored(keys::kTimeChallengeM), 0);
    EXPECT_EQ(stored(keys::kTimeChallengeStar), 0);
    EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    EXPECT_EQ(stored(keys::kTimeChallengeLevel), kMidRun.level);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), kMidRun.hearts);
    EXPECT_EQ(Pass_View_No, 5);
    EXPECT_EQ(Shape_Time_Which_Level, 3);
    EXPECT_EQ(Path_TimeChallenge_View[0], 7);
    EXPECT_EQ(Sub_TimeChallenge_View[0], 1);
    EXPECT_EQ(h.plays(kButtonSound), 1);
    EXPECT_TRUE(log.has(LogLevel::Warning, "no scene to replay"));

    h.advance(2);
    EXPECT_EQ(h.layer(), owner.get());
    EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), pause);
    EXPECT_EQ(stored(keys::kTimeChallengeS), 0) << "the clock stays stopped";
    EXPECT_EQ(h.plays("timer.mp3"), 0);

    // The popup still works: Play goes back to the level, whose clock counts on from the cleared keys.
    tap(pause->Play_Item);
    EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), nullptr);
    h.advance(1.05);
    EXPECT_EQ(clock(), "0 :01");
  }
}

TEST_F(PauseReplayTest, OnePressLeavesTheLevelEvenWithSeveralFingers) {
  openMidRun(1);
  // Presses of the same tick, before the new scene takes over.
  pause->Action_Replay();
  // The learning stage the press built; every build of it keeps its result popup in cs_screen.
  ASSERT_NE(cs_screen, nullptr);
  const Node* replayed = cs_screen->parent();
  pause->Action_Replay();
  pause->Action_Menu();
  pause->Action_Play();
  h.advanceTicks(1);
  EXPECT_EQ(h.layer(), replayed);  // no later press built another scene
  EXPECT_TRUE(is<Shapes_Stage_1>(h.layer()));
  // One step back from view 5, stepped on again by the build: the same view.
  EXPECT_EQ(Pass_View_No, 5);
  EXPECT_EQ(stageShown(h.layer()), 5);
  EXPECT_EQ(h.plays(kButtonSound), 1);
}
