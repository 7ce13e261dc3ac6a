/*
 * Plays one lightning board: init draws an entry, builds the board and registers this screen as
 * the run's owner, through which TouchOff later ends the run.
 */
#include "path_sums/path_stage_4.h"

#include "path_sums/challenge_draws.h"
#include "path_sums/path_stars.h"

using namespace eng;

namespace {

path_board::ModeStyle lightningStyle() {
  path_board::ModeStyle style;
  style.hintButton = false;
  style.hintAtOnce = true;
  style.starRule = &path_rules::pathStars;
  style.tray = &array_point_4;
  return style;
}

constexpr double kNavigateDelay = 5.0;

}  // namespace

Path_Stage_4::Path_Stage_4()
    : PathChallengeScreen(
          lightningStyle(),
          {{Game::ZuzaViva, Mode::Lightning, &Path_Stage_4_Left_Panel}, Counter::FromClockStart, kNavigateDelay}) {}

bool Path_Stage_4::init() {
  const int entry = path_rules::drawLightningEntry(Path_TimeChallenge_View, [] { return director().random().next(); });
  if (!Build_Challenge(entry)) return false;
  sidePanel()->Set_Run_Owner(this);
  return true;
}

// Heart_Dec is called for the last heart too, since the panel's ending of the run hangs on it;
// clock and board are shut beforehand.
void Path_Stage_4::onWrongCheck() {
  // The last heart: nothing more is played on this board; the panel ends the run 3.0 s later.
  if (RunState().hearts() <= 1) {
    sidePanel()->Stop_Clock();
    Close_Board();
  }
  sidePanel()->Heart_Dec();
}

void Path_Stage_4::Navigate() {
  // The run may have ended during the 5.0 s delay, and then no new board may open.
  if (!runFrame().isOver()) Next_Board();
}

void Path_Stage_4::TouchOff() { runFrame().endLightningRun(*this); }
