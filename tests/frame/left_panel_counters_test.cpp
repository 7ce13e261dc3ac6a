/*
 * Drives a LeftPanel through its hearts, flying stars and hint button on the harness clock and
 * checks labels, stored run keys, sounds and animations at exact ticks. A test builds its panel
 * through the fixture, which writes the run keys first, so the panel starts from those numbers.
 * Time runs at 60 ticks a second, and moments that matter to the tick are measured from a tick
 * noted with now(). The owner layer logs each TouchOff call, which is how the end of a lightning
 * run is seen.
 */
#include "frame/button_sound.h"
#include "frame/pause_screen.h"
#include "left_panel_fixture.h"

using namespace eng;
using panel_test::childOf;
using panel_test::LeftPanelTest;
using panel_test::RunKeys;

namespace {

constexpr int64_t kSecond = 60;  // ticks
constexpr char kWarning[] = "one step wrong and you want be able to clear the level.mp3";

}  // namespace

// Three hearts are lost in turn. The first only pulses the icon, the second also plays the
// warning, and the third flushes the store, shows the overlay and starts the wait for the owner's
// end call.
TEST_F(LeftPanelTest, LightningHeartsRunOutAndTheRunEndsThreeSecondsLater) {
  build(LeftPanel::Panel_Lightning, {1, 0});
  h.advance(1);
  panel->Start_Clock();
  h.advanceTicks(kSecond);
  ASSERT_EQ(clock(), "0 :59");

  panel->Heart_Dec();
  EXPECT_EQ(panel->Lives_Label->string(), "x 2");
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 2);
  EXPECT_EQ(h.plays(kWarning), 0);
  // The icon's pulse peaks 0.2 s after the loss and is back at its normal scale after 0.4 s.
  h.advance(0.2);
  EXPECT_FLOAT_EQ(panel->Lives_Icon->scale(), 1.1f);
  h.advance(0.2);
  EXPECT_FLOAT_EQ(panel->Lives_Icon->scale(), 1.0f);

  panel->Heart_Dec();
  EXPECT_EQ(panel->Lives_Label->string(), "x 1");
  EXPECT_EQ(h.plays(kWarning), 1);
  EXPECT_EQ(panel->Hearts_Gone, 0);

  panel->Heart_Dec();
  // The tick of the last loss is the base for the end time, so the advances and the tap below do
  // not shift the expected call.
  int64_t lost = now();
  EXPECT_EQ(panel->Lives_Label->string(), "x 0");
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 0);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  EXPECT_EQ(panel->Hearts_Gone, 1);
  EXPECT_TRUE(panel->Lost_Overlay->isVisible());
  // The big heart is still at scale 0 after 0.2 s and at full size after 0.5 s, so its growth
  // falls between the two.
  h.advance(0.2);
  EXPECT_FLOAT_EQ(panel->Big_Heart->scale(), 0);
  h.advance(0.3);
  EXPECT_FLOAT_EQ(panel->Big_Heart->scale(), 1);

  h.tap(panel->Pause_Button);  // blocked once the hearts are gone
  EXPECT_FALSE(childOf<PauseScreen>(panel));
  EXPECT_EQ(h.plays(kButtonSound), 0);
  panel->Heart_Dec();  // a late wrong check changes nothing
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 0);
  EXPECT_EQ(panel->Lives_Label->string(), "x 0");
  // The growth has finished by now, so a running action here would mean that the late call had
  // started it again.
  EXPECT_EQ(panel->Big_Heart->numberOfRunningActions(), 0);

  // Three seconds are 180 ticks. The log is still empty at lost + 180, and the call comes on the
  // very next tick.
  h.advanceTicks(lost + 180 - now());
  EXPECT_EQ(clock(), "0 :59");  // the clock stopped with the last heart
  EXPECT_TRUE(owner->endTicks.empty());
  h.advanceTicks(1);
  EXPECT_EQ(owner->endTicks, std::vector<int64_t>{lost + 181});

  // A clock started again afterwards may reach 0:00, but the run has ended already.
  store(keys::kTimeChallengeM, 0);
  // Two seconds on the clock and three advanced take it to zero, yet the owner's log must stay at
  // one entry.
  store(keys::kTimeChallengeS, 2);
  panel->Start_Clock();
  h.advance(3);
  EXPECT_EQ(clock(), "0 :00");
  EXPECT_EQ(owner->endTicks.size(), 1u);
}

// A loss with no hearts stored leaves the count at 0 on every panel type, but on a lightning panel
// it still marks the hearts as gone.
TEST_F(LeftPanelTest, HeartsNeverGoBelowZero) {
  struct Case {
    int type;
    int hearts;
    int after;
    const char* shown;  // the hearts label: Lives_Label of a lightning panel, else First_Label
    int heartsGone;
  } cases[] = {
      {LeftPanel::Panel_Learn, 0, 0, "x 0", 0},     {LeftPanel::Panel_TimeChallenge, 0, 0, "x 0", 0},
      {LeftPanel::Panel_Play, 0, 0, "x 0", 0},      {LeftPanel::Panel_Play, 3, 2, "x 2", 0},
      {LeftPanel::Panel_Lightning, 3, 2, "x 2", 0}, {LeftPanel::Panel_Lightning, 0, 0, "x 0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", hearts " << c.hearts);
    RunKeys keys;
    keys.hearts = c.hearts;
    build(c.type, keys);
    h.advance(1);
    panel->Heart_Dec();
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), c.after);
    BitmapLabel* label = c.type == LeftPanel::Panel_Lightning ? panel->Lives_Label : panel->First_Label;
    EXPECT_EQ(label->string(), c.shown);
    EXPECT_EQ(panel->Hearts_Gone, c.heartsGone);
  }
}

