/*
 * Checks LevelEnd, which gives a level layer its side panel and result popup and later closes the
 * level as won or lost. build() adds both nodes to the layer and publishes them through the global
 * pointers named in its setup. end() asks the star rule, opens the next lock, keeps the better
 * star result, parks the panel and opens the popup; lose() parks the panel and opens the popup
 * without storing progress. Drawing orders, parking points and the time shown differ by game, so a
 * table of all three games drives the shared checks.
 */
#include "frame/level_end.h"

#include <gtest/gtest.h>

#include <vector>

#include "eng/director.h"
#include "frame/complete_screen.h"
#include "frame/draw_orders.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/level_screen_2.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "harness.h"

using eng::Layer;
using eng::Ref;

namespace {

// Any star rule: the fewer wrong checks, the more stars; the clock is what the rule saw.
int minutesSeen = -1;
int secondsSeen = -1;
// Notes its clock arguments so that a test can tell which time reached the rule. One wrong check
// gives 3 - 1 = 2 stars.
int starsByWrongChecks(int wrongChecks, int minutes, int seconds) {
  minutesSeen = minutes;
  secondsSeen = seconds;
  return 3 - wrongChecks;
}

// A board of a game that is not Shape Sums: a bare layer composing the level end.
class SubtractLevel : public Layer {
 public:
  static Ref<SubtractLevel> create() { return Ref<SubtractLevel>(new SubtractLevel()); }
  void onBackKey() override { levelEnd.backKey(); }
  LevelEnd levelEnd{{Game::DoruduRedi, Mode::Play, &Sub_Play_LeftPanel, &CS_Play, nullptr, &starsByWrongChecks}};
};

struct LevelEndTest : ::testing::Test {
  // The shared state and the run keys are reset before build() creates the panel and popup, and
  // both hang on the layer before its scene runs.
  void SetUp() override {
    game_state::reset();
    RunState(h.settings()).startNewRun();
    level = SubtractLevel::create();
    ASSERT_TRUE(level->levelEnd.build(*level));
    h.run(eng::Scene::holding(level));
    h.advanceTicks(1);
  }
  test::Harness h;
  Ref<SubtractLevel> level;
};

}  // namespace

TEST_F(LevelEndTest, BuildsTheSeriesPanelAndHiddenPopupAtTheGamesOrders) {
  LeftPanel* panel = level->levelEnd.panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Sub_Play_LeftPanel, panel);
  EXPECT_EQ(panel->PanelType, LeftPanel::Panel_Play);
  EXPECT_EQ(panel->zOrder(), 500);
  EXPECT_TRUE(panel->isVisible());
  ASSERT_NE(CS_Play, nullptr);
  EXPECT_EQ(level->levelEnd.popup(), CS_Play);
  EXPECT_EQ(CS_Play->zOrder(), drawOrders(Game::DoruduRedi).levelResult);
  EXPECT_FALSE(CS_Play->Opened);
  EXPECT_TRUE(level->isBackKeyEnabled());
}

// The level is won with one wrong check at 0:33 while the clock keys hold 2:07. The star rule must
// get the time passed to end(), and the two stars earned must not replace the stored best of 3.
TEST_F(LevelEndTest, ASolvedLevelOpensTheNextLockAndTheGamesPopupAndKeepsTheBest) {
  eng::Settings& store = h.settings();
  store.setInt(keys::kTimeChallengeM, 2);
  store.setInt(keys::kTimeChallengeS, 7);
  const std::string best = keys::levelBestStars(3, 3, 4);
  store.setInt(best, 3);
  level->levelEnd.end({4, 5, 1, 0, 33});
  EXPECT_EQ(minutesSeen, 0);
  EXPECT_EQ(secondsSeen, 33);
  EXPECT_EQ(level->levelEnd.stars(), 2);
  // Progress is kept per game: the lock after play level 4 opens for this game, and the same lock
  // of game 1 stays shut.
  EXPECT_TRUE(store.getBool(keys::levelLock(3, keys::lockNumber(3, 4) + 1)));
  EXPECT_FALSE(store.getBool(keys::levelLock(1, keys::lockNumber(3, 4) + 1))) << "another game's lock";
  EXPECT_EQ(store.getInt(best), 3) << "a best of 3 is never lowered";
  EXPECT_EQ(level->levelEnd.panel()->position(), eng::Vec2(1000000, 1000000)) << "Dorudu Redi's parking point";
  ASSERT_TRUE(CS_Play->Opened);
  EXPECT_EQ(Pass_Bunch_No, 11);
  EXPECT_EQ(Pass_View_No, 5);
  EXPECT_EQ(CS_Play->Stars, 2);

  // Both writes were flushed: a fresh store read from the file sees them.
  EXPECT_FALSE(store.hasUnflushedChanges());
  // A second store on the same path sees only what has reached the file, so it proves the flush
  // where the first could answer from memory.
  eng::Settings reread(store.path());
  EXPECT_TRUE(reread.getBool(keys::levelLock(3, keys::lockNumber(3, 4) + 1)));
  EXPECT_EQ(reread.getInt(best), 3);
}

