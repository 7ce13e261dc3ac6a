// The three buttons and where they lead, by the game-and-series code of the level just played.
#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/complete_screen.h"
#include "frame/draw_orders.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/level_screen_2.h"
#include "frame/mode_table.h"
#include "frame/run_state.h"

using namespace eng;

namespace {

constexpr double kFade = 1.0;
constexpr double kPulseStep = 0.2;

// What becomes of this popup when the set-completed popup takes over after a series' last level.
enum class Handover { RemoveThis, StopStars, KeepStars };

// Shape Sums hands over for good; the other games keep their popup under it, a learning series with its
// stars stopped.
Handover handoverOf(const mode_table::Row& series) {
  if (series.game == Game::ShapeSums) return Handover::RemoveThis;
  return series.mode == Mode::Learning ? Handover::StopStars : Handover::KeepStars;
}

// The series a result popup code belongs to.
const mode_table::Row* seriesOf(int code) {
  const mode_table::Row* row = mode_table::find(code);
  return row && row->popupCode == code ? row : nullptr;
}

}  // namespace

bool CompleteScreen::Press(MenuItem* item, float pulseX, float pulseY) {
  // One press leaves the popup; a second one (another finger, or a button still showing under the
  // set-completed popup) would step the level back again or open a second popup.
  if (Leaving) return false;
  Leaving = true;
  Audio& audio = director().audio();
  audio.stopAllEffects();
  playButtonSound();
  item->runAction(sequence({scaleTo(kPulseStep, pulseX * POSX, pulseY * POSY), scaleTo(kPulseStep, POSSCALE)}));
  return true;
}

void CompleteScreen::MenuAction() {
  if (!Press(Level_Item, 1.0f, 1.1f)) return;
  RunState().setHearts(RunState::kFullHearts);
  const bool series = isSeries(static_cast<Mode>(OpenSixOrFourTeenLevelScreen));
  director().replaceScene(series ? FinalLevelsToOpenGame::scene() : LevelScreen_2::scene(), kFade);
}

void CompleteScreen::NextAction() {
  if (!Press(Next_Item, 1.1f, 1.0f)) return;
  RunState().setHearts(RunState::kFullHearts);
  Pending_Action = kPendingNext;
  Navigation();
}

void CompleteScreen::ReplayAction() {
  if (!Press(Replay_Item, 1.0f, 1.1f)) return;
  Pending_Action = kPendingReplay;
  Navigation();
}

void CompleteScreen::Replay_Step_Back() {
  Pass_View_No -= 1;
  RunState run;
  int level = run.level();
  // A lost level is played again with full hearts and the same level count; a won one counts again.
  if (run.hearts() == 0)
    run.setHearts(RunState::kFullHearts);
  else
    level -= 1;
  run.setLevel(level);
}

void CompleteScreen::Navigation() {
  if (Pending_Action == kPendingReplay) Replay_Step_Back();
  if (Pending_Action != kPendingNext && Pending_Action != kPendingReplay) return;

  const mode_table::Row* series = seriesOf(Pass_Bunch_No);
  if (!series) {
    log(LogLevel::Warning, "CompleteScreen: no series with code %d", Pass_Bunch_No);
    return;
  }
  if (Pass_View_No != series->lastView()) {
    director().replaceScene(series->scene(), kFade);
    return;
  }
  const int z = drawOrders(series->game).setCompleted;
  switch (handoverOf(*series)) {
    case Handover::RemoveThis:
      if (Hand_Over_To_Set_Completed(z)) removeFromParent();
      break;
    case Handover::StopStars:
      Stop_Stars();
      Hand_Over_To_Set_Completed(z);
      break;
    case Handover::KeepStars: Hand_Over_To_Set_Completed(z); break;
  }
}

bool CompleteScreen::Hand_Over_To_Set_Completed(int z) {
  Node* screen = parent();
  Ref<LevelCompleted_GlimberyQuest> done = screen ? LevelCompleted_GlimberyQuest::create() : nullptr;
  if (!done) {
    // The player must not be left without a way on: this popup stays and takes a press again.
    log(LogLevel::Error, "CompleteScreen: the set-completed popup could not be shown");
    Leaving = false;
    return false;
  }
  screen->addChild(done, z);
  return true;
}

void CompleteScreen::Stop_Stars() {
  for (Sprite* star : Star_Sprites) star->stopAllActions();
}
