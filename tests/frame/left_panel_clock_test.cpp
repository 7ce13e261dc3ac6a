#include "frame/pause_screen.h"
#include "left_panel_fixture.h"

using namespace eng;
using panel_test::childOf;
using panel_test::itemShowing;
using panel_test::LeftPanelTest;
using panel_test::RunKeys;

namespace {

constexpr int64_t kSecond = 60;  // ticks

long stopsOf(const RecordingAudio& audio, unsigned id) {
  return std::count_if(audio.calls().begin(), audio.calls().end(), [id](const RecordingAudio::Call& c) {
    return c.kind == RecordingAudio::Kind::StopEffect && c.id == id;
  });
}

}  // namespace

TEST_F(LeftPanelTest, CountUpTicksEverySecondAndCarriesIntoTheMinute) {
  build(LeftPanel::Panel_TimeChallenge, {0, 58});
  panel->Start_Clock();
  EXPECT_EQ(plays("timer.mp3"), 1);
  h.advanceTicks(kSecond - 1);
  EXPECT_EQ(clock(), "0 :58");
  h.advanceTicks(1);
  EXPECT_EQ(clock(), "0 :59");
  EXPECT_EQ(stored(keys::kTimeChallengeS), 59);
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "1 :00");
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeM), 1);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());

  panel->Stop_Clock();
  EXPECT_EQ(stopsOf(h.audio(), panel->Timer_Sound_Id), 1);
  h.advance(3);
  EXPECT_EQ(clock(), "1 :00");
}

TEST_F(LeftPanelTest, StartingTwiceKeepsOneTick) {
  build(LeftPanel::Panel_Play);
  panel->Start_Clock();
  h.advance(0.5);
  panel->Start_Clock();
  h.advance(1.5);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 2);
}

TEST_F(LeftPanelTest, CountDownFromOneMinuteHurriesAtTwentyAndEndsTheRunOnceAtZero) {
  build(LeftPanel::Panel_Lightning, {1, 0});
  panel->Start_Clock();
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "0 :59");
  h.advance(38);
  EXPECT_EQ(clock(), "0 :21");
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "0 :20");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 0);
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "0 :19");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);

  h.advance(19);
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeM), 0);
  EXPECT_TRUE(owner->endTicks.empty());  // the end comes with the next tick
  int64_t zero = now();
  h.advance(5);
  EXPECT_EQ(owner->endTicks, std::vector<int64_t>{zero + 1});
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);
  EXPECT_EQ(stopsOf(h.audio(), panel->Timer_Sound_Id), 0);  // the ticking sound is left to run out
}

TEST_F(LeftPanelTest, HurryUpComesAtTwentySecondsOfEveryMinute) {
  build(LeftPanel::Panel_Lightning, {2, 21});
  panel->Start_Clock();
  h.advance(2);
  EXPECT_EQ(clock(), "2 :19");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);
}

TEST_F(LeftPanelTest, CountDownWithNoTimeLeftDoesNotStart) {
  build(LeftPanel::Panel_Lightning, {0, 0});
  panel->Start_Clock();
  h.advance(3);
  EXPECT_EQ(plays("timer.mp3"), 0);
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(stored(keys::kTimeChallengeM), 0);
  EXPECT_TRUE(owner->endTicks.empty());
}

TEST_F(LeftPanelTest, PauseAtTwentyOneStopsTheCountDownAndPlayResumesIt) {
  build(LeftPanel::Panel_Lightning, {0, 25});
  h.advance(1);  // the buttons have popped in
  panel->Start_Clock();
  h.advance(4);
  EXPECT_EQ(clock(), "0 :21");

  h.tap(panel->Pause_Button);
  auto* pause = childOf<PauseScreen>(panel);
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->zOrder(), LeftPanel::kPauseScreenZ);
  EXPECT_TRUE(Pause_Screen_Active);
  EXPECT_EQ(plays("Other button.mp3"), 1);
  EXPECT_EQ(stopsOf(h.audio(), panel->Timer_Sound_Id), 1);
  panel->Start_Clock();  // no clock while the popup is up
  h.advance(3);
  EXPECT_EQ(clock(), "0 :21");
  EXPECT_EQ(plays("timer.mp3"), 1);

  h.tap(itemShowing(pause, "MainScreen_Play.png"));
  EXPECT_FALSE(Pause_Screen_Active);
  EXPECT_FALSE(childOf<PauseScreen>(panel));
  EXPECT_EQ(plays("timer.mp3"), 2);
  h.advanceTicks(kSecond - 1);  // a whole second from the release that restarted it
  EXPECT_EQ(clock(), "0 :21");
  h.advanceTicks(1);
  EXPECT_EQ(clock(), "0 :20");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 0);
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "0 :19");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);
}

TEST_F(LeftPanelTest, PauseCancelsAStartTheOwnerScheduledOnThePanel) {
  build(LeftPanel::Panel_TimeChallenge);
  h.advance(1);
  panel->scheduleOnce(&LeftPanel::Start_Clock, 2.0);
  h.tap(panel->Pause_Button);
  childOf<PauseScreen>(panel)->removeFromParent();  // gone before the start falls due
  EXPECT_FALSE(Pause_Screen_Active);
  h.advance(3);
  EXPECT_EQ(plays("timer.mp3"), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
}

TEST_F(LeftPanelTest, PausePopupLeavingWithItsSceneUnblocksTheClock) {
  build(LeftPanel::Panel_TimeChallenge);
  h.advance(1);
  h.tap(panel->Pause_Button);
  ASSERT_TRUE(Pause_Screen_Active);
  build(LeftPanel::Panel_TimeChallenge);
  EXPECT_FALSE(Pause_Screen_Active);
  panel->Start_Clock();
  EXPECT_EQ(plays("timer.mp3"), 1);
}