TEST_F(LevelEndTest, APopupOnTheLevelClockShowsTheTimeTheStarRuleRead) {
  // A Zuza Viva learning level: its popup shows its own counter, not the clock keys.
  class PathLevel : public Layer {
   public:
    LevelEnd levelEnd{{Game::ZuzaViva, Mode::Learning, &Path_Stage_1_Left_Panel, &cs_path_stage, nullptr,
                       &starsByWrongChecks, LevelEnd::TimeShown::SolvedTime}};
  };
  Ref<PathLevel> path(new PathLevel());
  ASSERT_TRUE(path->levelEnd.build(*path));
  h.run(eng::Scene::holding(path));
  h.advanceTicks(1);
  // The clock keys get 4:44 on purpose. With SolvedTime the popup must show the 1:07 handed to
  // end(), so a mix-up of the two sources is plain to see.
  h.settings().setInt(keys::kTimeChallengeM, 4);
  h.settings().setInt(keys::kTimeChallengeS, 44);
  path->levelEnd.end({2, 2, 0, 1, 7});
  ASSERT_NE(cs_path_stage, nullptr);
  ASSERT_TRUE(cs_path_stage->Opened);
  EXPECT_EQ(Pass_Bunch_No, 5);
  EXPECT_EQ(cs_path_stage->Minutes_Label->string(), "1 :");
  EXPECT_EQ(cs_path_stage->Seconds_Label->string(), "07");
  EXPECT_EQ(path->levelEnd.panel()->zOrder(), 0);
  EXPECT_EQ(cs_path_stage->zOrder(), drawOrders(Game::ZuzaViva).levelResult);
}

namespace {

// A play level of each game: its variables, drawing orders, which of panel and popup lies above (at equal
// orders the later child) and where it parks the panel.
struct GameCase {
  Game game;
  LeftPanel** panel;
  CompleteScreen** popup;
  LevelEnd::TimeShown timeShown;
  // The popup's order comes from the game's drawOrders table, while the panel's is written out
  // here as a number of its own.
  int panelZ, popupZ;
  bool panelAbove;
  // Far outside any screen, so a parked panel is out of sight and out of reach of taps.
  eng::Vec2 parked;
};
const GameCase kGames[] = {
    {Game::ShapeSums,
     &left_panel_shape_play,
     &cs,
     LevelEnd::TimeShown::ClockKeys,
     1000000000,
     drawOrders(Game::ShapeSums).levelResult,
     false,
     {100000, 100000}},
    {Game::ZuzaViva,
     &Path_Stage_3_Left_Panel,
     &cs_path_stage3,
     LevelEnd::TimeShown::SolvedTime,
     0,
     drawOrders(Game::ZuzaViva).levelResult,
     false,
     {100000, 100000}},
    {Game::DoruduRedi,
     &Sub_Play_LeftPanel,
     &CS_Play,
     LevelEnd::TimeShown::ClockKeys,
     500,
     drawOrders(Game::DoruduRedi).levelResult,
     true,
     {1000000, 1000000}},
};

class PlayLevel : public Layer {
 public:
  // The level passes the addresses of the game's global pointers, and build() fills them in, which
  // is why the tests can compare *c.panel and *c.popup with the nodes.
  explicit PlayLevel(const GameCase& c)
      : levelEnd({c.game, Mode::Play, c.panel, c.popup, nullptr, &starsByWrongChecks, c.timeShown}) {}
  LevelEnd levelEnd;
};

// Position among the parent's children, or -1 when the node is not one of them.
long childIndex(const eng::Node* parent, const eng::Node* child) {
  const auto& children = parent->children();
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i].get() == child) return static_cast<long>(i);
  return -1;
}

}  // namespace

