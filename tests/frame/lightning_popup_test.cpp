/*
 * Exercises the two pages of the lightning mode's popup. Run as a plain scene it shows the intro
 * with the game's best stars; through lightningResult it shows how a run ended and stores a new
 * best. Records are kept for each game, so which_main_view must be set before the popup is built.
 * Replay resets the saved run and opens the board that Which_HelpScreen_Selected names.
 */
#include <gtest/gtest.h>

#include "frame/button_sound.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/settings_keys.h"
#include "path_sums/path_stage_4.h"
#include "popup_fixture.h"
#include "puzzle_sums/subtract_lightning.h"
#include "shape_challenges/shapes_lightning_challenge.h"

using namespace eng;
using popup_test::is;
using popup_test::RunEnd;
using popup_test::Scenario;
using popup_test::ScreenCheck;

namespace {}  // namespace

TEST(LightningPopup, IntroPageShowsTheGamesBestStarsOnlyWhenThereAreAny) {
  for (int best : {0, 1, 12}) {
    SCOPED_TRACE(best);
    Scenario s;
    which_main_view = 3;
    s.h.settings().setInt(keys::lightningHighScoreStars(3), best);
    // If the popup read the wrong game's record, 40 would appear instead of the expected best.
    s.h.settings().setInt(keys::lightningHighScoreStars(2), 40);  // another game's record
    auto* intro = s.runScene<LevelCompleted_LightingChallenge>();
    ASSERT_NE(intro, nullptr);
    // With no record the emblem is merely hidden; the label beneath it still gets its text, 0.
    EXPECT_EQ(intro->High_Score_Emblem->isVisible(), best != 0);
    EXPECT_EQ(intro->Best_Stars_Label->string(), std::to_string(best));
    EXPECT_EQ(intro->High_Score_Label->string(), "high score");
  }
}

TEST(LightningPopup, BestStarsAreKeptOnlyWhenTheRunHasStrictlyMore) {
  // The cases sit around the border: 5 against 4 is a new best, 4 against 4 is not, and a run
  // without stars never makes a first record.
  struct Case {
    const char* name;
    int best;
    int stars;
    bool newBest;
  } cases[] = {
      {"no best, no stars", 0, 0, false},
      {"no best, one star", 0, 1, true},
      {"greater", 4, 5, true},
      {"equal", 4, 4, false},
      {"smaller", 4, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    which_main_view = 2;
    s.h.settings().setInt(keys::lightningHighScoreStars(2), c.best);
    // Puts the old best into the file first, so the cases without a new best have a saved value
    // that must survive.
    s.h.settings().flush();
    RunEnd run;
    run.stars = c.stars;
    auto* popup = s.lightningResult(run);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->High_Score_Emblem->isVisible(), c.newBest);
    EXPECT_EQ(s.savedInt(keys::lightningHighScoreStars(2)), c.newBest ? c.stars : c.best);
    // Without a new best the emblem is hidden, so the number on it is left unchecked.
    if (c.newBest) {
      EXPECT_EQ(popup->Best_Stars_Label->string(), std::to_string(c.stars));
    }
    EXPECT_EQ(popup->High_Score_Label->string(), "New \n high score");
    EXPECT_EQ(s.h.settings().getInt(keys::lightningHighScoreStars(1)), 0);
    EXPECT_EQ(s.h.settings().getInt(keys::lightningHighScoreStars(3)), 0);
  }
}

TEST(LightningPopup, ResultPageShowsTheRunAsItEndedThoughTheHeartsAreBackToThree) {
  Scenario s;
  which_main_view = 1;
  // As the labels below show, these values stand for 0:7 left on the clock, no hearts, 6 levels
  // and 11 stars. The seconds are shown without a leading zero.
  auto* popup = s.lightningResult({0, 7, 0, 6, 11});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Time_Left_Label->string(), "0:7");
  EXPECT_EQ(popup->Time_Left_Label->parent(), popup->Time_Panel);
  EXPECT_EQ(popup->Hearts_Label->string(), "0/3");
  EXPECT_EQ(popup->Hearts_Label->parent(), popup->Heart_Panel);
  EXPECT_EQ(popup->Levels_Label->string(), "6");
  EXPECT_EQ(popup->Levels_Label->parent(), popup->Level_Panel);
  EXPECT_EQ(popup->Stars_Label->string(), "11");
  EXPECT_EQ(popup->Stars_Label->parent(), popup->Star);
  // The stored hearts are already 3 for the next run while the label reads 0/3, so the page must
  // show the run's own count and not the stored one.
  EXPECT_EQ(s.savedInt(keys::kTimeChallengeHeart), 3);
}

TEST(LightningPopup, ReplayRestartsTheCountDownAtOneMinuteWithoutTheHelpPage) {
  // Codes 4, 8 and 12 are the lightning modes of games 1 to 3. Code 10 is not a lightning mode:
  // Replay resets the saved run but opens no board, which a null check stands for.
  struct Case {
    int modeCode;
    ScreenCheck run;
    int passViewNo;   // after Replay, from 9
    bool hintLeftOn;  // the request as the opened scene leaves it
  } cases[] = {
      // Replay sets 0 and the board's build steps on to stage 1; the board clears a leftover hint request.
      {4, &is<Shapes_Lightning_Challenge>, 1, false},
      {8, &is<Path_Stage_4>, 9, true},
      {12, &is<Subtract_Lightning>, 9, true},
      {10, nullptr, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modeCode);
    Scenario s;
    // Stays 1 in every case, so the board can only be chosen by the mode code below.
    which_main_view = 1;
    Which_HelpScreen_Selected = c.modeCode;
    // A value that a reset would not produce, so an untouched stage number can be told from one
    // that was set.
    Pass_View_No = 9;
    Settings& store = s.h.settings();
    store.setInt(keys::kTimeChallengeS, 0);
    store.setInt(keys::kTimeChallengeM, 0);
    store.setInt(keys::kTimeChallengeStar, 9);
    store.setInt(keys::kTimeChallengeLevel, 6);
    store.setBool(keys::kTimeChallengeHintOn, true);
    store.flush();
    auto* popup = s.lightningResult();
    ASSERT_NE(popup, nullptr);
    s.h.tap(popup->Replay_Item);

    EXPECT_EQ(s.savedInt(keys::kTimeChallengeLevel), 1);
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeS), 0);
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeM), 1);
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeStar), 0);
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeHeart), 3);
    EXPECT_EQ(s.savedBool(keys::kTimeChallengeHintOn), c.hintLeftOn);  // Replay leaves the request alone
    EXPECT_EQ(Pass_View_No, c.passViewNo);
    if (c.run) {
      EXPECT_TRUE(c.run(s.h.layer()));
    } else {
      // No board was opened, so the popup's parent is still the running layer.
      EXPECT_EQ(s.h.layer(), popup->parent());
    }
    EXPECT_EQ(s.h.plays(kButtonSound), 1);
  }
}

// A Replay starts a new Shape Sums run, as the help page's Play does: the first board then sets the clock.
TEST(LightningPopup, ReplayOfTheShapeSumsRunStartsANewRun) {
  Scenario s;
  which_main_view = 1;
  Which_HelpScreen_Selected = 4;
  // Starts above 1, so the check below fails if Replay carries the old run on.
  Shape_Lightining_Which_Level = 2;  // a run was on
  auto* popup = s.lightningResult();
  ASSERT_NE(popup, nullptr);
  s.h.tap(popup->Replay_Item);
  EXPECT_EQ(Shape_Lightining_Which_Level, 1);
}
