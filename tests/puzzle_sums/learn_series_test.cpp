// The six learning levels played from the level grid to the set-completed popup, level after level
// through the result popup's Next; and the popup's and the pause popup's Replay and Level.
#include <gtest/gtest.h>

#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/pause_screen.h"
#include "learn_fixture.h"

using namespace subtract_test;

namespace {

struct LearnSeries : LearnFixture {
  // The result popup once it has unfolded and its buttons can be hit.
  CompleteScreen* unfoldedPopup() {
    h.advance(1.6);
    return CS;
  }
  void press(eng::MenuItem* item) {
    h.tap(item);
    h.advance(1.2);
  }
  FinalLevelsToOpenGame* grid() const { return dynamic_cast<FinalLevelsToOpenGame*>(h.layer()); }

  void openGrid() {
    which_main_view = kDoruduRedi;
    OpenSixOrFourTeenLevelScreen = kLearning;
    h.settings().setBool(keys::levelLock(kDoruduRedi, 1), true);
    h.run(FinalLevelsToOpenGame::scene());
    ASSERT_NE(grid(), nullptr);
  }
};

}  // namespace

TEST_F(LearnSeries, SixLevelsFromTheGridToTheSetCompletedPopup) {
  ASSERT_NO_FATAL_FAILURE(openGrid());
  h.tap(grid()->Level_Buttons[0]);
  h.advance(2.0);
  for (int level = 1; level <= subtract_rules::kLearningLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(screen()->level(), level);
    ASSERT_EQ(screen()->puzzle()->number, level);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    ASSERT_NO_FATAL_FAILURE(solve());
    check();
    ASSERT_TRUE(screen()->isClosed());
    CompleteScreen* popup = unfoldedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Stars, 3);
    EXPECT_NE(popup->Praise_Index, 0);
    EXPECT_EQ(Pass_Bunch_No, 9);
    EXPECT_EQ(Pass_View_No, level + 1);
    EXPECT_EQ(bestStars(kLearning, level), 3);
    EXPECT_TRUE(lockOpen(level + 1));  // after level 6: lock 7, the time challenge
    EXPECT_FALSE(lockOpen(level + 2));
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    press(popup->Next_Item);
  }
  // After the sixth level Next leaves it showing under the set-completed popup.
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->level(), subtract_rules::kLearningLevels);
  EXPECT_NE(childOf<LevelCompleted_GlimberyQuest>(screen()), nullptr);
}

TEST_F(LearnSeries, ReplayAndLevelOfTheResultPopup) {
  OpenSixOrFourTeenLevelScreen = kLearning;
  ASSERT_NO_FATAL_FAILURE(open(2));
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  press(unfoldedPopup()->Replay_Item);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->level(), 2) << "Replay plays the same level again";
  ASSERT_NO_FATAL_FAILURE(waitForTouch());
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  press(unfoldedPopup()->Level_Item);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_NE(grid(), nullptr);
}

TEST_F(LearnSeries, PauseReplayOpensTheSameLevel) {
  Which_HelpScreen_Selected = 9;
  ASSERT_NO_FATAL_FAILURE(open(4));
  dropOn(1, 1);
  h.tap(Sub_Learn_LeftPanel->Pause_Button);
  h.advance(0.5);
  PauseScreen* pause = childOf<PauseScreen>(Sub_Learn_LeftPanel);
  ASSERT_NE(pause, nullptr);
  h.tap(pause->Replay_Item);
  h.advance(1.0);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->level(), 4);
  EXPECT_EQ(slotOfTile(screen(), 1), std::nullopt) << "a new board";
}