TEST_F(LevelEndTest, EachGameAddsItsPanelAndPopupAtItsOrdersAndInItsOrder) {
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(number(c.game));
    Ref<PlayLevel> play(new PlayLevel(c));
    // The children are in drawing order as soon as build() returns, so this test needs no running
    // scene.
    ASSERT_TRUE(play->levelEnd.build(*play));
    LeftPanel* panel = play->levelEnd.panel();
    CompleteScreen* popup = play->levelEnd.popup();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(*c.panel, panel);
    EXPECT_EQ(*c.popup, popup);
    EXPECT_EQ(panel->zOrder(), c.panelZ);
    EXPECT_EQ(popup->zOrder(), c.popupZ);
    // Children are kept in drawing order: the later one lies above.
    EXPECT_EQ(childIndex(play.get(), panel) > childIndex(play.get(), popup), c.panelAbove);
  }
}

TEST_F(LevelEndTest, AWonLevelParksThePanelAtItsGamesPoint) {
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(number(c.game));
    Ref<PlayLevel> play(new PlayLevel(c));
    ASSERT_TRUE(play->levelEnd.build(*play));
    h.run(eng::Scene::holding(play));
    h.advanceTicks(1);
    // A win on level 2 with no wrong checks, solved in ten seconds.
    play->levelEnd.end({2, 2, 0, 0, 10});
    EXPECT_EQ(play->levelEnd.panel()->position(), c.parked);
    EXPECT_TRUE(play->levelEnd.popup()->Opened);
  }
}

TEST_F(LevelEndTest, ALostLevelClosesThePanelBeforeTheLostPageOpensAndStoresNothing) {
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(number(c.game));
    game_state::reset();
    RunState run(h.settings());
    run.startNewRun();
    // The clock starts at 1:50 and counts up for the two seconds it runs, so the clock keys stand
    // at 1:52 when the level is lost.
    run.setClock(1, 50);
    Ref<PlayLevel> play(new PlayLevel(c));
    ASSERT_TRUE(play->levelEnd.build(*play));
    h.run(eng::Scene::holding(play));
    h.advance(1.5);  // the panel's buttons have popped in
    LeftPanel* panel = play->levelEnd.panel();
    // Taken while the panel is still in place, since lose() moves it and the button with it.
    const eng::Vec2 pauseAt = test::Harness::centerOf(panel->Pause_Button);
    panel->Start_Clock();
    h.advance(2);
    run.setHearts(0);  // the check took the last heart

    // The level's own time is 0:09, well apart from the 1:52 in the clock keys, so the labels tell
    // which source each game shows.
    play->levelEnd.lose({4, 0, 9});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->position(), c.parked);
    CompleteScreen* popup = play->levelEnd.popup();
    ASSERT_TRUE(popup->Opened);
    EXPECT_EQ(popup->Stars, 0);
    EXPECT_EQ(Pass_View_No, 4);
    const bool ownTime = c.timeShown == LevelEnd::TimeShown::SolvedTime;
    EXPECT_EQ(popup->Minutes_Label->string(), ownTime ? "0 :" : "1 :");
    EXPECT_EQ(popup->Seconds_Label->string(), ownTime ? "09" : "52");

    // The clock stands still, and a tap where the pause button stood opens no popup.
    h.advance(3);
    // 112 seconds, as at the loss: three more seconds have passed without a count.
    EXPECT_EQ(run.totalSeconds(), 60 + 52);
    h.tap(pauseAt);
    h.advanceTicks(1);
    EXPECT_FALSE(Pause_Screen_Active);
    EXPECT_EQ(play->levelEnd.stars(), 0);
    // A loss opens no next lock and writes no best stars for the level just played.
    EXPECT_FALSE(h.settings().getBool(keys::levelLock(number(c.game), keys::lockNumber(3, 4) + 1)));
    EXPECT_EQ(h.settings().getInt(keys::levelBestStars(number(c.game), 3, 4)), 0);
  }
}

// SubtractLevel hands the key to its LevelEnd, and one tick later the mode menu is the running
// layer.
TEST_F(LevelEndTest, TheBackKeyOpensTheModeMenuOnce) {
  h.back();
  h.advanceTicks(1);
  EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
}

// The earned value is limited too: 7 earned over a stored 0 gives 3.
TEST(BestStars, KeepTheHigherResult) {
  struct Case {
    int stored;
    int earned;
    int best;
  };
  const std::vector<Case> cases = {
      {3, 1, 3},  {1, 2, 2}, {0, 0, 0}, {2, 2, 2}, {9, 1, 3},  // a stored value out of range is limited to 3
      {-4, 1, 1},                                              // and a negative one to 0
      {0, 7, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(bestStars(c.stored, c.earned), c.best) << c.stored << " " << c.earned;
}
