/*
 * Opens the pause popup over panels of several types and leaves it by its buttons, the back key or
 * a change of scene. Three things are followed throughout: the global Pause_Screen_Active, which
 * keeps a clock from starting under the popup, the panel's clock, read from the stored seconds,
 * and the order of the recorded audio calls. The fixture clears those calls once the popup is
 * open, so index 0 is the first call made by the action under test.
 */
#include <functional>
#include <string>

#include "eng/recording_audio.h"
#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_screen_2.h"
#include "help/help_screen.h"
#include "pause_screen_fixture.h"

using namespace eng;
using pause_test::is;
using pause_test::PauseScreenTest;
using Kind = RecordingAudio::Kind;

namespace {

constexpr char kTimer[] = "timer.mp3";

// A level screen's own back key: it leaves the level for another scene.
class LeavesOnBack : public Layer {
 public:
  static Ref<LeavesOnBack> create() {
    Ref<LeavesOnBack> layer(new LeavesOnBack());
    layer->setBackKeyEnabled(true);
    return layer;
  }
  // The popup gets no call of its own here; it goes only because its scene does.
  void onBackKey() override { director().replaceScene(Scene::create()); }
};

// The index of the first call of `kind` (and file, if given) at or after `from`, or -1.
int indexOf(const std::vector<RecordingAudio::Call>& calls, Kind kind, const std::string& file = "", size_t from = 0) {
  for (size_t i = from; i < calls.size(); ++i)
    if (calls[i].kind == kind && (file.empty() || calls[i].file == file)) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST_F(PauseScreenTest, OpensOverThePanelWithTheFlagSet) {
  open(LeftPanel::Panel_TimeChallenge);
  EXPECT_EQ(pause->zOrder(), LeftPanel::kPauseScreenZ);
  EXPECT_TRUE(Pause_Screen_Active);
  EXPECT_EQ(pause->Paused_Label->string(), "Paused");
  EXPECT_EQ(pause->Paused_Label->parent(), pause->Popup);
}

// Play restarts the clock if it was running or due to start when pause was pressed, or if the
// owner asked for a start meanwhile. A stop by the owner under the popup cancels that. Panels of
// the learning type never restart here, whatever their clock was doing.
TEST_F(PauseScreenTest, PlayRestartsTheClockOnlyIfItWasRunning) {
  enum class Meanwhile { Nothing, OwnerStarts, OwnerStops };
  struct Case {
    const char* name;
    int type;
    Clock clock;
    Meanwhile meanwhile;
    bool restarts;
  } cases[] = {
      {"time challenge, running", LeftPanel::Panel_TimeChallenge, Clock::Running, Meanwhile::Nothing, true},
      {"time challenge, stopped", LeftPanel::Panel_TimeChallenge, Clock::Stopped, Meanwhile::Nothing, false},
      {"time challenge, start due", LeftPanel::Panel_TimeChallenge, Clock::StartPending, Meanwhile::Nothing, true},
      {"play, running", LeftPanel::Panel_Play, Clock::Running, Meanwhile::Nothing, true},
      {"lightning, running", LeftPanel::Panel_Lightning, Clock::Running, Meanwhile::Nothing, true},
      {"learning, running", LeftPanel::Panel_Learn, Clock::Running, Meanwhile::Nothing, false},
      {"learning, stopped", LeftPanel::Panel_Learn, Clock::Stopped, Meanwhile::Nothing, false},
      {"learning, start asked under the popup", LeftPanel::Panel_Learn, Clock::Stopped, Meanwhile::OwnerStarts, false},
      {"start asked under the popup", LeftPanel::Panel_TimeChallenge, Clock::Stopped, Meanwhile::OwnerStarts, true},
      {"stopped under the popup", LeftPanel::Panel_TimeChallenge, Clock::Running, Meanwhile::OwnerStops, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_state::reset();
    // Starts at 1:30, so that a single tick shows as a seconds value other than 30, whichever way
    // the panel counts.
    open(c.type, c.clock, {1, 30});
    if (c.meanwhile == Meanwhile::OwnerStarts) panel->Start_Clock();
    if (c.meanwhile == Meanwhile::OwnerStops) panel->Stop_Clock();
    // Long enough for two ticks, and for a start that was due when pause was pressed. Neither may
    // reach the clock while the popup is open.
    h.advance(2);
    ASSERT_EQ(stored(keys::kTimeChallengeS), 30);  // no clock under the popup
    EXPECT_EQ(h.plays(kTimer), 0);

    tap(pause->Play_Item);
    EXPECT_FALSE(Pause_Screen_Active);
    EXPECT_FALSE(panel_test::childOf<PauseScreen>(panel));
    EXPECT_EQ(h.plays(kTimer), c.restarts ? 1 : 0);
    h.advance(1.1);
    EXPECT_EQ(stored(keys::kTimeChallengeS) != 30, c.restarts) << stored(keys::kTimeChallengeS);

    // The ticking the start plays is cut at once: only the click is heard.
    const auto& calls = h.audio().calls();
    const int stop = indexOf(calls, Kind::StopAllEffects);
    ASSERT_GE(stop, 0);
    // If the clock restarts, its sound must come before the stop. If not, the limit is 0 and only
    // -1, meaning no such call, passes. A missing sound would also pass in the first case, but the
    // count checked above rules that out.
    EXPECT_LT(indexOf(calls, Kind::PlayEffect, kTimer), c.restarts ? stop : 0);
    // The click has to come after the stop, or it would be cut off with everything else.
    EXPECT_GT(indexOf(calls, Kind::PlayEffect, kButtonSound, stop), stop);
  }
}

// A flag left set would keep the next level's clock silent, so each way out is followed by
// building a new panel and starting its clock.
TEST_F(PauseScreenTest, FlagClearsHoweverThePopupGoes) {
  struct Case {
    const char* name;
    // The functions capture the fixture and read its pointers only when called, after open has set
    // them for the current case.
    std::function<void()> leave;
  } cases[] = {
      {"Play", [this] { tap(pause->Play_Item); }},
      {"Replay",
       [this] {
         // Replay needs a mode code that has a scene; without one the popup would stay open.
         Which_HelpScreen_Selected = 3;
         tap(pause->Replay_Item);
       }},
      {"Menu",
       [this] {
         which_main_view = 1;
         OpenSixOrFourTeenLevelScreen = 2;
         tap(pause->Menu_Item);
       }},
      {"the level's back key",
       [this] {
         owner->addChild(LeavesOnBack::create());
         h.back();
       }},
      {"its scene replaced",
       [this] {
         director().replaceScene(Scene::create());
         // The old scene, and the popup with it, goes when the replacement takes effect on the
         // next tick.
         h.advanceTicks(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_state::reset();
    open(LeftPanel::Panel_TimeChallenge);
    ASSERT_TRUE(Pause_Screen_Active);
    c.leave();
    EXPECT_FALSE(Pause_Screen_Active);
    // The next level's clock starts as it should.
    build(LeftPanel::Panel_TimeChallenge);
    h.audio().clearCalls();
    panel->Start_Clock();
    EXPECT_EQ(h.plays(kTimer), 1);
  }
}

// Modes 1 and 3 lead to the grid of levels, 2 and 4 to the mode menu. The same number serves as
// the panel type, so the panel matches the mode being left.
TEST_F(PauseScreenTest, MenuGoesToTheGridOfASeriesAndTheModeMenuOfAChallenge) {
  struct Case {
    int mode;
    bool (*opens)(const eng::Node*);
  } cases[] = {
      {1, &is<FinalLevelsToOpenGame>},
      {2, &is<LevelScreen_2>},
      {3, &is<FinalLevelsToOpenGame>},
      {4, &is<LevelScreen_2>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    game_state::reset();
    which_main_view = 2;
    OpenSixOrFourTeenLevelScreen = c.mode;
    open(c.mode);
    tap(pause->Menu_Item);
    EXPECT_FALSE(director().isFading());
    EXPECT_TRUE(c.opens(h.layer()));
    EXPECT_FALSE(Pause_Screen_Active);
    // The stop is the very first call, so the click that follows is still heard.
    EXPECT_EQ(indexOf(h.audio().calls(), Kind::StopAllEffects), 0);
    EXPECT_EQ(h.plays(kButtonSound), 1);
  }
}

TEST_F(PauseScreenTest, HelpOpensOverThePopupAndLeavesItAsItWas) {
  open(LeftPanel::Panel_TimeChallenge, Clock::Running);
  tap(pause->Help_Item);
  auto* help = panel_test::childOf<HelpScreen>(pause);
  ASSERT_TRUE(help);
  EXPECT_TRUE(HelpScreen_FromPauseScreen);
  EXPECT_TRUE(Pause_Screen_Active);
  EXPECT_EQ(indexOf(h.audio().calls(), Kind::StopAllEffects), 0);
  EXPECT_EQ(h.plays(kButtonSound), 1);

  help->removeFromParent();  // what the help page's Play does when opened from here
  // With the help page gone the popup is still open, so these two seconds must add nothing to the
  // clock.
  h.advance(2);
  EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), pause);
  EXPECT_TRUE(Pause_Screen_Active);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 0);
  tap(pause->Play_Item);  // the clock that ran before pause runs again
  h.advance(1.1);
  EXPECT_EQ(stored(keys::kTimeChallengeS), 1);
}

// The first pulse comes two seconds after opening: nothing runs at 1.9 s, and the buttons are
// moving at 2.1 s. The scales are read at 3.4 s, after the pulse has ended and before the next one
// at 4 s. By then Play has gone from 0.9 to 0.8 and Help from 1.0 to 0.9, while Share keeps its
// size.
TEST_F(PauseScreenTest, FourButtonsPulseEveryTwoSecondsAndShareNever) {
  open(LeftPanel::Panel_Play);
  EXPECT_FLOAT_EQ(pause->Play_Item->scale(), 0.9f);
  EXPECT_FLOAT_EQ(pause->Help_Item->scale(), 1.0f);
  h.advance(1.9);
  EXPECT_EQ(pause->Play_Item->numberOfRunningActions(), 0);
  h.advance(0.2);
  EXPECT_EQ(pause->Play_Item->numberOfRunningActions(), 1);
  EXPECT_EQ(pause->Help_Item->numberOfRunningActions(), 1);
  EXPECT_EQ(pause->Share_Item->numberOfRunningActions(), 0);
  h.advance(1.3);  // the longest wait (0.8 s) and both steps are over
  EXPECT_FLOAT_EQ(pause->Play_Item->scale(), 0.8f);
  EXPECT_FLOAT_EQ(pause->Replay_Item->scale(), 0.8f);
  EXPECT_FLOAT_EQ(pause->Menu_Item->scale(), 0.8f);
  EXPECT_FLOAT_EQ(pause->Help_Item->scale(), 0.9f);
  EXPECT_FLOAT_EQ(pause->Share_Item->scale(), 1.0f);
}
