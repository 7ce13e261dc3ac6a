// Both series played from their first level to their last, level after level through the result popup's
// Next, as a child plays them: the solution dragged tile by tile, then the tick.
#include <gtest/gtest.h>

#include <string>

#include "frame/level_completed_glimbery_quest.h"
#include "series_fixture.h"

using namespace shape_test;

namespace {

struct SeriesScenario : SeriesFixture {
  // Quick enough for the star rule's best row: no wrong check, the seconds within 0..20 of minute 0.
  void expectFastLevel() {
    EXPECT_EQ(driven()->wrongChecks(), 0);
    EXPECT_EQ(driven()->stopwatchMinutes(), 0);
    EXPECT_LE(driven()->stopwatchSeconds(), 20);
  }

  // The popup shows the time of the clock keys.
  void expectTimeOfTheKeys(const CompleteScreen* popup) {
    EXPECT_EQ(popup->Minutes_Label->string(), std::to_string(stored(keys::kTimeChallengeM)) + " :");
    const int seconds = stored(keys::kTimeChallengeS);
    EXPECT_EQ(popup->Seconds_Label->string(), (seconds <= 9 ? "0" : "") + std::to_string(seconds));
  }

  // After the series' last level Next leaves the level showing, under the set-completed popup.
  void expectSetCompletedOver(int lastLevel) {
    ShapeSeriesLevel* last = level();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->stage().number, lastLevel);
    EXPECT_NE(childOf<LevelCompleted_GlimberyQuest>(last), nullptr);
    EXPECT_EQ(last->resultPopup(), nullptr);  // it removed itself
    EXPECT_FALSE(eng::director().isFading());
  }
};

}  // namespace

TEST_F(SeriesScenario, LearningViewsOneToSixEndInTheSetCompletedPopup) {
  OpenSixOrFourTeenLevelScreen = kLearning;
  open<Shapes_Stage_1>(0);
  for (int view = 1; view <= Shapes_Stage_1::kViews; ++view) {
    SCOPED_TRACE("view " + std::to_string(view));
    h.audio().clearCalls();
    Shapes_Stage_1* scene = running<Shapes_Stage_1>();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->stage().number, view);
    EXPECT_EQ(Pass_View_No, view);
    EXPECT_EQ(shape_which_stage, view);
    EXPECT_EQ(left_panel_shape_learn->PanelType, LeftPanel::Panel_Learn);

    ASSERT_NO_FATAL_FAILURE(solveAndCheck());
    expectFastLevel();
    EXPECT_EQ(startVoices(), view == 1 ? 1 : 0);
    CompleteScreen* popup = unfoldedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Opened);
    EXPECT_EQ(popup->Stars, 3);
    EXPECT_NE(popup->Praise_Index, 0);  // a won level
    EXPECT_EQ(Pass_Bunch_No, kLearning);
    EXPECT_EQ(Pass_View_No, view);
    expectTimeOfTheKeys(popup);
    EXPECT_EQ(bestStars(kLearning, view), 3);
    EXPECT_EQ(Total_Stars_Shape_Level_1, 3);
    EXPECT_TRUE(lockOpen(view + 1));  // after view 6: lock 7, the time challenge
    EXPECT_FALSE(lockOpen(view + 2));
    EXPECT_FALSE(h.settings().hasUnflushedChanges());

    press(popup->Next_Item);
  }
  expectSetCompletedOver(Shapes_Stage_1::kViews);
}

TEST_F(SeriesScenario, PlayLevelsOneToFourteenEndInTheSetCompletedPopup) {
  OpenSixOrFourTeenLevelScreen = kPlay;
  open<Shapes_Play>(0);
  for (int stage = 1; stage <= shape_rules::kStageCount; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    h.audio().clearCalls();
    Shapes_Play* scene = running<Shapes_Play>();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->stage().number, stage);
    EXPECT_EQ(shape_which_stage, stage);
    EXPECT_EQ(scene->hearts(), 3);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
    EXPECT_EQ(stored(keys::kTimeChallengeLevel), stage);
    EXPECT_EQ(left_panel_shape_play->Level_Label->string(), std::to_string(stage) + "/14");

    ASSERT_NO_FATAL_FAILURE(solveAndCheck());
    expectFastLevel();
    EXPECT_EQ(startVoices(), stage == 1 ? 1 : 0);
    CompleteScreen* popup = unfoldedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Opened);
    EXPECT_EQ(popup->Stars, 3);
    EXPECT_NE(popup->Praise_Index, 0);
    EXPECT_EQ(Pass_Bunch_No, kPlay);
    EXPECT_EQ(Pass_View_No, stage);
    expectTimeOfTheKeys(popup);
    EXPECT_EQ(bestStars(kPlay, stage), 3);
    EXPECT_EQ(Total_Stars_Shape_Level_3, 3);
    EXPECT_EQ(stored(keys::kTimeChallengeLevel), stage + 1);
    EXPECT_TRUE(lockOpen(stage + 8));  // play level stage + 1; after stage 14: lock 22, the lightning challenge
    EXPECT_FALSE(lockOpen(stage + 9));
    EXPECT_FALSE(h.settings().hasUnflushedChanges());

    press(popup->Next_Item);
  }
  expectSetCompletedOver(shape_rules::kStageCount);
}
