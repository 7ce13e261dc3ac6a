/*
 * Builds a challenge board in a fixed order: frame, bank entry, puzzle, then the run frame, whose
 * side panel must be set before the voice, the clock and the solved-board steps can use it. A
 * solved board hands its stars to that panel and leaves the next step to the subclass's Navigate.
 */
#include "path_sums/path_challenge.h"

#include "eng/log.h"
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

  if (!runFrame_.build(*this)) return false;
  setSidePanel(runFrame_.panel());
  if (challenge_.counter == Counter::FromBuild) startStopwatch();
  scheduleOnce(&PathChallenge::Timer_Start, kClockStarts);
  sidePanel()->Startup_Voice();
  return true;
}

void PathChallenge::Timer_Start() {
  // Where the counter waits for the clock, it starts only if startPanelClock reports success.
  if (startPanelClock(*this, *sidePanel(), ClockStart::RunOn) && challenge_.counter == Counter::FromClockStart) {
    startStopwatch();
  }
}

void PathChallenge::onRightCheck() {
  // The clock stops before the stars fly, so the run's time never counts their flight.
  sidePanel()->Stop_Clock();
  sidePanel()->Star_Inc_Action(stars());
  runFrame_.nextStepAfter(challenge_.navigateDelay, [this] { Navigate(); });
}
