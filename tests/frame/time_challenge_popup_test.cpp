/*
 * Runs the time challenge popup in a scene and checks its labels, stored records and buttons. The
 * popup has two forms: an intro page opened by itself, which shows the stored best time, and a
 * result page, which is given a run's time and may replace that best. Both depend on the global
 * which_main_view for the game whose record is meant, so the tests that use a record set it before
 * the popup is made. Replay depends on a second global, Which_HelpScreen_Selected, to choose the
 * challenge to open.
 */
#include <gtest/gtest.h>

#include "frame/button_sound.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/settings_keys.h"
#include "path_sums/path_stage_2.h"
#include "popup_fixture.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

using namespace eng;
using popup_test::is;
using popup_test::Scenario;
using popup_test::ScreenCheck;

namespace {

// A best time is two separate settings, and 0 in both means that none is stored.
void storeBest(Scenario& s, int game, int minutes, int seconds) {
  s.h.settings().setInt(keys::timeHighScoreMinutes(game), minutes);
  s.h.settings().setInt(keys::timeHighScoreSeconds(game), seconds);
}

}  // namespace

TEST(TimeChallengePopup, IntroPageShowsTheGamesBestTimeOnlyWhenOneIsStored) {
  struct Case {
    int minutes, seconds;
    // Zero minutes alone do not hide the emblem: 0:09 is a record, while 0:00 is not.
    bool emblem;
    const char* shown;
  } cases[] = {
      {0, 0, false, "0:00"}, {1, 5, true, "1:05"},     {0, 9, true, "0:09"},      {2, 10, true, "2:10"},
      {3, 0, true, "3:00"},  {100, 0, true, "100:00"}, {123, 45, true, "123:45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Scenario s;
    which_main_view = 2;
    storeBest(s, 2, c.minutes, c.seconds);
    // If the popup read the wrong game's keys, the label would show 9:59.
    storeBest(s, 1, 9, 59);  // another game's record
    auto* intro = s.runScene<LevelCompleted_TimeChallenge>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->High_Score_Emblem->isVisible(), c.emblem);
    // The text is filled in even for 0:00, when the emblem around it is hidden. Seconds are padded
    // to two digits and minutes grow as needed, as in 100:00.
    EXPECT_EQ(intro->Best_Time_Label->string(), c.shown);
    EXPECT_EQ(intro->Best_Time_Label->parent(), intro->High_Score_Emblem);
    EXPECT_EQ(intro->High_Score_Label->string(), "high score");
  }
}

