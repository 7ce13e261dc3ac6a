/*
 * Checks when the panel's voices may speak. A wrong-answer voice sets the global Vocal_Flag for
 * 150 ticks, and during that time further wrong-answer and hurry-up voices stay silent, while
 * praise and start voices play regardless. The block belongs to shared state and not to a panel,
 * so it carries over to the next scene.
 */
#include "left_panel_fixture.h"

using namespace eng;
using panel_test::LeftPanelTest;

namespace {

constexpr int64_t kBlock = 150;  // ticks: 2.5 s

}  // namespace

TEST_F(LeftPanelTest, WrongVoiceIsBlockedForTwoAndAHalfSeconds) {
  build(LeftPanel::Panel_Play);
  panel->Wrong_Voice();
  int64_t first = now();
  EXPECT_EQ(playsFrom(voices::kWrong), 1);
  EXPECT_TRUE(Vocal_Flag);
  h.advance(1);
  panel->Wrong_Voice();
  EXPECT_EQ(playsFrom(voices::kWrong), 1);
  // The silent call one second in must not prolong the block, which still ends 150 ticks after the
  // first voice.
  h.advanceTicks(first + kBlock - 1 - now());
  EXPECT_TRUE(Vocal_Flag);
  h.advanceTicks(1);
  EXPECT_FALSE(Vocal_Flag);
  panel->Wrong_Voice();
  EXPECT_EQ(playsFrom(voices::kWrong), 2);
}

TEST_F(LeftPanelTest, PraiseAndStartVoicesIgnoreTheBlock) {
  build(LeftPanel::Panel_Learn);
  Vocal_Flag = true;
  panel->Appreciation_Voice();
  panel->Startup_Voice();
  EXPECT_EQ(playsFrom(voices::kAppreciation), 1);
  EXPECT_EQ(playsFrom(voices::kStartup), 1);
  EXPECT_EQ(h.audio().effectsPlayed().size(), 2u);
}

TEST_F(LeftPanelTest, HurryUpInsideTheBlockIsSilent) {
  struct Case {
    double voiceBefore;  // seconds before the clock leaves 0:20; negative: no wrong-answer voice
    long hurryUps;
  } cases[] = {{-1, 1}, {1.0, 0}, {2.4, 0}, {2.6, 1}};
  // A voice 1.0 s or 2.4 s earlier (60 or 144 ticks) still blocks the hurry-up; one 2.6 s earlier
  // (156 ticks) does not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voiceBefore);
    game_state::reset();
    build(LeftPanel::Panel_Lightning, {0, 24});
    h.audio().clearCalls();
    panel->Start_Clock();
    // From 0:24 the clock needs five seconds to show 0:19, the moment it leaves 0:20.
    int64_t leaves20 = now() + 5 * 60;
    if (c.voiceBefore >= 0) {
      h.advanceTicks(leaves20 - ticksFor(c.voiceBefore) - now());
      panel->Wrong_Voice();
    }
    h.advanceTicks(leaves20 - now());
    EXPECT_EQ(clock(), "0 :19");
    EXPECT_EQ(playsFrom(voices::kHurryUp), c.hurryUps);
  }
}

TEST_F(LeftPanelTest, BlockEndsOnTimeAfterTheSceneIsReplaced) {
  build(LeftPanel::Panel_Play);
  panel->Wrong_Voice();
  int64_t first = now();
  h.advance(1);
  // No reset of the shared state here: the running block has to survive the change of panel.
  build(LeftPanel::Panel_Play);  // the first panel is gone with its scene
  h.advance(1);
  panel->Wrong_Voice();
  EXPECT_EQ(playsFrom(voices::kWrong), 1);
  h.advanceTicks(first + kBlock - now());
  EXPECT_FALSE(Vocal_Flag);
  panel->Wrong_Voice();
  EXPECT_EQ(playsFrom(voices::kWrong), 2);
}
