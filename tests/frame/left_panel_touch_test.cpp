/*
 * Taps the panel's pause, hint and help buttons and checks which results follow: the instruction
 * page, a stored hint request or the pause popup. A tap is tried on help, then hint, then pause;
 * help lets it go on, while the hint button stops it even when inactive. Taps have no effect
 * before the buttons pop in, while the panel or its owner is hidden, under an open pause popup or
 * once the run has ended. The hint request lives in the settings and outlasts a rebuilt panel, so
 * both case tables clear it for each case.
 */
#include "frame/button_sound.h"
#include "frame/pause_screen.h"
#include "help/instruction_scene.h"
#include "left_panel_fixture.h"

using namespace eng;
using panel_test::childOf;
using panel_test::itemShowing;
using panel_test::LeftPanelTest;

namespace {

// What a single tap must have caused. Two of these can be true at once, because help passes the
// tap on.
struct Outcome {
  bool instructions;
  bool hintRequested;
  bool paused;
};

}  // namespace

// The buttons sit in separate slots; stacking them on the pause button shows the order of the tests.
TEST_F(LeftPanelTest, HelpThenHintThenPause) {
  struct Case {
    const char* name;
    int type;
    bool stackHelp;
    bool stackHint;
    bool hintActive;
    Outcome want;
  } cases[] = {
      {"pause alone", LeftPanel::Panel_TimeChallenge, false, false, false, {false, false, true}},
      {"inactive hint stops the tap", LeftPanel::Panel_TimeChallenge, false, true, false, {false, false, false}},
      {"active hint stops the tap", LeftPanel::Panel_TimeChallenge, false, true, true, {false, true, false}},
      {"help goes on to the hint", LeftPanel::Panel_Learn, true, true, true, {true, true, false}},
      {"help goes on to the pause", LeftPanel::Panel_Learn, true, false, false, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves Pause_Screen_Active set while the second expects it clear, so the
    // shared state is reset between them.
    game_state::reset();
    build(c.type);
    // build() writes only the run keys, so a hint request stored by an earlier case would still be
    // there.
    h.settings().setBool(keys::kTimeChallengeHintOn, false);
    h.advance(1.1);  // popped in
    if (c.stackHelp) panel->Help_Button->setPosition(panel->Pause_Button->position());
    if (c.stackHint) panel->Hint_Button->setPosition(panel->Pause_Button->position());
    if (c.hintActive) panel->Hint_On();
    h.tap(panel->Pause_Button);
    auto* instructions = childOf<Instruction_Scene>(panel);
    EXPECT_EQ(instructions != nullptr, c.want.instructions);
    if (instructions) {
      EXPECT_EQ(instructions->zOrder(), LeftPanel::kInstructionZ);
    }
    EXPECT_EQ(h.settings().getBool(keys::kTimeChallengeHintOn), c.want.hintRequested);
    EXPECT_EQ(childOf<PauseScreen>(panel) != nullptr, c.want.paused);
    EXPECT_EQ(Pause_Screen_Active, c.want.paused);
    // One click sound for each button that acted, the bools adding up as 0 or 1: help with hint
    // gives 2, a tap stopped by an inactive hint gives 0.
    EXPECT_EQ(h.plays(kButtonSound), c.want.instructions + c.want.hintRequested + c.want.paused);
    h.audio().clearCalls();
  }
}

TEST_F(LeftPanelTest, InstructionsOpenFromTheHelpButtonAndCloseThemselves) {
  build(LeftPanel::Panel_Learn);
  h.advance(1);
  h.tap(panel->Help_Button);
  auto* instructions = childOf<Instruction_Scene>(panel);
  ASSERT_TRUE(instructions);
  // The close item is found by its image at any depth below the page, and the page must have left
  // the panel by the time the tap returns.
  h.tap(itemShowing(instructions, "instruction_close-button.png"));
  EXPECT_FALSE(childOf<Instruction_Scene>(panel));
}

TEST_F(LeftPanelTest, ButtonsTakeNoTapsBeforeTheyPopIn) {
  build(LeftPanel::Panel_TimeChallenge);
  panel->Hint_Active = 1;  // active, but still at scale 0
  h.tap(panel->Hint_Button->position());
  h.tap(panel->Pause_Button->position());
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
  EXPECT_FALSE(childOf<PauseScreen>(panel));
}

TEST_F(LeftPanelTest, PausePopupKeepsTapsFromThePanel) {
  build(LeftPanel::Panel_TimeChallenge);
  h.advance(1.1);
  h.tap(panel->Pause_Button);
  // The hint becomes active after the popup has opened, so the popup is what stops this tap.
  // Hint_Active staying at 1 shows that the hint was not used up.
  panel->Hint_On();
  h.tap(panel->Hint_Button);
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
  EXPECT_EQ(panel->Hint_Active, 1);
}

TEST_F(LeftPanelTest, HiddenPanelIgnoresTaps) {
  // Hiding the owner leaves the panel's own visible flag on, so a check of that flag alone would
  // let the second round's taps through.
  for (bool hideOwner : {false, true}) {
    SCOPED_TRACE(hideOwner ? "owner hidden" : "panel hidden");
    build(LeftPanel::Panel_Play);
    h.advance(1.1);
    panel->Hint_On();
    (hideOwner ? static_cast<Node*>(owner) : panel)->setVisible(false);
    h.tap(panel->Hint_Button);
    h.tap(panel->Pause_Button);
    EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
    EXPECT_FALSE(childOf<PauseScreen>(panel));
    EXPECT_FALSE(Pause_Screen_Active);
    EXPECT_EQ(h.plays(kButtonSound), 0);
  }
}

// A pause popup opened under a result page would swallow every touch and strand the player.
TEST_F(LeftPanelTest, ARunThatIsOverTakesNoPauseHintOrHelpTaps) {
  enum class End { TimeUp, LastHeart, ResultPage };
  struct Case {
    const char* name;
    int type;
    End end;
  } cases[] = {
      {"lightning, the time is up", LeftPanel::Panel_Lightning, End::TimeUp},
      {"lightning, the last heart", LeftPanel::Panel_Lightning, End::LastHeart},
      {"time challenge, result page shown", LeftPanel::Panel_TimeChallenge, End::ResultPage},
      {"learning, result page shown", LeftPanel::Panel_Learn, End::ResultPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_state::reset();
    // One second on the clock and one heart, so a lightning run ends by a single step either way.
    build(c.type, {0, 1, 0, 1, 1});
    h.settings().setBool(keys::kTimeChallengeHintOn, false);
    h.advance(1.1);  // popped in
    panel->Hint_On();
    switch (c.end) {
      case End::TimeUp:
        panel->Start_Clock();
        h.advance(1.1);
        break;
      case End::LastHeart:
        panel->Heart_Dec();
        // 3.1 s are 186 ticks, just past the end call that comes 181 ticks after the last heart.
        h.advance(3.1);
        break;
      case End::ResultPage: panel->Close_Run(); break;
    }
    ASSERT_TRUE(panel->Run_Ended);
    // Ending the run may play sounds of its own; dropping them leaves only what the taps cause.
    h.audio().clearCalls();
    for (Sprite* button : {panel->Pause_Button, panel->Hint_Button, panel->Help_Button}) {
      // The pointer is null on a panel that has no such button.
      if (button) h.tap(button);
    }
    EXPECT_EQ(childOf<PauseScreen>(panel), nullptr);
    EXPECT_FALSE(Pause_Screen_Active);
    EXPECT_EQ(childOf<Instruction_Scene>(panel), nullptr);
    EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
    EXPECT_EQ(h.plays(kButtonSound), 0);
  }
}
