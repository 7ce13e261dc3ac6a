// The Shape Sums lightning challenge: a run of boards in stage order against the one-minute count-down,
// played by drags, to its popup.
#include <gtest/gtest.h>

#include <string>

#include "challenge_fixture.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/pause_screen.h"
#include "frame/run_state.h"
#include "frame/text_format.h"
#include "help/help_screen.h"
#include "scene_queries.h"
#include "shape_challenges/shapes_lightning_challenge.h"

using namespace shape_test;

namespace {

constexpr int kLightning = 4;

struct Lightning : ChallengeFixture {
  void SetUp() override {
    ChallengeFixture::SetUp();
    enter(kLightning);
    // As the help page's Play leaves them.
    Pass_View_No = 0;
    Shape_Lightining_Which_Level = 1;
  }

  Shapes_Lightning_Challenge* board() const { return running<Shapes_Lightning_Challenge>(); }
  int best() const { return runBestStars(kLightning); }
  void storeBest(int stars) { h.settings().setInt(keys::runBestStars(kShapeSums, kLightning), stars); }

  // The board's counters as it starts: its stage, three hearts, the run's stars.
  void expectBoardStart(int stage, int runStars) {
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(board()->stage().number, stage);
    EXPECT_EQ(shape_which_stage, stage);
    EXPECT_EQ(Pass_View_No, stage);
    EXPECT_EQ(left_panel_lives->PanelType, LeftPanel::Panel_Lightning);
    EXPECT_EQ(left_panel_lives->Level_Label->string(), textf("%d", stage));
    EXPECT_EQ(left_panel_lives->Lives_Label->string(), "x 3");
    EXPECT_EQ(left_panel_lives->First_Label->string(), textf("x %d", runStars));
    EXPECT_EQ(runKeys().hearts(), 3);
    EXPECT_EQ(runKeys().level(), stage);
  }

  // The next board is asked for as many seconds after the check (tapped just now) as given, and runs once
  // its fade is over.
  void expectNextBoardAfter(double seconds) {
    Shapes_Lightning_Challenge* solved = board();
    expectNextScreenAfter(seconds);
    h.advance(1.0 + 1.0 / 60);
    ASSERT_NE(board(), nullptr);
    EXPECT_NE(board(), solved);
  }

  int popupsOn(const eng::Node* layer) const {
    return static_cast<int>(test::childrenOf<LevelCompleted_LightingChallenge>(layer).size());
  }
};

}  // namespace

TEST_F(Lightning, ARunThatRunsOutOfTimeEndsOnceWithItsPopupAndTheBestStars) {
  storeBest(1);
  h.run(Shapes_Lightning_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(expectBoardStart(1, 0));
  // Stage 1 stands on stage 7's leaf.
  expectAt(board()->dropSlot(1), {239, 556}, "slot 1");
  expectAt(board()->sumBadge(3), {411, 395}, "group 3's sum badge");
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  EXPECT_EQ(runKeys().totalSeconds(), 60);
  ASSERT_NO_FATAL_FAILURE(solveAfter(1));
  EXPECT_EQ(board()->boardStars(), 2);
  EXPECT_EQ(Total_Stars_Shape_Level_4, 2);
  EXPECT_EQ(best(), 2);
  const int left = runKeys().totalSeconds();
  ASSERT_NO_FATAL_FAILURE(expectNextBoardAfter(2));

  ASSERT_NO_FATAL_FAILURE(expectBoardStart(2, 2));
  EXPECT_EQ(runKeys().totalSeconds(), left);  // the clock stands still between boards
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  Shapes_Lightning_Challenge* last = board();
  while (runKeys().totalSeconds() > 0) h.advanceTicks(1);
  EXPECT_EQ(last->resultPopup(), nullptr);
  h.advanceTicks(1);
  LevelCompleted_LightingChallenge* popup = last->resultPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->zOrder(), 1410065408);
  EXPECT_TRUE(popup->Is_Result_Page);
  EXPECT_EQ(popup->Time_Left_Label->string(), "0:0");
  EXPECT_EQ(popup->Hearts_Label->string(), "3/3");
  EXPECT_EQ(popup->Levels_Label->string(), "2");
  EXPECT_EQ(popup->Stars_Label->string(), "2");
  EXPECT_EQ(best(), 2);
  EXPECT_FALSE(last->isTouchEnabled());
  EXPECT_FALSE(last->tickMenu()->isEnabled());
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  // Delivered once: later time and a second end change nothing.
  h.advance(5);
  last->TouchOff();
  h.advanceTicks(1);
  EXPECT_EQ(popupsOn(last), 1);
  EXPECT_EQ(last->resultPopup(), popup);
  EXPECT_EQ(board(), last);
}

