/*
 * Runs a challenge of three boards, one scene each, and carries the level number, the star total
 * and the last stage from scene to scene in program-wide variables. The init step builds the
 * panel, draws a stage and builds its board. A right check adds the stars and, after a delay,
 * opens the next scene, or after the third level stores the best total and then shows the result
 * popup.
 */
#include "shape_challenges/shapes_time_challenge.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/run_results.h"
#include "frame/run_state.h"
#include "frame/text_format.h"
#include "shape_board/star_rule.h"
#include "shape_challenges/challenge_rules.h"

using namespace eng;

namespace {

constexpr double kBestTotalDelay = 4.0;
constexpr double kPopupDelay = 0.5;

}  // namespace

Shapes_Time_Challenge::Shapes_Time_Challenge()
    : ShapeChallengeLevel({Game::ShapeSums, Mode::TimeChallenge, &left_panel}) {}

bool Shapes_Time_Challenge::init() {
  // A level no run has (a run left between its last check and its popup) starts a new run.
  if (Shape_Time_Which_Level < 1 || Shape_Time_Which_Level > shape_rules::kTimeChallengeLevels) {
    Shape_Time_Which_Level = 1;
  }
  // Kept for this scene, because onRightCheck moves the shared number on while this board is still
  // showing.
  level_ = Shape_Time_Which_Level;
  if (!Build_Panel()) return false;
  // Only the first level clears the clock and the total; levels 2 and 3 carry on with both, so
  // they cover the whole run.
  if (level_ == 1) {
    RunState().setClock(0, 0);
    Total_Stars_Shape_Level_2 = 0;
  }
  if (LeftPanel* panel = sidePanel(); panel->First_Label) {
    panel->First_Label->setString(textf("x %d", Total_Stars_Shape_Level_2));
  }
  const std::optional<shape_board::BoardLayout> layout = Generate_Random_Pattern();
  return layout && Build_Board(*layout);
}

std::optional<shape_board::BoardLayout> Shapes_Time_Challenge::Generate_Random_Pattern() {
  LeftPanel* panel = sidePanel();
  if (level_ == 1) {
    panel->Stop_Clock();
    setTouchEnabled(false);
  }
  if (panel->Level_Label) panel->Level_Label->setString(textf("%d/3", level_));
  // Until the assignment below, the variable still names the stage of the level before. On level 2
  // after stage 4, a first draw of 4 is replaced by a second draw; on level 1 the old value plays
  // no part.
  const int previous = shape_which_stage;
  shape_which_stage = shape_rules::drawTimeChallengeStage(level_, previous, [] { return director().random().next(); });
  log(LogLevel::Debug, "Shape time challenge level %d: stage %d", level_, shape_which_stage);
  return shape_board::boardLayout(Mode::TimeChallenge, shape_which_stage);
}

void Shapes_Time_Challenge::onTouchOn() {
  sidePanel()->Start_Clock();
  if (level_ == 1) sidePanel()->Startup_Voice();
}

void Shapes_Time_Challenge::onWrongCheck() { sidePanel()->Wrong_Voice(); }

void Shapes_Time_Challenge::onRightCheck() {
  LeftPanel* panel = sidePanel();
  // Moved on before the next scene is created, since its init reads this number to know its level.
  // After level 3 it holds 4, which init turns back into 1.
  Shape_Time_Which_Level = level_ + 1;
  panel->Appreciation_Voice();
  // Rated on this board's own stopwatch, not on the panel's clock, which runs on across the
  // levels.
  levelStars_ = shape_rules::starsFor(wrongChecks(), stopwatchMinutes(), stopwatchSeconds());
  // The clock stops before the stars fly, so the run's time never counts their flight.
  panel->Stop_Clock();
  panel->Star_Inc_Action(levelStars_);
  Total_Stars_Shape_Level_2 += levelStars_;
  if (level_ < shape_rules::kTimeChallengeLevels) {
    // The star count doubles as the delay, so the step waits longer when more stars have to fly.
    runFrame().nextStepAfter(levelStars_, [this] { Replace_Scene(); });
  } else {
    runFrame().nextStepAfter(kBestTotalDelay, [this] { Check_Total_Stars_Earned(); });
  }
}

void Shapes_Time_Challenge::Check_Total_Stars_Earned() {
  run_results::keepBestStars(Game::ShapeSums, Mode::TimeChallenge, Total_Stars_Shape_Level_2);
  scheduleOnce(&Shapes_Time_Challenge::Replace_To_Level_Screen, kPopupDelay);
}

void Shapes_Time_Challenge::Replace_To_Level_Screen() {
  // Reset here so that the next scene of this challenge begins a new run at level 1.
  Shape_Time_Which_Level = 1;
  // The best total was kept 0.5 s ago; keeping it again changes nothing.
  Keep_Result(runFrame().endTimeChallenge(Total_Stars_Shape_Level_2, shape_rules::kTimeChallengeLevels));
}
