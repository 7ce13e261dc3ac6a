// Spoken praise, start and wrong-answer voices.
#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/voice_tables.h"

using namespace eng;

namespace {

constexpr double kVoiceBlockSeconds = 2.5;
// The block is program-wide and outlives the panel's scene, so its end is a global timer.
constexpr char kVoiceBlockTimer[] = "LeftPanel::Falg_Reset";

void play(const voices::Table& table) { director().audio().playEffect(voices::pick(table)); }

}  // namespace

void LeftPanel::Appreciation_Voice() { play(voices::kAppreciation); }

void LeftPanel::Startup_Voice() { play(voices::kStartup); }

void LeftPanel::Wrong_Voice() {
  if (Vocal_Flag) return;
  play(voices::kWrong);
  Vocal_Flag = true;
  Scheduler& scheduler = director().scheduler();
  // A flag cleared by someone else may leave an old reset pending; the block runs from this voice.
  scheduler.unscheduleGlobal(kVoiceBlockTimer);
  scheduler.scheduleGlobal(kVoiceBlockTimer, &LeftPanel::Falg_Reset, kVoiceBlockSeconds);
}

void LeftPanel::Falg_Reset() { Vocal_Flag = false; }
