#include "path_sums/path_challenge.h"

#include "eng/log.h"
#include "frame/level_end.h"
#include "path_sums/puzzle_bank.h"

using namespace eng;

namespace {

constexpr double kClockStarts = 3.0;

}  // namespace

bool PathChallenge::Build_Challenge(int entry) {
  which_main_view = number(Game::ZuzaViva);
  if (!Build_Frame()) return false;
  const std::optional<path_rules::PathPuzzle> puzzle =
      path_rules::bankEntry(entry, [] { return director().random().next(); });
  if (!puzzle) {
    log(LogLevel::Error, "Zuza Viva challenge: no bank entry %d", entry);
    return false;
  }
  bankEntry_ = entry;
  log(LogLevel::Debug, "Zuza Viva challenge: bank entry %d", entry);
  Build_Puzzle(*puzzle);

  Ref<LeftPanel> panel = LeftPanel::create();
  if (!panel) {
    log(LogLevel::Error, "Zuza Viva challenge: the side panel could not be built");
    return false;
  }
  addChild(panel);
  panel->Which_Panel(challenge_.panel);
  *challenge_.panelVariable = panel;
  setSidePanel(panel);
  if (challenge_.counter == Counter::FromBuild) startStopwatch();
  scheduleOnce(&PathChallenge::Timer_Start, kClockStarts);
  panel->Startup_Voice();
  return true;
}

void PathChallenge::Timer_Start() {
  // A board solved or lost in its first seconds keeps the run's clock stopped.
  if (isClosed()) return;
  sidePanel()->Start_Clock();
  if (challenge_.counter == Counter::FromClockStart) startStopwatch();
}

void PathChallenge::onRightCheck() {
  // The clock stops before the stars fly, so the run's time never counts their flight.
  sidePanel()->Stop_Clock();
  sidePanel()->Star_Inc_Action(stars());
  scheduleOnce(&PathChallenge::Navigate, challenge_.navigateDelay);
}

void PathChallenge::onBackKey() { leaveToModeMenu(*this); }