// The pulse ends at a fixed scale of 1.0 and not at the scale the icon had before, so the first
// lost heart leaves the icon smaller.
TEST_F(LeftPanelTest, PlayPanelHeartShrinksToItsPulseScale) {
  build(LeftPanel::Panel_Play);
  panel->Heart_Dec();
  h.advance(0.4);
  EXPECT_FLOAT_EQ(panel->First_Icon->scale(), 1.0f);  // built at 1.3
}

TEST_F(LeftPanelTest, StarsLandOneASecondEachAddingOne) {
  build(LeftPanel::Panel_Lightning, {1, 0, 4});
  panel->Star_Inc_Action(3);
  int64_t start = now();
  for (int landed = 1; landed <= 3; ++landed) {
    SCOPED_TRACE(landed);
    // Arrivals fall 72, 132 and 192 ticks after the start. Checking one tick before and then on
    // the tick pins each of them.
    int64_t arrival = start + 72 + (landed - 1) * kSecond;  // 1.2 s, 2.2 s, 3.2 s
    h.advanceTicks(arrival - 1 - now());
    EXPECT_EQ(stored(keys::kTimeChallengeStar), 4 + landed - 1);
    // Moving the burst away first proves that each landing puts it back in place.
    panel->Star_Burst->setPosition(0, 0);
    h.advanceTicks(1);
    EXPECT_EQ(stored(keys::kTimeChallengeStar), 4 + landed);
    EXPECT_EQ(panel->First_Label->string(), "x " + std::to_string(4 + landed));
    EXPECT_EQ(h.plays("sparkle.mp3"), landed);
    EXPECT_EQ(panel->Star_Burst->position(), Vec2(45, 613));
  }
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  EXPECT_FALSE(panel->Flying_Star->isVisible());
}

TEST_F(LeftPanelTest, NoStarsFlyForZero) {
  build(LeftPanel::Panel_TimeChallenge);
  size_t nodes = panel->Button_Layer->children().size();
  panel->Star_Inc_Action(0);
  h.advance(2);
  EXPECT_EQ(panel->Button_Layer->children().size(), nodes);
  EXPECT_EQ(stored(keys::kTimeChallengeStar), 0);
}

// The scenes move on through a 1.0 s fade, during which the outgoing panel still runs, so stars that are
// still flying when the next scene is asked for land all the same.
TEST_F(LeftPanelTest, StarsStillFlyingLandDuringTheFadeToTheNextScene) {
  build(LeftPanel::Panel_TimeChallenge);
  panel->Star_Inc_Action(3);
  // Three seconds are 180 ticks, past the landings at 72 and 132 but short of the one at 192, so
  // one star is in the air when the fade starts.
  h.advance(3);
  ASSERT_EQ(stored(keys::kTimeChallengeStar), 2);
  director().replaceScene(Scene::create(), 1.0);
  h.advance(1);
  EXPECT_EQ(stored(keys::kTimeChallengeStar), 3);
  EXPECT_EQ(h.plays("sparkle.mp3"), 3);
}

TEST_F(LeftPanelTest, HintTapRequestsAHintOnceWhileActive) {
  build(LeftPanel::Panel_TimeChallenge);
  h.advance(1.1);  // popped in
  h.tap(panel->Hint_Button);
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
  EXPECT_EQ(h.plays(kButtonSound), 0);

  panel->Hint_On();
  EXPECT_EQ(panel->Hint_Active, 1);
  EXPECT_EQ(panel->Hint_Button->opacity(), 255);
  EXPECT_EQ(panel->Hint_Button->image(), "CS_Hint_On.png");
  h.advance(0.2);
  EXPECT_FLOAT_EQ(panel->Hint_Button->scale(), 1.08f);
  h.advance(0.2);
  EXPECT_FLOAT_EQ(panel->Hint_Button->scale(), 1.0f);
  EXPECT_EQ(panel->Hint_Button->numberOfRunningActions(), 1);  // pulsing on

  // One tap uses the hint up: the request is stored and flushed, and the button goes back to its
  // dim, still, inactive state.
  h.tap(panel->Hint_Button);
  EXPECT_TRUE(h.settings().getBool(keys::kTimeChallengeHintOn));
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(panel->Hint_Active, 0);
  EXPECT_EQ(panel->Hint_Button->image(), "CS_Hint_Off.png");
  EXPECT_EQ(panel->Hint_Button->opacity(), 150);
  EXPECT_EQ(panel->Hint_Button->numberOfRunningActions(), 0);

  // With the flag cleared by hand, the second tap shows that a used hint stores no new request.
  h.settings().setBool(keys::kTimeChallengeHintOn, false);  // the puzzle's poll takes the request
  h.tap(panel->Hint_Button);
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
}

TEST_F(LeftPanelTest, LightningHintButtonNeverShows) {
  build(LeftPanel::Panel_Lightning);
  panel->Hint_On();
  // By 1.5 s the buttons of other panel types have popped in, so a scale of 0 means this one stays
  // hidden.
  h.advance(1.5);
  EXPECT_EQ(panel->Hint_Active, 0);
  EXPECT_FLOAT_EQ(panel->Hint_Button->scale(), 0);
  EXPECT_EQ(panel->Hint_Button->numberOfRunningActions(), 0);
}
