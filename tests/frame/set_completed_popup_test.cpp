#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/settings_keys.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_3.h"
#include "popup_fixture.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_play.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_level_fixture.h"

using namespace eng;
using popup_test::is;
using popup_test::Scenario;
using popup_test::ScreenCheck;
using shape_level_test::heartsShown;
using shape_level_test::stageShown;

namespace {

constexpr int kShapeSumsZ = 200000000;  // where the level result popup adds it

int levelsOf(int series) { return series == 1 ? 6 : 14; }

// Best stars adding up to `total`, three a level from the first level on.
void storeBestStars(Scenario& s, int game, int series, int total) {
  for (int level = 1; level <= levelsOf(series); ++level) {
    int stars = std::min(3, total);
    total -= stars;
    if (stars > 0) s.h.settings().setInt(keys::levelBestStars(game, series, level), stars);
  }
}

LevelCompleted_GlimberyQuest* afterSeries(Scenario& s, int game, int series) {
  which_main_view = game;
  OpenSixOrFourTeenLevelScreen = series;
  return s.overScreen(LevelCompleted_GlimberyQuest::create(), kShapeSumsZ);
}

}  // namespace

TEST(SetCompletedPopup, PercentageFollowsEachGamesRuleForItsSeries) {
  struct Case {
    int game, series, total;
    const char* totalText;
    int percent;
  } cases[] = {
      {1, 1, 18, "18/18", 90},  {1, 1, 0, "0/18", 0},     {1, 1, 7, "7/18", 35},   {1, 3, 42, "42/42", 84},
      {1, 3, 20, "20/42", 40},  {2, 1, 18, "18/18", 100}, {2, 1, 17, "17/18", 93}, {2, 1, 5, "5/18", 27},
      {2, 3, 42, "42/42", 100}, {2, 3, 41, "41/42", 94},  {2, 3, 13, "13/42", 29}, {3, 1, 18, "18/18", 90},
      {3, 1, 1, "1/18", 5},     {3, 3, 42, "42/42", 84},  {3, 3, 11, "11/42", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " series " << c.series << " total " << c.total);
    Scenario s;
    storeBestStars(s, c.game, c.series, c.total);
    auto* popup = afterSeries(s, c.game, c.series);
    ASSERT_NE(popup, nullptr);
    s.h.advance(3.1);
    EXPECT_EQ(popup->Total_Stars, c.total);
    ASSERT_NE(popup->Total_Label, nullptr);
    EXPECT_EQ(popup->Total_Label->string(), c.totalText);
    EXPECT_EQ(popup->Total_Label->parent(), popup->Star_Image);
    ASSERT_NE(popup->Percent_Label, nullptr);
    EXPECT_EQ(popup->Percent_Label->string(), std::to_string(c.percent) + " %");
    EXPECT_EQ(popup->Percent_Label->zOrder(), 100);
    EXPECT_FLOAT_EQ(popup->Bar->percentage(), static_cast<float>(c.percent));
    EXPECT_EQ(popup->Count_Label->string(), c.series == 1 ? "6/6" : "14/14");
    EXPECT_EQ(popup->Title_Label->string(), c.series == 1 ? "Learning \nCompleted" : "Lives Challenge");
  }
}

TEST(SetCompletedPopup, TotalIsTheSumOfTheSeriesBestStarsAlone) {
  Scenario s;
  Settings& store = s.h.settings();
  store.setInt(keys::levelBestStars(1, 1, 1), 3);
  store.setInt(keys::levelBestStars(1, 1, 4), 2);  // levels 2, 3, 5 and 6 never finished
  storeBestStars(s, 1, 3, 42);                     // the play series of the same game
  storeBestStars(s, 2, 1, 18);                     // the learning series of another game
  store.setInt(keys::kTimeChallengeStar, 9);       // the stars of the last run
  auto* popup = afterSeries(s, 1, 1);
  ASSERT_NE(popup, nullptr);
  s.h.advance(3.1);
  EXPECT_EQ(popup->Total_Label->string(), "5/18");
  EXPECT_EQ(popup->Percent_Label->string(), "25 %");
}

TEST(SetCompletedPopup, WithoutARuleForTheGameOrSeriesNothingIsSummedOrShown) {
  struct Case {
    int game, series;
  } cases[] = {{0, 1}, {4, 3}, {2, 2}, {1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " series " << c.series);
    Scenario s;
    storeBestStars(s, 1, 1, 18);
    auto* popup = afterSeries(s, c.game, c.series);
    ASSERT_NE(popup, nullptr);
    s.h.advance(3.1);
    EXPECT_EQ(popup->Total_Stars, 0);
    EXPECT_EQ(popup->Total_Label, nullptr);
    EXPECT_EQ(popup->Percent_Label, nullptr);
    EXPECT_EQ(popup->Bar->percentage(), 0);
  }
}

