/*
 * Drives levels of the play series through the harness and checks hearts, clocks, stage numbers
 * and the lost level. A test sets the stored keys, opens a scene by its zero-based index, waits
 * for touch, then drags tiles and checks the board. Results are read from the scene, the stored
 * keys, the left panel and the result popup, which have to agree. The panel and the Pass_
 * variables are globals that outlive a single call, so their values depend on the level opened
 * last.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/draw_orders.h"
#include "series_fixture.h"

using namespace shape_test;

namespace {

struct PlaySeries : SeriesFixture {
  // The cast gives null when another scene or none is running, and the pointer belongs to the
  // current scene, so fetch it again after each open.
  Shapes_Play* play() const { return running<Shapes_Play>(); }
};

}  // namespace

TEST_F(PlaySeries, TwoWrongChecksLeaveOneHeartAndTheLevelGoesOn) {
  open<Shapes_Play>(0);
  // The helpers assert inside themselves, which only ends the helper; the wrapper makes a failure
  // there end the test too.
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  ASSERT_NO_FATAL_FAILURE(arrange(wrongBoard()));
  check();
  EXPECT_EQ(play()->hearts(), 2);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 2);
  EXPECT_EQ(left_panel_shape_play->First_Label->string(), "x 2");
  ASSERT_NO_FATAL_FAILURE(checkAgain());
  EXPECT_EQ(play()->hearts(), 1);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 1);
  EXPECT_EQ(left_panel_shape_play->Hint_Active, 1);
  EXPECT_FALSE(play()->isClosed());
  EXPECT_TRUE(left_panel_shape_play->isVisible());
  EXPECT_FALSE(play()->resultPopup()->Opened);

  // Still played: fixed, it is a won level.
  ASSERT_NO_FATAL_FAILURE(rearrange(play()->stage().solutions.front()));
  check();
  EXPECT_TRUE(play()->resultPopup()->Opened);
  EXPECT_EQ(play()->stars(), 1);  // two wrong checks, within 0:20
  // Winning play level n opens lock n + 8, so level 1 opens lock 9, the one for level 2.
  EXPECT_TRUE(lockOpen(9));
}

TEST_F(PlaySeries, ThirdWrongCheckLosesTheLevelAndTheBoardTakesNothingMore) {
  open<Shapes_Play>(0);
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  ASSERT_NO_FATAL_FAILURE(arrange(wrongBoard()));
  check();
  ASSERT_NO_FATAL_FAILURE(checkAgain());
  // Read before the losing check, so the comparison below shows that a loss does not advance the
  // level counter.
  const int levelCounter = stored(keys::kTimeChallengeLevel);
  ASSERT_NO_FATAL_FAILURE(checkAgain());

  // At once, in the tick of the check.
  Shapes_Play* lost = play();
  CompleteScreen* popup = lost->resultPopup();
  EXPECT_EQ(lost->hearts(), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 0);
  EXPECT_EQ(left_panel_shape_play->First_Label->string(), "x 0");
  EXPECT_TRUE(lost->isClosed());
  EXPECT_FALSE(lost->isTouchEnabled());
  EXPECT_FALSE(lost->tickMenu()->isEnabled());
  EXPECT_FALSE(left_panel_shape_play->isVisible());
  EXPECT_TRUE(popup->Opened);
  EXPECT_EQ(popup->Stars, 0);
  EXPECT_EQ(Pass_Bunch_No, kPlay);
  // The level was opened with index 0, but by now the variable holds the stage number, 1.
  EXPECT_EQ(Pass_View_No, 1);
  // Nothing of a won level is written.
  EXPECT_FALSE(lockOpen(9));
  EXPECT_EQ(bestStars(kPlay, 1), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeLevel), levelCounter);
  // The heart count of 0 must already be flushed, not just set in memory.
  EXPECT_FALSE(h.settings().hasUnflushedChanges());

  // The lost popup.
  h.advance(2.5);
  EXPECT_TRUE(popup->Backdrop->isVisible());
  EXPECT_FLOAT_EQ(popup->Next_Item->scale(), 0);
  EXPECT_EQ(h.plays("lost it.mp3"), 1);

  // The panel's clock has stopped, and the board takes no touch, no check and no hint request.
  const int seconds = stored(keys::kTimeChallengeS);
  const tile_drop::Occupancy before = lost->occupancy();
  // The wrong board is full, so slot 1 surely holds a tile and the optional can be dereferenced.
  dropAt(*before.tileIn(1), {700, 100});
  EXPECT_EQ(lost->occupancy().tileIn(1), before.tileIn(1));
  h.tap(lost->tickButton());
  // Calling the check directly bypasses the disabled tick button, so the level itself has to
  // refuse a fourth check; the count stays at 3.
  lost->Final_Sum();
  EXPECT_EQ(lost->wrongChecks(), 3);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 0);
  // The request must still be set after two seconds, which shows that the closed level did not
  // consume it. The same two seconds would move the panel's clock if it were still running.
  h.settings().setBool(keys::kTimeChallengeHintOn, true);
  h.advance(2.0);
  EXPECT_TRUE(h.settings().getBool(keys::kTimeChallengeHintOn));
  EXPECT_FLOAT_EQ(lost->shortHintBubble()->scaleY(), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeS), seconds);
  EXPECT_EQ(popup->Stars, 0);
}

TEST_F(PlaySeries, EveryLevelStartsWithThreeHeartsAndCountsItsStage) {
  // Leftover values that differ from the expected 3 hearts and level 3, so the test passes only if
  // opening the level overwrites both keys.
  h.settings().setInt(keys::kTimeChallengeHeart, 1);
  h.settings().setInt(keys::kTimeChallengeLevel, 9);
  open<Shapes_Play>(2);
  Shapes_Play* scene = play();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->stage().number, 3);
  // Right after opening this is still the caller's index, one less than the stage number.
  EXPECT_EQ(Pass_View_No, 2);
  EXPECT_EQ(shape_which_stage, 3);
  EXPECT_EQ(scene->hearts(), 3);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
  EXPECT_EQ(stored(keys::kTimeChallengeLevel), 3);
  EXPECT_EQ(left_panel_shape_play->First_Label->string(), "x 3");
  EXPECT_EQ(left_panel_shape_play->Level_Label->string(), "3/14");
  EXPECT_EQ(left_panel_shape_play->PanelType, LeftPanel::Panel_Play);
  EXPECT_EQ(left_panel_shape_play->zOrder(), 1000000000);
  EXPECT_EQ(left_panel_shape_play->parent(), scene);
  EXPECT_EQ(scene->resultPopup()->zOrder(), drawOrders(Game::ShapeSums).levelResult);
  EXPECT_EQ(scene->resultPopup(), cs);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
}

TEST_F(PlaySeries, OnlyTheSecondLevelStartsTheClockKeysAtZero) {
  struct Case {
    int passViewNo;
    int minutes, seconds;  // the keys after the build, from 1:30
  } cases[] = {{0, 1, 30}, {1, 0, 0}, {2, 1, 30}, {13, 1, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passViewNo);
    // Set again for each case, because the level opened in the round before may have changed the
    // keys.
    h.settings().setInt(keys::kTimeChallengeM, 1);
    h.settings().setInt(keys::kTimeChallengeS, 30);
    open<Shapes_Play>(c.passViewNo);
    h.advanceTicks(1);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(stored(keys::kTimeChallengeM), c.minutes);
    EXPECT_EQ(stored(keys::kTimeChallengeS), c.seconds);
  }
}

TEST_F(PlaySeries, TheClocksStartWithTouch) {
  h.settings().setInt(keys::kTimeChallengeM, 2);
  h.settings().setInt(keys::kTimeChallengeS, 58);
  open<Shapes_Play>(6);  // stage 7: touch comes on after 4.5 s
  // Stops one tick short of 4.5 seconds, so the next single tick pins the exact moment at which
  // touch and the timer sound start together.
  h.advanceTicks(eng::ticksFor(4.5) - 1);
  EXPECT_FALSE(play()->isTouchEnabled());
  EXPECT_EQ(h.plays("timer.mp3"), 0);
  h.advanceTicks(1);
  EXPECT_TRUE(play()->isTouchEnabled());
  EXPECT_EQ(h.plays("timer.mp3"), 1);
  EXPECT_EQ(startVoices(), 0);
  h.advance(3.0);
  // The panel's clock counts on from the keys; the level clock from 0:00.
  EXPECT_EQ(stored(keys::kTimeChallengeM), 3);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 1);
  EXPECT_EQ(play()->stopwatchMinutes(), 0);
  EXPECT_EQ(play()->stopwatchSeconds(), 3);
}

// Levels after the second count on from the keys, so a series played long enough passes 99 minutes.
TEST_F(PlaySeries, TheSeriesClockGoesOnPastNinetyNineMinutes) {
  h.settings().setInt(keys::kTimeChallengeM, 99);
  h.settings().setInt(keys::kTimeChallengeS, 50);
  // Index 2 keeps the stored time; index 1 would reset it to zero.
  open<Shapes_Play>(2);
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  // Twelve seconds from 99:50 reach 100:02, so the minute has rolled over before the tiles are
  // dragged.
  h.advance(12);
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  CompleteScreen* popup = play()->resultPopup();
  ASSERT_TRUE(popup->Opened);
  // The drags take time too, so the seconds are read from the key instead of being fixed here;
  // only the minute is known in advance.
  const int seconds = stored(keys::kTimeChallengeS);
  EXPECT_EQ(stored(keys::kTimeChallengeM), 100);
  EXPECT_EQ(left_panel_shape_play->Minutes_Label->string(), "100 :");
  EXPECT_EQ(popup->Minutes_Label->string(), "100 :");
  EXPECT_EQ(popup->Seconds_Label->string(), (seconds <= 9 ? "0" : "") + std::to_string(seconds));
}

TEST_F(PlaySeries, AStageOutsideTheSeriesBuildsNoLevel) {
  // Index 13 is stage 14, the last one, so 14 is the first index past the end and -1 the first
  // before the start.
  for (int passViewNo : {-1, 14, 20}) {
    SCOPED_TRACE(passViewNo);
    // A level that was built would write 3 hearts and its own stage number, so 2 and 5 surviving
    // shows that nothing was started.
    h.settings().setInt(keys::kTimeChallengeHeart, 2);
    h.settings().setInt(keys::kTimeChallengeLevel, 5);
    open<Shapes_Play>(passViewNo);
    h.advanceTicks(1);
    // No level to show: no scene is made, so the player stays where they were.
    EXPECT_EQ(dynamic_cast<Shapes_Play*>(h.layer()), nullptr);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 2);
    EXPECT_EQ(stored(keys::kTimeChallengeLevel), 5);
  }
}
