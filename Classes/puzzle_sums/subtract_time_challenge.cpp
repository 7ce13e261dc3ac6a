#include "puzzle_sums/subtract_time_challenge.h"

#include <algorithm>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/menu_screen.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"
#include "puzzle_sums/puzzle_draw.h"
#include "puzzle_sums/star_rule.h"
#include "puzzle_sums/subtract_challenge_frame.h"

using namespace eng;

namespace {

const SubtractBoardMode kTimeChallengeBoard{5, true, SubtractBoardMode::Drops::Instant, false,
                                            subtract_rules::Version::Harder};

constexpr double kNextPuzzleDelay = 5.0;
constexpr double kFadeSeconds = 1.0;
constexpr int kPlaySeriesLock = 8;

void flushOrWarn(Settings& settings) {
  if (!settings.flush()) log(LogLevel::Error, "Dorudu Redi: the settings store could not be written");
}

}  // namespace

Ref<Subtract_TimeChallenge> Subtract_TimeChallenge::create() {
  Ref<Subtract_TimeChallenge> screen(new Subtract_TimeChallenge());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Subtract_TimeChallenge::scene() { return Scene::holding(create()); }

bool Subtract_TimeChallenge::init() {
  setBackKeyEnabled(true);
  which_main_view = number(Game::DoruduRedi);
  puzzleNumber_ =
      subtract_rules::drawTimeChallengePuzzle(Sub_TimeChallenge_View, [] { return director().random().next(); });
  log(LogLevel::Debug, "Current View = %d", puzzleNumber_);
  LeftPanel* panel = subtract_challenge::addPanel(*this, LeftPanel::Panel_TimeChallenge, Sub_TimeChallenge_LeftPanel);
  if (!panel) return false;
  setSidePanel(panel);
  if (!Build_Board(kTimeChallengeBoard, subtract_rules::findPuzzle(puzzleNumber_, subtract_rules::Version::Harder)))
    return false;
  scheduleOnce(&Subtract_TimeChallenge::Timer_Method, kPlayStarts);
  panel->Startup_Voice();
  return true;
}

void Subtract_TimeChallenge::Timer_Method() {
  if (!isClosed()) sidePanel()->Start_Clock();
}

void Subtract_TimeChallenge::Wrong_Check() {
  Start_Hint_Poll();
  countWrongCheck();
  sidePanel()->Wrong_Voice();
  sidePanel()->Hint_On();
}

void Subtract_TimeChallenge::Right_Check() {
  sidePanel()->Stop_Clock();
  sidePanel()->Appreciation_Voice();
  // The panel's pause and hint take no more taps on a solved puzzle.
  sidePanel()->setTouchEnabled(false);
  unschedule(&Subtract_TimeChallenge::Timer_Method);
  Close_Board();
  Celebrate();
  stars_ = subtract_rules::starsFor(wrongChecks(), counterMinutes(), counterSeconds());
  const int level = RunState().level();
  log(LogLevel::Debug, "Level = %d", level);
  if (level >= kPuzzles) {
    End_Run(stars_);
  } else {
    sidePanel()->Star_Inc_Action(stars_);
    scheduleOnce(&Subtract_TimeChallenge::Navigate, kNextPuzzleDelay);
  }
}

void Subtract_TimeChallenge::End_Run(int stars) {
  Settings& settings = director().settings();
  const int game = number(Game::DoruduRedi);
  settings.setBool(keys::levelLock(game, kPlaySeriesLock), true);
  // The first two puzzles' stars have landed; this one's land after the total is taken.
  const RunState run;
  const int total = run.stars() + stars;
  const int best = stored::runBestStars(settings, game, number(Mode::TimeChallenge));
  if (best <= total) settings.setInt(keys::runBestStars(game, number(Mode::TimeChallenge)), total);
  flushOrWarn(settings);
  sidePanel()->Star_Inc_Action(stars);
  Ref<LevelCompleted_TimeChallenge> popup = LevelCompleted_TimeChallenge::create();
  if (!popup) {
    log(LogLevel::Error, "Dorudu Redi: the time-challenge popup could not be built");
    return;
  }
  popup->setValues(run.minutes(), run.seconds(), total, kPuzzles);
  addChild(popup, kPanelZ);
}

void Subtract_TimeChallenge::Navigate() {
  RunState run;
  run.setLevel(run.level() + 1);
  menu_screen::show(create(), kFadeSeconds);
}

void Subtract_TimeChallenge::onBackKey() { subtract_challenge::leaveForModeMenu(*this); }
