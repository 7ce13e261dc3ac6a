/*
 * Drives the panel's clock tick by tick and compares its two labels with the stored minutes and
 * seconds, the sounds played and the calls to the run's owner. Time challenge and play panels
 * count up, and the lightning panel counts down and ends the run once. The pause popup stops the
 * clock and blocks it through the global Pause_Screen_Active until it goes away. The last tests
 * check that the clock and counter texts stay on one line.
 */
#include "frame/button_sound.h"
#include "frame/pause_screen.h"
#include "frame/run_state.h"
#include "frame/stored_numbers.h"
#include "left_panel_fixture.h"
#include "text_rows.h"

using namespace eng;
using panel_test::childOf;
using panel_test::itemShowing;
using panel_test::LeftPanelTest;
using panel_test::RunKeys;
using text_rows::readAsOneRow;
using text_rows::showsOneLine;

namespace {

constexpr int64_t kSecond = 60;  // ticks

// Matches the sound id as well as the kind of call, so stopping another effect, such as a voice,
// does not count.
long stopsOf(const RecordingAudio& audio, unsigned id) {
  return std::count_if(audio.calls().begin(), audio.calls().end(), [id](const RecordingAudio::Call& c) {
    return c.kind == RecordingAudio::Kind::StopEffect && c.id == id;
  });
}

}  // namespace

TEST_F(LeftPanelTest, CountUpTicksEverySecondAndCarriesIntoTheMinute) {
  build(LeftPanel::Panel_TimeChallenge, {0, 58});
  panel->Start_Clock();
  EXPECT_EQ(h.plays("timer.mp3"), 1);
  // The sound starts at once, but the first change needs a whole second: nothing moves after 59
  // ticks, and the 60th brings 0:59.
  h.advanceTicks(kSecond - 1);
  EXPECT_EQ(clock(), "0 :58");
  h.advanceTicks(1);
  EXPECT_EQ(clock(), "0 :59");
  EXPECT_EQ(stored(keys::kTimeChallengeS), 59);
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "1 :00");
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeM), 1);
  // The tick that stored the new time has also flushed it.
  EXPECT_FALSE(h.settings().hasUnflushedChanges());

  panel->Stop_Clock();
  EXPECT_EQ(stopsOf(h.audio(), panel->Timer_Sound_Id), 1);
  h.advance(3);
  EXPECT_EQ(clock(), "1 :00");
}

// A level left running, or a Shape Sums play series whose clock resets only at level 2, passes 99 minutes.
TEST_F(LeftPanelTest, CountUpGoesOnPastNinetyNineMinutes) {
  build(LeftPanel::Panel_Play, {99, 58});
  panel->Start_Clock();
  const char* shown[] = {"99 :59", "100 :00", "100 :01"};
  for (const char* expected : shown) {
    h.advanceTicks(kSecond);
    EXPECT_EQ(clock(), expected);
    EXPECT_TRUE(readAsOneRow(panel->Minutes_Label, panel->Seconds_Label));
  }
  EXPECT_EQ(stored(keys::kTimeChallengeM), 100);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 1);
  // 100:01 plus 64 s is 101:05, or 6065 s in all, so the carry also works beyond 100 minutes and
  // the stored total agrees with the labels.
  h.advance(64);
  EXPECT_EQ(clock(), "101 :05");
  EXPECT_EQ(RunState(h.settings()).totalSeconds(), 101 * 60 + 5);
}

// The longest time a clock keeps: it stays there rather than jumping back to a shorter one.
TEST_F(LeftPanelTest, CountUpStopsAtItsLongestTime) {
  // One second leads to the longest time, and the two after it must neither carry into another
  // minute nor wrap.
  build(LeftPanel::Panel_TimeChallenge, {stored::kMaxMinutes, 58});
  panel->Start_Clock();
  h.advance(3);
  const std::string longest = std::to_string(stored::kMaxMinutes) + " :59";
  EXPECT_EQ(clock(), longest);
  EXPECT_EQ(stored(keys::kTimeChallengeM), stored::kMaxMinutes);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 59);
  EXPECT_TRUE(readAsOneRow(panel->Minutes_Label, panel->Seconds_Label));
  // The label's own origin, turned into world coordinates, gives its left edge, which must not
  // pass the left side of the screen even with the widest minutes.
  EXPECT_GE(panel->Minutes_Label->convertToWorldSpace({0, 0}).x, 0) << "the minutes start on the screen";
}

