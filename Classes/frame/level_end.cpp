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
constexpr Vec2 kPanelAway{100000, 100000};

struct GameOrders {
  int panel;
  int popup;
};

GameOrders ordersOf(Game game) {
  switch (game) {
    case Game::ShapeSums: return {1000000000, CompleteScreen::kShapeSumsZ};
    case Game::ZuzaViva: return {0, CompleteScreen::kZuzaVivaZ};
    case Game::DoruduRedi: return {500, CompleteScreen::kDoruduRediZ};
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
  const GameOrders orders = ordersOf(series_.game);
  Ref<LeftPanel> panel = LeftPanel::create();
  if (!panel) {
    log(LogLevel::Error, "Level end: the side panel could not be built");
    return false;
  }
  owner.addChild(panel, orders.panel);
  panel->Which_Panel(number(series_.mode));
  panel->setVisible(true);
  panel_ = panel;
  *series_.panel = panel;

  CompleteScreen* popup = CompleteScreen::Add_To(&owner, orders.popup);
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
  if (panel_) panel_->setPosition(kPanelAway);

  // The lock after this level's own: the next level, or after a series' last level the next mode.
  Settings& settings = director().settings();
  settings.setBool(keys::levelLock(number(series_.game), keys::lockNumber(number(series_.mode), solved.level) + 1),
                   true);
  flushOrWarn(settings);

  if (series_.timeShown == TimeShown::SolvedTime) {
    showResultAt(solved.minutes, solved.seconds, solved.nextView, stars_);
  } else {
    showResult(solved.nextView, stars_);
  }
  keepBestStars(solved.level);
}

void LevelEnd::showResult(int nextView, int stars) const {
  const RunState run;
  showResultAt(run.minutes(), run.seconds(), nextView, stars);
}

void LevelEnd::showResultAt(int minutes, int seconds, int nextView, int stars) const {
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
