#include "path_sums/path_stage_2.h"

#include "eng/log.h"
#include "path_sums/challenge_draws.h"
#include "path_sums/path_stars.h"

using namespace eng;

namespace {

path_board::ModeStyle timeChallengeStyle() {
  path_board::ModeStyle style;
  style.starRule = &path_rules::pathStars;
  style.tray = &array_point_2;
  return style;
}

constexpr double kNavigateDelay = 6.0;

}  // namespace

Path_Stage_2::Path_Stage_2()
    : PathChallengeScreen(
          timeChallengeStyle(),
          {{Game::ZuzaViva, Mode::TimeChallenge, &Path_Stage_2_Left_Panel}, Counter::FromBuild, kNavigateDelay}) {}

bool Path_Stage_2::init() {
  // A round no run has (a run left between its last board and its end) starts a new run.
  round_ = Path_Stage_2_Completed + 1;
  if (round_ < 1 || round_ > kRounds) round_ = 1;
  Path_Stage_2_Completed = round_;
  const int entry = path_rules::drawRoundEntry(Path_Stage_2_Level, round_, [] { return director().random().next(); });
  log(LogLevel::Debug, "Zuza Viva time challenge: round %d", round_);
  return Build_Challenge(entry);
}

void Path_Stage_2::onRightCheck() {
  sidePanel()->Appreciation_Voice();
  PathChallenge::onRightCheck();
}

void Path_Stage_2::Navigate() {
  if (round_ < kRounds) {
    Next_Board();
  } else {
    End_Run();
  }
}

void Path_Stage_2::End_Run() {
  Path_Stage_2_Completed = 0;
  // Every star of the last board has landed by now.
  runFrame().endTimeChallengeOnKeys(0, kRounds);
}