TEST_F(LeftPanelTest, StartingTwiceKeepsOneTick) {
  build(LeftPanel::Panel_Play);
  panel->Start_Clock();
  // The second start falls between two ticks, so the total tells the cases apart after 2 s: the
  // first tick kept alone gives 2, a restarted one would give 1, and two running side by side
  // would give 3.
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
  // 0:59 less 38 s is 0:21, the last second before the hurry-up range is reached.
  h.advance(38);
  EXPECT_EQ(clock(), "0 :21");
  h.advanceTicks(kSecond);
  EXPECT_EQ(clock(), "0 :20");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 0);
  h.advanceTicks(kSecond);
  // The voice belongs to the step from 20 to 19; reaching 0:20 alone does not play it.
  EXPECT_EQ(clock(), "0 :19");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);

  h.advance(19);
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeM), 0);
  EXPECT_TRUE(owner->endTicks.empty());  // the end comes with the next tick
  // Marks the tick on which the clock came to zero, to measure the end of the run from there.
  int64_t zero = now();
  h.advance(5);
  // A list with the single entry zero + 1 proves two things: the owner hears of the end one tick
  // later, not one second later, and hears of it only once in 5 s.
  EXPECT_EQ(owner->endTicks, std::vector<int64_t>{zero + 1});
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);
  EXPECT_EQ(stopsOf(h.audio(), panel->Timer_Sound_Id), 0);  // the ticking sound is left to run out
}

TEST_F(LeftPanelTest, HurryUpComesAtTwentySecondsOfEveryMinute) {
  // Two seconds take 2:21 to 2:19. The voice looks at the seconds alone, so it plays although more
  // than two minutes are left.
  build(LeftPanel::Panel_Lightning, {2, 21});
  panel->Start_Clock();
  h.advance(2);
  EXPECT_EQ(clock(), "2 :19");
  EXPECT_EQ(playsFrom(voices::kHurryUp), 1);
}

// An empty count-down refuses to start: no ticking sound, no step below zero, and no end of run
// reported to the owner.
TEST_F(LeftPanelTest, CountDownWithNoTimeLeftDoesNotStart) {
  build(LeftPanel::Panel_Lightning, {0, 0});
  panel->Start_Clock();
  h.advance(3);
  EXPECT_EQ(h.plays("timer.mp3"), 0);
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(stored(keys::kTimeChallengeM), 0);
  EXPECT_TRUE(owner->endTicks.empty());
}

TEST_F(LeftPanelTest, PauseAtTwentyOneStopsTheCountDownAndPlayResumesIt) {
  build(LeftPanel::Panel_Lightning, {0, 25});
  h.advance(1);  // the buttons have popped in
  panel->Start_Clock();
  // Four seconds bring 0:25 to 0:21, so the pause falls just before the hurry-up voice, and a tick
  // lost or added by pausing would shift it.
  h.advance(4);
  EXPECT_EQ(clock(), "0 :21");

  h.tap(panel->Pause_Button);
  auto* pause = childOf<PauseScreen>(panel);
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->zOrder(), LeftPanel::kPauseScreenZ);
  EXPECT_TRUE(Pause_Screen_Active);
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(stopsOf(h.audio(), panel->Timer_Sound_Id), 1);
  panel->Start_Clock();  // no clock while the popup is up
  h.advance(3);
  EXPECT_EQ(clock(), "0 :21");
  // Still one play, so the start asked for under the popup stopped before it reached the sound.
  EXPECT_EQ(h.plays("timer.mp3"), 1);

  h.tap(itemShowing(pause, "MainScreen_Play.png"));
  EXPECT_FALSE(Pause_Screen_Active);
  EXPECT_FALSE(childOf<PauseScreen>(panel));
  // The second play shows that closing the popup with its button started the clock again without a
  // call from the test.
  EXPECT_EQ(h.plays("timer.mp3"), 2);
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
  // Due in 2 s, and the test waits 3 s after the pause, so a start that survived the pause would
  // be heard. The popup is removed directly and not by its play button, which would start the
  // clock by itself.
  panel->scheduleOnce(&LeftPanel::Start_Clock, 2.0);
  h.tap(panel->Pause_Button);
  childOf<PauseScreen>(panel)->removeFromParent();  // gone before the start falls due
  EXPECT_FALSE(Pause_Screen_Active);
  h.advance(3);
  EXPECT_EQ(h.plays("timer.mp3"), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
}