TEST_F(Lightning, TheThirdWrongTickTakesTheLastHeartAndEndsTheRunThreeSecondsLater) {
  storeBest(5);
  h.run(Shapes_Lightning_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  ASSERT_NO_FATAL_FAILURE(arrange(wrongBoard()));
  check();
  h.advance(0.3);
  // The bubble opens at the check itself; the panel's hint button stays off.
  EXPECT_TRUE(isOpen(driven()->shortHintBubble()) || isOpen(driven()->equationHintBubble()));
  EXPECT_EQ(left_panel_lives->Hint_Active, 0);
  EXPECT_EQ(board()->hearts(), 2);
  EXPECT_EQ(left_panel_lives->Lives_Label->string(), "x 2");
  ASSERT_NO_FATAL_FAILURE(checkAgain());
  ASSERT_NO_FATAL_FAILURE(checkAgain());
  EXPECT_EQ(board()->hearts(), 0);
  EXPECT_EQ(runKeys().hearts(), 0);
  // Nothing more is taken at once: touch, the tick and the clock are off.
  EXPECT_TRUE(driven()->isClosed());
  EXPECT_FALSE(driven()->isTouchEnabled());
  EXPECT_FALSE(driven()->tickMenu()->isEnabled());
  const int left = runKeys().totalSeconds();
  const eng::Vec2 before = driven()->numberTile(1)->position();
  h.drag(driven()->numberTile(1), {500, 100}, 0.3);
  EXPECT_FLOAT_EQ(driven()->numberTile(1)->position().x, before.x);

  Shapes_Lightning_Challenge* lost = board();
  h.advance(3.0 - 0.35);
  EXPECT_EQ(lost->resultPopup(), nullptr);
  h.advance(0.05);
  ASSERT_NE(lost->resultPopup(), nullptr);
  EXPECT_EQ(runKeys().totalSeconds(), left);
  EXPECT_EQ(lost->resultPopup()->Hearts_Label->string(), "0/3");
  EXPECT_EQ(lost->resultPopup()->Levels_Label->string(), "1");
  EXPECT_EQ(lost->resultPopup()->Stars_Label->string(), "0");
  EXPECT_EQ(lost->resultPopup()->Time_Left_Label->string(), textf("%d:%d", left / 60, left % 60));
  EXPECT_EQ(best(), 5);  // never lowered
  h.advance(5);
  EXPECT_EQ(popupsOn(lost), 1);
}

TEST_F(Lightning, StarsFollowTheWrongTicksAndTheNextBoardTheirCount) {
  for (int wrong = 0; wrong <= 2; ++wrong) {
    SCOPED_TRACE("wrong ticks " + std::to_string(wrong));
    Pass_View_No = 0;
    Shape_Lightining_Which_Level = 1;
    RunState(h.settings()).startLightningRun();
    eng::director().replaceScene(Shapes_Lightning_Challenge::scene());
    h.advanceTicks(1);
    ASSERT_NO_FATAL_FAILURE(solveAfter(wrong));
    EXPECT_EQ(board()->boardStars(), 3 - wrong);
    ASSERT_NO_FATAL_FAILURE(expectNextBoardAfter(3 - wrong));
    ASSERT_NO_FATAL_FAILURE(expectBoardStart(2, 3 - wrong));
  }
}

TEST_F(Lightning, AfterStageFourteenTheRunGoesOnAtStageOneWithANewMinute) {
  Pass_View_No = 14;
  Shape_Lightining_Which_Level = 2;  // a run under way
  Total_Stars_Shape_Level_4 = 20;
  RunState(h.settings()).setClock(0, 25);
  RunState(h.settings()).setStars(20);
  h.run(Shapes_Lightning_Challenge::scene());
  ASSERT_NO_FATAL_FAILURE(expectBoardStart(1, 20));
  EXPECT_EQ(runKeys().totalSeconds(), 60);
  EXPECT_EQ(Total_Stars_Shape_Level_4, 0);
  EXPECT_EQ(runKeys().stars(), 20);  // the panel's count goes on
}

// Every opener starts its run at 1:00 with no stars counted and three hearts; Replay and the help page from
// stage 1, the pause popup's Replay on the stage it was pressed on.
TEST_F(Lightning, TheOpenersOfARun) {
  enum class Opener { HelpPlay, PopupReplay, PauseReplay };
  struct Case {
    Opener opener;
    int stage;  // the board the run starts on
  } cases[] = {{Opener::HelpPlay, 1}, {Opener::PopupReplay, 1}, {Opener::PauseReplay, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // A run under way on stage 3, with stars counted and time gone.
    Pass_View_No = 2;
    Shape_Lightining_Which_Level = 2;
    Total_Stars_Shape_Level_4 = 4;
    RunState(h.settings()).setClock(0, 30);
    RunState(h.settings()).setStars(4);
    eng::director().replaceScene(Shapes_Lightning_Challenge::scene());
    h.advanceTicks(1);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    switch (c.opener) {
      case Opener::HelpPlay: {
        RunState(h.settings()).setStars(0);  // the mode menu's build, on the way to the help page
        eng::director().replaceScene(HelpScreen::scene());
        h.advanceTicks(1);
        auto* help = dynamic_cast<HelpScreen*>(h.layer());
        ASSERT_NE(help, nullptr);
        h.tap(help->Play_Button);
        break;
      }
      case Opener::PopupReplay: {
        board()->TouchOff();
        h.advance(1.5);
        ASSERT_NE(board()->resultPopup(), nullptr);
        h.tap(board()->resultPopup()->Replay_Item);
        break;
      }
      case Opener::PauseReplay: {
        h.tap(left_panel_lives->Pause_Button);
        h.advance(1.0);
        auto* pause = childOf<PauseScreen>(left_panel_lives);
        ASSERT_NE(pause, nullptr);
        h.tap(pause->Replay_Item);
        break;
      }
    }
    h.advanceTicks(1);
    ASSERT_NO_FATAL_FAILURE(expectBoardStart(c.stage, 0));
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    EXPECT_EQ(runKeys().totalSeconds(), 60);
    EXPECT_EQ(runKeys().stars(), 0);
    EXPECT_EQ(Shape_Lightining_Which_Level, 2);
    EXPECT_EQ(Total_Stars_Shape_Level_4, 0);
  }
}

TEST_F(Lightning, ALeftoverHintRequestIsClearedAndShowsNothing) {
  RunState(h.settings()).setHintRequested(true);
  h.run(Shapes_Lightning_Challenge::scene());
  h.advanceTicks(1);
  EXPECT_FALSE(runKeys().hintRequested());
  EXPECT_FALSE(isOpen(driven()->shortHintBubble()));
  EXPECT_FALSE(isOpen(driven()->equationHintBubble()));
  EXPECT_EQ(h.plays("tap.mp3"), 0);
}
