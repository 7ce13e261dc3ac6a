// The clock: a count-up of a level's time, or the one-minute count-down of a lightning run. The time lives
// in the run keys only, so the next scene of a run carries on where this one stopped.
#include <algorithm>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "frame/lightning_run_owner.h"
#include "frame/run_state.h"
#include "frame/stored_numbers.h"
#include "frame/text_format.h"
#include "frame/voice_tables.h"

using namespace eng;

namespace {

constexpr double kClockTick = 1.0;
constexpr int kHurryUpSecond = 20;

}  // namespace

LeftPanel::Callback LeftPanel::Tick() const {
  return PanelType == Panel_Lightning ? &LeftPanel::Timer_Method_Reverse : &LeftPanel::Timer_Method;
}

void LeftPanel::Start_Clock() {
  if (Pause_Screen_Active) {
    Clock_Was_Running = true;  // the popup's Play starts it
    return;
  }
  if (PanelType == Panel_Lightning && RunState().totalSeconds() <= 0) {
    // Started with no time left: it must not count below zero, and the run's end is not this call's to make.
    log(LogLevel::Info, "Count-down not started: no time left");
    return;
  }
  Timer_Sound_Id = director().audio().playEffect("timer.mp3");
  Clock_Icon->runAction(sequence({scaleTo(0.1, 1.05f * POSSCALE), scaleTo(0.1, POSSCALE)}));
  schedule(Tick(), kClockTick);
}

void LeftPanel::Stop_Clock() {
  Clock_Was_Running = false;
  unschedule(Tick());
  director().audio().stopEffect(Timer_Sound_Id);
}

void LeftPanel::Show_Clock(int minutes, int seconds) {
  Minutes_Label->setString(textf("%d :", minutes));
  Seconds_Label->setString(textf(seconds <= 9 ? "0%d" : "%d", seconds));
}

void LeftPanel::Set_Clock(int totalSeconds) {
  int minutes = totalSeconds / 60, seconds = totalSeconds % 60;
  Show_Clock(minutes, seconds);
  RunState().setClock(minutes, seconds);
}

void LeftPanel::Timer_Method() { Set_Clock(std::min(RunState().totalSeconds() + 1, stored::kMaxClockSeconds)); }

void LeftPanel::Timer_Method_Reverse() {
  // The hurry-up voice comes as the clock leaves :20, in every minute.
  if (RunState().seconds() == kHurryUpSecond && !Vocal_Flag)
    director().audio().playEffect(voices::pick(voices::kHurryUp));
  int left = std::max(0, RunState().totalSeconds() - 1);
  Set_Clock(left);
  if (left > 0) return;
  End_Run();
  unschedule(&LeftPanel::Timer_Method_Reverse);
}

void LeftPanel::End_Run() {
  if (Run_Ended) return;
  Run_Ended = true;
  LightningRunOwner* owner = Run_Owner;
  if (!owner) {
    log(LogLevel::Warning, "Lightning run over, but the panel has no run owner to end it");
    return;
  }
  // The next tick, on the panel's own timer: the owner holds the panel, so it is there when it runs.
  scheduleOnce(
      timerKeyOf(&LightningRunOwner::TouchOff), [owner] { owner->TouchOff(); }, 0);
}
