// What both series do at the end of a level and on the back key.
#include <gtest/gtest.h>

#include <string>

#include "eng/recording_audio.h"
#include "frame/level_screen_2.h"
#include "series_fixture.h"

using namespace shape_test;

namespace {

std::string seriesName(int series) { return series == kPlay ? "Play" : "Learning"; }

struct StarCase {
  int series;
  int wrongChecks;
  int minutes, seconds;  // the level clock at the right check
  int stars;
};

struct LevelStars : SeriesFixture, ::testing::WithParamInterface<StarCase> {};

// The seconds within the minute are looked at before the minutes; the play series loses at the third wrong
// check, so only the learning stage reaches three and more.
const StarCase kStarCases[] = {
    {kPlay, 0, 0, 35, 1},     {kPlay, 0, 2, 35, 2},    {kPlay, 1, 0, 35, 2},
    {kPlay, 2, 0, 15, 1},     {kPlay, 1, 1, 50, 1},    {kLearning, 0, 2, 10, 3},
    {kLearning, 3, 0, 15, 2}, {kLearning, 4, 1, 5, 0}, {kLearning, 1, 2, 50, 0},
};

std::string starCaseName(const ::testing::TestParamInfo<StarCase>& info) {
  const StarCase& c = info.param;
  return seriesName(c.series) + "_W" + std::to_string(c.wrongChecks) + "_" + std::to_string(c.minutes) + "m" +
         std::to_string(c.seconds) + "s";
}

struct EitherSeries : SeriesFixture, ::testing::WithParamInterface<int> {};

std::string nameOfSeries(const ::testing::TestParamInfo<int>& info) { return seriesName(info.param); }

}  // namespace

TEST_P(LevelStars, FollowTheStarRuleAndAreKept) {
  const StarCase& c = GetParam();
  openLevel(c.series, 1);
  ASSERT_NO_FATAL_FAILURE(playTo(c.wrongChecks, c.minutes, c.seconds));
  EXPECT_EQ(level()->stars(), c.stars);
  EXPECT_EQ(c.series == kPlay ? Total_Stars_Shape_Level_3 : Total_Stars_Shape_Level_1, c.stars);
  EXPECT_EQ(bestStars(c.series, 1), c.stars);
  EXPECT_EQ(bestStars(c.series == kPlay ? kLearning : kPlay, 1), 0);
  CompleteScreen* popup = unfoldedPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Stars, c.stars);
  EXPECT_NE(popup->Praise_Index, 0);  // a won level, whatever the stars
  EXPECT_EQ(Pass_Bunch_No, c.series);
}

INSTANTIATE_TEST_SUITE_P(Series, LevelStars, ::testing::ValuesIn(kStarCases), starCaseName);

TEST_P(EitherSeries, ReplaysRaiseTheBestStarsButNeverLowerThem) {
  const int series = GetParam();
  struct Round {
    int minutes, seconds;
    int stars, best;
  } rounds[] = {{0, 35, 1, 1}, {0, 0, 3, 3}, {0, 35, 1, 3}};
  openLevel(series, 2);
  for (const Round& round : rounds) {
    SCOPED_TRACE(std::to_string(round.minutes) + ":" + std::to_string(round.seconds));
    ASSERT_EQ(level()->stage().number, 2);
    if (round.seconds == 0) {
      ASSERT_NO_FATAL_FAILURE(solveAndCheck());
    } else {
      ASSERT_NO_FATAL_FAILURE(playTo(0, round.minutes, round.seconds));
    }
    EXPECT_EQ(level()->stars(), round.stars);
    EXPECT_EQ(bestStars(series, 2), round.best);
    CompleteScreen* popup = unfoldedPopup();
    EXPECT_EQ(popup->Stars, round.stars);
    press(popup->Replay_Item);
  }
}

TEST_P(EitherSeries, BackKeyOpensTheModeMenuAtOnce) {
  const int series = GetParam();
  for (double after : {2.0, 7.0}) {  // during the intro, and while the level is played
    SCOPED_TRACE(after);
    openLevel(series, 1);
    h.advanceTicks(1);
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(level()->isBackKeyEnabled());
    h.advance(after);
    h.audio().clearCalls();
    h.back();
    EXPECT_NE(dynamic_cast<LevelScreen_2*>(h.layer()), nullptr);
    EXPECT_FALSE(eng::director().isFading());
    const std::vector<eng::RecordingAudio::Call>& calls = h.audio().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, eng::RecordingAudio::Kind::StopAllEffects);
  }
}

INSTANTIATE_TEST_SUITE_P(Series, EitherSeries, ::testing::Values(kLearning, kPlay), nameOfSeries);
