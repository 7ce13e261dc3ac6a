#include "puzzle_sums/subtract_play.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/complete_screen.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_frame.h"
#include "frame/run_state.h"
#include "puzzle_sums/star_rule.h"

using namespace eng;

namespace {

const LevelEnd::Series kPlaySeries{Game::DoruduRedi, Mode::Play, &Sub_Play_LeftPanel,
                                   &CS_Play,         nullptr,    &subtract_rules::starsFor};

// The tick button stands above the tiles and comes in silently.
const SubtractBoardMode kPlayBoard{20, false, SubtractBoardMode::Drops::Instant, true, subtract_rules::Version::Plain};

}  // namespace

Subtract_Play::Subtract_Play() : SubtractSeriesLevel(kPlaySeries) {}

Ref<Subtract_Play> Subtract_Play::create() {
  Ref<Subtract_Play> screen(new Subtract_Play());
  return screen->init() ? screen : nullptr;
}

Ref<Scene> Subtract_Play::scene() { return Scene::holding(create()); }

bool Subtract_Play::init() {
  if (!Build_Level(kPlayBoard, &subtract_rules::playPuzzle)) return false;
  // After the board's touch-on of the same moment: touch comes on first, then the clock starts.
  scheduleOnce(&Subtract_Play::Timer_Method, kPlayStarts);
  return true;
}

void Subtract_Play::Timer_Method() { startPanelClock(*this, *sidePanel(), ClockStart::FromZero); }

void Subtract_Play::onWrongCheck() {
  // One heart or fewer left: this check takes the last one, and the level is lost.
  if (RunState().hearts() <= 1) {
    log(LogLevel::Debug, "LEvel Failedddddd");
    const RunState run;
    loseLevel(ending(), {level() + 1, run.minutes(), run.seconds()});
    return;
  }
  ending().wrongVoice();
  sidePanel()->Hint_On();
  startHintPoll();
  sidePanel()->Heart_Dec();
}

void Subtract_Play::onRightCheck() {
  sidePanel()->Stop_Clock();
  RunState run;
  run.setLevel(run.level() + 1);
  Celebrate();
  ending().end({level(), level() + 1, wrongChecks(), run.minutes(), run.seconds()});
}