TEST_F(LeftPanelTest, PausePopupLeavingWithItsSceneUnblocksTheClock) {
  build(LeftPanel::Panel_TimeChallenge);
  h.advance(1);
  h.tap(panel->Pause_Button);
  ASSERT_TRUE(Pause_Screen_Active);
  // The new build takes the old scene away together with its open popup, with no button tapped.
  // The flag is global, so it has to be cleared on that path too, or the new panel's clock could
  // not start.
  build(LeftPanel::Panel_TimeChallenge);
  EXPECT_FALSE(Pause_Screen_Active);
  panel->Start_Clock();
  EXPECT_EQ(h.plays("timer.mp3"), 1);
}

// The widths the panel and the result popup give their labels are drawn widths: each text fits on one line
// at the scale it is drawn at. The clock's minutes and seconds are two labels ("12 :" and "05" read "12 :05").
TEST_F(LeftPanelTest, TheClockAndCounterTextsFitOneLineAtTheirSizes) {
  struct Case {
    const char* name;
    float width, scale;
    std::vector<const char*> texts;
  } cases[] = {
      {"panel clock", 50, 0.28f, {"0 :", "59", "12 :", "05", "1 :", "5", "100 :", "999 :"}},
      {"result time", 50, 0.35f, {"0 :", "59", "12 :", "05", "1 :", "5", "100 :", "999 :"}},
      {"counter", 500, 0.33f, {"x 3", "x 0", "x 12", "2/14", "14/14"}},
      {"first counter of a learning panel", 500, 0.22f, {"x 3", "x 12", "2/3"}},
  };
  for (const Case& c : cases) {
    for (const char* text : c.texts) {
      Ref<BitmapLabel> label = BitmapLabel::create(text, text_rows::kFont, c.width, TextAlignment::Right);
      // Set before the check, because the widths in the table hold for the text at its drawn size.
      label->setScale(c.scale);
      EXPECT_TRUE(showsOneLine(label)) << c.name;
    }
  }
}

TEST_F(LeftPanelTest, TheClockReadsAsOneRowAndEachCounterOnOneLine) {
  // Mixes values of one and two digits on both sides of the colon, since the two labels must line
  // up at any of these lengths.
  const RunKeys times[] = {{0, 59}, {12, 5}, {1, 5}, {0, 4}, {10, 10}};
  for (int type : {LeftPanel::Panel_TimeChallenge, LeftPanel::Panel_Lightning}) {
    for (const RunKeys& time : times) {
      build(type, time);
      h.advance(1);  // the clock shows
      SCOPED_TRACE(testing::Message() << "panel " << type << " at " << clock());
      EXPECT_TRUE(panel->Minutes_Label->isVisible());
      EXPECT_TRUE(readAsOneRow(panel->Minutes_Label, panel->Seconds_Label));
      for (BitmapLabel* counter : {panel->First_Label, panel->Lives_Label, panel->Level_Label}) {
        // Not every panel type has all three counters, and the label of a counter that was not
        // built is null.
        if (counter) {
          EXPECT_TRUE(showsOneLine(counter));
        }
      }
    }
  }
  // A play level counts up from zero.
  build(LeftPanel::Panel_Play);
  panel->Start_Clock();
  // Four seconds leave a one-digit value, which must be shown as 04 once the clock has ticked.
  h.advance(4);
  EXPECT_EQ(clock(), "0 :04");
  EXPECT_TRUE(readAsOneRow(panel->Minutes_Label, panel->Seconds_Label));
  EXPECT_EQ(panel->First_Label->string(), "x 3");
  EXPECT_TRUE(showsOneLine(panel->First_Label));
}