TEST(SetCompletedPopup, StarsAreSummedOnTheTickAfterTheBuildAndTheBarFillsInThreeSeconds) {
  Scenario s;
  storeBestStars(s, 2, 1, 17);
  auto* popup = afterSeries(s, 2, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Percent_Label, nullptr);
  EXPECT_EQ(s.adsShown(), 1);
  s.h.advanceTicks(1);
  ASSERT_NE(popup->Percent_Label, nullptr);
  const int64_t summed = director().ticks();

  s.h.advanceTicks(ticksFor(1.5));
  EXPECT_GT(popup->Bar->percentage(), 40);
  EXPECT_LT(popup->Bar->percentage(), 53);
  s.h.advanceTicks(summed + ticksFor(3.0) - 1 - director().ticks());
  EXPECT_LT(popup->Bar->percentage(), 93);
  s.h.advanceTicks(1);
  EXPECT_FLOAT_EQ(popup->Bar->percentage(), 93);
  s.h.advance(1);
  EXPECT_FLOAT_EQ(popup->Bar->percentage(), 93);
  EXPECT_EQ(popup->Total_Stars, 17);  // summed once
}

TEST(SetCompletedPopup, MenuOpensTheLevelGrid) {
  Scenario s;
  auto* popup = afterSeries(s, 3, 3);
  ASSERT_NE(popup, nullptr);
  s.h.tap(popup->Menu_Item);
  EXPECT_TRUE(is<FinalLevelsToOpenGame>(s.h.layer()));
  EXPECT_EQ(s.h.plays(kButtonSound), 1);
}

TEST(SetCompletedPopup, ReplayStartsTheSeriesAgainAtItsFirstLevel) {
  struct Case {
    int game, series;
    ScreenCheck opens;  // null: the popup stays
    int passViewNo;     // after Replay, from 4 (with the build of the scene it opens)
    int heartsKey;      // from 2: not the popup's to reset, but the play series' build gives full hearts
    int stage, hearts;  // what a built series level plays and starts with; 0 for the other scenes
  } cases[] = {
      {1, 1, &is<Shapes_Stage_1>, 1, 2, 1, 0},  // the learning stage's build steps on the 0 the popup leaves
      {1, 3, &is<Shapes_Play>, 0, 3, 1, 3},
      {2, 1, &is<Path_Stage_1>, 0, 2, 1, 0},
      {2, 3, &is<Path_Stage_3>, 0, 2, 0, 0},
      {3, 1, &is<Subtract_Learn>, 1, 2, 0, 0},
      {3, 3, &is<Subtract_Play>, 1, 2, 0, 0},
      {2, 2, nullptr, 0, 2, 0, 0},
      {0, 1, nullptr, 4, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " series " << c.series);
    Scenario s;
    // A level inside every series, so a scene built from it unchanged would not play the first level (the
    // learning stage wraps any index past its last view to view 1, which would hide a missing reset).
    Pass_View_No = 4;
    s.h.settings().setInt(keys::kTimeChallengeLevel, 14);
    s.h.settings().setInt(keys::kTimeChallengeHeart, 2);
    s.h.settings().flush();
    auto* popup = afterSeries(s, c.game, c.series);
    ASSERT_NE(popup, nullptr);
    s.h.tap(popup->Replay_Item);

    EXPECT_EQ(s.savedInt(keys::kTimeChallengeLevel), 1);
    EXPECT_EQ(s.h.settings().getInt(keys::kTimeChallengeHeart), c.heartsKey);
    EXPECT_EQ(Pass_View_No, c.passViewNo);
    if (c.opens) {
      EXPECT_TRUE(c.opens(s.h.layer()));
    } else {
      EXPECT_EQ(s.h.layer(), popup->parent());
    }
    EXPECT_EQ(stageShown(s.h.layer()), c.stage);
    EXPECT_EQ(heartsShown(s.h.layer()), c.hearts);
    EXPECT_EQ(s.h.plays(kButtonSound), 1);
  }
}

TEST(SetCompletedPopup, MenuAndReplayPulseEveryTwoSeconds) {
  Scenario s;
  auto* popup = afterSeries(s, 1, 3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->zOrder(), kShapeSumsZ);
  popup_test::expectResultButtonsPulse(s, popup->Menu_Item, popup->Replay_Item);
}
