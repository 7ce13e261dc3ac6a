/*
 * Opens learning views in the series and checks which view appears, how its level clock reaches
 * the stored clock keys, and what wrong and right checks lead to. The view number travels in the
 * global Pass_View_No, while clock, hearts, locks and stars are read back from what the game has
 * stored. Touch comes on 5 seconds after a view opens, and the level clock starts counting there.
 */
#include <gtest/gtest.h>

#include <string>

#include "series_fixture.h"

using namespace shape_test;

namespace {

struct LearningStage : SeriesFixture {
  // Looked up afresh on each call, since opening another view replaces the running one.
  Shapes_Stage_1* learning() const { return running<Shapes_Stage_1>(); }
};

}  // namespace

TEST_F(LearningStage, ShowsTheViewAfterPassViewNoAndStartsAgainAfterTheSixth) {
  // Values 0 to 5 lead to the next view, so 2 shows view 3; values outside that range show view 1.
  // The clock keys are cleared only when view 1 is shown.
  struct Case {
    int passViewNo;
    int view;
    bool clockKeysReset;
  } cases[] = {{0, 1, true}, {2, 3, false}, {5, 6, false}, {6, 1, true}, {9, 1, true}, {-3, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passViewNo);
    // Starting from 1:05 lets a reset to 0 be told apart from keys that were left alone.
    h.settings().setInt(keys::kTimeChallengeM, 1);
    h.settings().setInt(keys::kTimeChallengeS, 5);
    open<Shapes_Stage_1>(c.passViewNo);
    h.advanceTicks(1);
    ASSERT_NE(learning(), nullptr);
    EXPECT_EQ(learning()->stage().number, c.view);
    EXPECT_EQ(Pass_View_No, c.view);
    EXPECT_EQ(shape_which_stage, c.view);
    EXPECT_EQ(stored(keys::kTimeChallengeM), c.clockKeysReset ? 0 : 1);
    EXPECT_EQ(stored(keys::kTimeChallengeS), c.clockKeysReset ? 0 : 5);
    EXPECT_EQ(learning()->resultPopup(), cs_screen);
    EXPECT_EQ(left_panel_shape_learn->PanelType, LeftPanel::Panel_Learn);
    EXPECT_EQ(left_panel_shape_learn->parent(), learning());
  }
}

TEST_F(LearningStage, TheLevelClockWritesTheClockKeysEverySecondFromTouchOn) {
  // View 3 entered after view 2 was finished at 1:05.
  h.settings().setInt(keys::kTimeChallengeM, 1);
  h.settings().setInt(keys::kTimeChallengeS, 5);
  open<Shapes_Stage_1>(2);
  h.advanceTicks(eng::ticksFor(5.0) - 1);
  EXPECT_FALSE(learning()->isTouchEnabled());  // 5.0 s on every view
  h.advanceTicks(1);
  EXPECT_TRUE(learning()->isTouchEnabled());
  // The greeting belongs to view 1, so view 3 turns touch on silently.
  EXPECT_EQ(startVoices(), 0);
  h.advanceTicks(eng::ticksFor(1.0) - 1);
  EXPECT_EQ(stored(keys::kTimeChallengeM), 1);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 5);
  h.advanceTicks(1);
  // The clock counts from zero and overwrites the old time: 1:05 becomes 0:01, not 1:06.
  EXPECT_EQ(stored(keys::kTimeChallengeM), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 1);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  // The panel's clock is not started.
  EXPECT_EQ(h.plays("timer.mp3"), 0);
}

TEST_F(LearningStage, FirstViewGreetsThePlayerWhenTouchComesOn) {
  open<Shapes_Stage_1>(0);
  h.advanceTicks(eng::ticksFor(5.0) - 1);
  EXPECT_EQ(startVoices(), 0);
  h.advanceTicks(1);
  EXPECT_EQ(startVoices(), 1);
}

TEST_F(LearningStage, WrongChecksTakeNoHeartAndNeverEndTheView) {
  open<Shapes_Stage_1>(0);
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  ASSERT_NO_FATAL_FAILURE(arrange(wrongBoard()));
  check();
  EXPECT_EQ(voicesPlayed(voices::kWrong), 1);
  // Five wrong checks are more than the three hearts stored, so a view that charged for them would
  // have run out.
  for (int w = 2; w <= 5; ++w) ASSERT_NO_FATAL_FAILURE(checkAgain());
  EXPECT_EQ(learning()->wrongChecks(), 5);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
  EXPECT_FALSE(learning()->isClosed());
  EXPECT_TRUE(learning()->isTouchEnabled());
  EXPECT_FALSE(learning()->resultPopup()->Opened);
  EXPECT_FALSE(lockOpen(2));
}

TEST_F(LearningStage, RightCheckShowsEverySumAndTheLevelClocksTime) {
  open<Shapes_Stage_1>(1);  // view 2, a circle chain
  ASSERT_NO_FATAL_FAILURE(playTo(0, 1, 12));
  Shapes_Stage_1* view = learning();
  EXPECT_EQ(view->stars(), 3);  // the seconds part, 12
  h.advance(0.3);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(isOpen(view->sumBadge(k))) << "sum badge " << k;
  EXPECT_FALSE(view->isTouchEnabled());
  // The panel is moved far off the screen rather than removed.
  EXPECT_EQ(left_panel_shape_learn->position(), eng::Vec2(100000, 100000));

  CompleteScreen* popup = unfoldedPopup();
  EXPECT_EQ(popup->Minutes_Label->string(), "1 :");
  EXPECT_EQ(popup->Seconds_Label->string(), "12");
  EXPECT_EQ(popup->Stars, 3);
  EXPECT_FALSE(popup->Backdrop->isVisible());
  // Finishing view 2 opens the lock of view 3, and the stars are stored under view 2.
  EXPECT_TRUE(lockOpen(3));
  EXPECT_EQ(bestStars(kLearning, 2), 3);
  // The level clock stopped with the check.
  h.advance(2.0);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 12);
}
