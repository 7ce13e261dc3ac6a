#include "frame/level_end.h"

#include <algorithm>
#include <string>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/complete_screen.h"
#include "frame/left_panel.h"
#include "frame/level_screen_2.h"
#include "frame/menu_screen.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"

using namespace eng;

namespace {

constexpr int kMaxStars = 3;

// How a game lays out the end of a level: the drawing orders of the side panel and the result popup, and
// where the panel goes out of sight.
struct GameFrame {
  int panel;
  int popup;
  Vec2 panelAway;
};

GameFrame frameOf(Game game) {
  switch (game) {
    case Game::ShapeSums: return {1000000000, CompleteScreen::kShapeSumsZ, {100000, 100000}};
    case Game::ZuzaViva: return {0, CompleteScreen::kZuzaVivaZ, {100000, 100000}};
    case Game::DoruduRedi: return {500, CompleteScreen::kDoruduRediZ, {1000000, 1000000}};
  }
  return {};
}

void flushOrWarn(Settings& settings) {
  if (!settings.flush()) log(LogLevel::Error, "Level end: the settings store could not be written");
}

}  // namespace

bool LevelEnd::build(Layer& owner) {
  owner_ = &owner;
  owner.setBackKeyEnabled(true);
  const GameFrame frame = frameOf(series_.game);
  // The popup first: at equal drawing orders (Dorudu Redi) the panel, added later, lies above it.
  return addPopup(owner, frame.popup) && addPanel(owner, frame.panel);
}

bool LevelEnd::addPanel(Layer& owner, int z) {
  Ref<LeftPanel> panel = LeftPanel::create();
  if (!panel) {
    log(LogLevel::Error, "Level end: the side panel could not be built");
    return false;
  }
  owner.addChild(panel, z);
  panel->Which_Panel(number(series_.mode));
  panel->setVisible(true);
  panel_ = panel;
  *series_.panel = panel;
  return true;
}

bool LevelEnd::addPopup(Layer& owner, int z) {
  CompleteScreen* popup = CompleteScreen::Add_To(&owner, z);
  if (!popup) {
    log(LogLevel::Error, "Level end: the result popup could not be built");
    return false;
  }
  *series_.popup = popup;
  return true;
}

CompleteScreen* LevelEnd::popup() const { return *series_.popup; }

void LevelEnd::startVoice(int level) const {
  if (level == 1 && panel_) panel_->Startup_Voice();
}

void LevelEnd::wrongVoice() const {
  if (panel_) panel_->Wrong_Voice();
}

void LevelEnd::end(const Solved& solved) {
  stars_ = series_.starRule(solved.wrongChecks, solved.minutes, solved.seconds);
  if (series_.stars) *series_.stars = stars_;
  parkPanel();

  // The lock after this level's own: the next level, or after a series' last level the next mode.
  Settings& settings = director().settings();
  settings.setBool(keys::levelLock(number(series_.game), keys::lockNumber(number(series_.mode), solved.level) + 1),
                   true);
  flushOrWarn(settings);

  showResult(solved.nextView, solved.minutes, solved.seconds, stars_);
  keepBestStars(solved.level);
}

void LevelEnd::lose(const Lost& lost) {
  // A panel left live under the lost page would open its pause popup over it.
  if (panel_) {
    panel_->Stop_Clock();
    panel_->setVisible(false);
  }
  parkPanel();
  showResult(lost.nextView, lost.minutes, lost.seconds, 0);
}

void LevelEnd::parkPanel() const {
  if (panel_) panel_->setPosition(frameOf(series_.game).panelAway);
}

void LevelEnd::showResult(int nextView, int minutes, int seconds, int stars) const {
  if (series_.timeShown == TimeShown::ClockKeys) {
    const RunState run;
    minutes = run.minutes();
    seconds = run.seconds();
  }
  if (CompleteScreen* shown = popup())
    shown->Call_CompleteScreen(minutes, seconds, modeCode(series_.game, series_.mode), nextView, stars);
}

void LevelEnd::keepBestStars(int level) const {
  const std::string key = keys::levelBestStars(number(series_.game), number(series_.mode), level);
  Settings& settings = director().settings();
  const int stored = stored::levelBestStars(settings, number(series_.game), number(series_.mode), level);
  settings.setInt(key, bestStars(stored, stars_));
  flushOrWarn(settings);
  log(LogLevel::Debug, "Level %d: previous stars %d, stars earned %d", level, stored, stars_);
}

void LevelEnd::backKey() const {
  if (owner_) {
    leaveToModeMenu(*owner_);
  } else {
    director().audio().stopAllEffects();
  }
}

void leaveToModeMenu(Layer& owner) {
  director().audio().stopAllEffects();
  owner.setBackKeyEnabled(!menu_screen::open<LevelScreen_2>());
}

int bestStars(int stored, int earned) {
  return std::max(std::clamp(stored, 0, kMaxStars), std::clamp(earned, 0, kMaxStars));
}