// The run beats the best when none is stored (0:00) or it is strictly faster, minutes compared first.
TEST(TimeChallengePopup, BestTimeIsKeptOnlyWhenNoneIsStoredOrTheRunIsStrictlyFaster) {
  struct Case {
    const char* name;
    int game;
    int bestMinutes, bestSeconds;
    int minutes, seconds;
    bool newBest;
    const char* emblemTime;
  } cases[] = {
      {"none stored", 1, 0, 0, 1, 5, true, "1:05"},
      {"faster", 2, 2, 0, 1, 30, true, "1:30"},
      {"equal", 3, 1, 30, 1, 30, false, "1:30"},
      {"slower", 1, 1, 30, 2, 10, false, "1:30"},
      {"same minutes, fewer seconds", 2, 1, 30, 1, 29, true, "1:29"},
      {"fewer minutes, more seconds", 3, 2, 5, 1, 59, true, "1:59"},
      {"more minutes, fewer seconds", 1, 1, 59, 2, 4, false, "1:59"},
      {"one second slower", 2, 0, 41, 0, 42, false, "0:41"},
      {"none stored, a run past 99 minutes", 3, 0, 0, 100, 5, true, "100:05"},
      {"faster, both past 99 minutes", 1, 100, 30, 100, 29, true, "100:29"},
      {"slower, both past 99 minutes", 2, 100, 29, 100, 30, false, "100:29"},
      {"100 minutes after a best of 99:59", 3, 99, 59, 100, 0, false, "99:59"},
      {"99:59 after a best of 100 minutes", 1, 100, 0, 99, 59, true, "99:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    which_main_view = c.game;
    storeBest(s, c.game, c.bestMinutes, c.bestSeconds);
    s.h.settings().flush();
    auto* popup = s.timeChallengeResult(c.minutes, c.seconds);
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(popup->Best_Time_Label->string(), c.emblemTime);
    EXPECT_EQ(popup->High_Score_Label->string(), c.newBest ? "New \n high score" : "high score");
    EXPECT_TRUE(popup->High_Score_Emblem->isVisible());
    // Minutes and seconds must be replaced together. With a best of 2:05 and a run of 1:59, the
    // run wins on minutes although 59 is more than 5, and both halves are expected to change;
    // keeping the old seconds would leave 1:05.
    int keptMinutes = c.newBest ? c.minutes : c.bestMinutes;
    int keptSeconds = c.newBest ? c.seconds : c.bestSeconds;
    EXPECT_EQ(s.savedInt(keys::timeHighScoreMinutes(c.game)), keptMinutes);
    EXPECT_EQ(s.savedInt(keys::timeHighScoreSeconds(c.game)), keptSeconds);
    // Only the played game's record was stored, so the other two must still read 0.
    for (int other = 1; other <= keys::kGames; ++other) {
      if (other == c.game) continue;
      EXPECT_EQ(s.h.settings().getInt(keys::timeHighScoreMinutes(other)), 0);
      EXPECT_EQ(s.h.settings().getInt(keys::timeHighScoreSeconds(other)), 0);
    }
  }
}

TEST(TimeChallengePopup, ResultPageShowsTheRunsTimeUnpaddedWithItsStarsAndLevels) {
  Scenario s;
  which_main_view = 1;
  auto* popup = s.timeChallengeResult(1, 5, 8);
  ASSERT_NE(popup, nullptr);
  // The run's own label writes the seconds without a leading zero, unlike the best time below.
  EXPECT_EQ(popup->Run_Time_Label->string(), "1:5");
  EXPECT_EQ(popup->Run_Time_Label->parent(), popup->Time_Box);
  EXPECT_EQ(popup->Stars_Label->string(), "8/9");
  EXPECT_EQ(popup->Stars_Label->parent(), popup->Star_Panel);
  EXPECT_EQ(popup->Levels_Label->string(), "3/3");
  EXPECT_EQ(popup->Levels_Label->parent(), popup->Level_Panel);
  // No best was stored, so this run of 1:05 has become the best by the time the emblem is read.
  EXPECT_EQ(popup->Best_Time_Label->string(), "1:05");  // the emblem pads its seconds
}

TEST(TimeChallengePopup, ValuesGivenToAnIntroPageChangeNothing) {
  Scenario s;
  which_main_view = 1;
  auto* intro = s.runScene<LevelCompleted_TimeChallenge>();
  ASSERT_NE(intro, nullptr);
  // On a result page with nothing stored, 0:30 would become the best time. The intro page must
  // neither build the run's label nor save those seconds.
  intro->setValues(0, 30, 9, 3);
  EXPECT_EQ(intro->Run_Time_Label, nullptr);
  EXPECT_EQ(s.h.settings().getInt(keys::timeHighScoreSeconds(1)), 0);
}

TEST(TimeChallengePopup, ReplayResetsTheRunAndOpensTheChallengeWithoutTheHelpPage) {
  struct Case {
    int modeCode;
    ScreenCheck challenge;
  } cases[] = {
      {2, &is<Shapes_Time_Challenge>},
      {6, &is<Path_Stage_2>},
      {10, &is<Subtract_TimeChallenge>},
      {8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modeCode);
    Scenario s;
    which_main_view = 1;
    Which_HelpScreen_Selected = c.modeCode;
    Settings& store = s.h.settings();
    // The values differ from what a reset leaves, so an untouched key shows up as a failure.
    store.setInt(keys::kTimeChallengeS, 41);
    store.setInt(keys::kTimeChallengeM, 2);
    store.setInt(keys::kTimeChallengeStar, 7);
    store.setInt(keys::kTimeChallengeLevel, 3);
    store.setBool(keys::kTimeChallengeHintOn, true);
    store.flush();
    auto* popup = s.timeChallengeResult(2, 41);
    ASSERT_NE(popup, nullptr);
    s.h.tap(popup->Replay_Item);

    EXPECT_EQ(s.savedInt(keys::kTimeChallengeS), 0);
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeM), 0);
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeStar), 0);
    // The level restarts at 1, while the time and the stars restart at 0.
    EXPECT_EQ(s.savedInt(keys::kTimeChallengeLevel), 1);
    EXPECT_FALSE(s.savedBool(keys::kTimeChallengeHintOn));
    EXPECT_FALSE(s.savedBool(keys::helpScreenShown(c.modeCode)));
    if (c.challenge) {
      EXPECT_TRUE(c.challenge(s.h.layer()));
    } else {
      // The popup hangs on the layer that was running, so finding its parent as the current layer
      // means no new screen was opened.
      EXPECT_EQ(s.h.layer(), popup->parent());
    }
    EXPECT_EQ(s.h.plays(kButtonSound), 1);
  }
}

TEST(TimeChallengePopup, PlayButtonTurnsAndSwellsAfterThreeSecondsEachWay) {
  Scenario s;
  auto* intro = s.runScene<LevelCompleted_TimeChallenge>();
  ASSERT_NE(intro, nullptr);
  const Node* play = intro->Play_Item;
  EXPECT_EQ(play->parent()->position(), Vec2(512, 184));
  // The play button rests for three seconds before it first moves.
  s.h.advance(3.0);
  EXPECT_FLOAT_EQ(play->rotation(), 0);
  // The turn takes half a second, so a quarter of a second in, at 3.25, it stands at 180 degrees.
  s.h.advance(0.25);
  EXPECT_FLOAT_EQ(play->rotation(), 180);
  // Now at 3.7 seconds: the turn ended at 3.5, and 0.2 of the 0.4 seconds of scaling have passed,
  // halfway from 1.0 to 0.8.
  s.h.advance(0.45);
  EXPECT_FLOAT_EQ(play->scaleX(), 0.9f);
  s.h.advance(0.2);
  EXPECT_FLOAT_EQ(play->scaleX(), 0.8f);
  s.h.advance(0.4 + 3.0 + 0.25);  // the second swell, the wait, half the turn back
  EXPECT_FLOAT_EQ(play->rotation(), 180);
  // The turn back ends at 0 degrees, 7.8 seconds after the start.
  s.h.advance(0.25);
  EXPECT_FLOAT_EQ(play->rotation(), 0);
}
