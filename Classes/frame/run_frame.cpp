/*
 * Carries one board of a challenge run from its side panel, through a single delayed step, to the
 * result popup. build has to succeed first, because the later methods use the owner and panel
 * without checking them. Both kinds of ending mark the run as over, but only the lightning one
 * refuses a second call.
 */
#include "frame/run_frame.h"

#include <utility>

#include "frame/draw_orders.h"
#include "frame/left_panel.h"
#include "frame/level_end.h"
#include "frame/menu_screen.h"
#include "frame/run_results.h"
#include "frame/run_state.h"

bool RunFrame::build(eng::Layer& owner) {
  owner_ = &owner;
  owner.setBackKeyEnabled(true);
  panel_ = addSidePanel(owner, run_.game, run_.mode, run_.panel);
  return panel_ != nullptr;
}

// There is one slot for the step and one timer key, which endLightningRun uses to cancel it. The
// timer captures this object, so the frame must still exist when it fires.
void RunFrame::nextStepAfter(double seconds, std::function<void()> step) {
  step_ = std::move(step);
  owner_->scheduleOnce(
      eng::timerKeyOf(&RunFrame::nextStep), [this] { nextStep(); }, seconds);
}

void RunFrame::nextStep() { step_(); }

void RunFrame::showNextBoard(eng::Ref<eng::Layer> next) { menu_screen::show(std::move(next), kNextBoardFade); }

LevelCompleted_LightingChallenge* RunFrame::endLightningRun(BoardShell& board) {
  if (over_) return nullptr;
  // Marked before anything is closed, so a repeated call returns null without a second popup.
  over_ = true;
  board.Close_Board();
  owner_->unschedule(eng::timerKeyOf(&RunFrame::nextStep));
  panel_->Close_Run();
  return run_results::endLightningRun(*owner_, run_.game, drawOrders(run_.game).lightningResult);
}

LevelCompleted_TimeChallenge* RunFrame::endTimeChallenge(int stars, int levels) {
  over_ = true;
  panel_->Close_Run();
  return run_results::endTimeChallenge(*owner_, run_.game, stars, levels, drawOrders(run_.game).timeChallengeResult);
}

LevelCompleted_TimeChallenge* RunFrame::endTimeChallengeOnKeys(int lastBoardStarsInFlight, int levels) {
  // The total is taken before the stars are sent to the panel, so they count once: 12 stored and 3
  // in flight give 15.
  const int total = RunState().stars() + lastBoardStarsInFlight;
  if (lastBoardStarsInFlight > 0) panel_->Star_Inc_Action(lastBoardStarsInFlight);
  return endTimeChallenge(total, levels);
}

void RunFrame::backKey() const { leaveToModeMenu(*owner_); }

bool startPanelClock(const BoardShell& board, LeftPanel& panel, ClockStart start) {
  if (board.isClosed()) return false;
  // Zeroed before the clock starts, and only on an open board; a closed one keeps its stored time.
  if (start == ClockStart::FromZero) RunState().setClock(0, 0);
  panel.Start_Clock();
  return true;
}
