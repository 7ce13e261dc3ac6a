/*
 * Carries a series level from its setup to its end, whichever board is being played. build() has
 * to run first, since it sets the owner, the panel and the series' popup variable that the later
 * calls read. A solved level passes through end(), which works out the stars, writes the next
 * lock, opens the popup and only then updates the stored best; a lost one passes through lose(),
 * which leaves the settings store alone. The popup is looked up in the series' variable at each
 * use, so showResult() opens nothing once that variable is null.
 */
#include "frame/level_end.h"

#include <algorithm>
#include <string>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/complete_screen.h"
#include "frame/draw_orders.h"
#include "frame/left_panel.h"
#include "frame/level_screen_2.h"
#include "frame/menu_screen.h"
#include "frame/off_screen.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"

using namespace eng;

namespace {

constexpr int kMaxStars = 3;

// Where a game's side panel goes out of sight.
Vec2 panelAway(Game game) { return game == Game::DoruduRedi ? off_screen::kFarther : off_screen::kFar; }

void flushOrWarn(Settings& settings) {
  if (!settings.flush()) log(LogLevel::Error, "Level end: the settings store could not be written");
}

}  // namespace

bool LevelEnd::build(Layer& owner) {
  // Kept before any step that can fail, so backKey() can still reach the mode menu after a build
  // that returned false.
  owner_ = &owner;
  owner.setBackKeyEnabled(true);
  // The popup first: at equal drawing orders (Dorudu Redi) the panel, added later, lies above it.
  if (!addPopup(owner, drawOrders(series_.game).levelResult)) return false;
  panel_ = addSidePanel(owner, series_.game, series_.mode, series_.panel);
  return panel_ != nullptr;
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
  // Set first because keepBestStars() takes the new result from stars_, not from an argument.
  stars_ = series_.starRule(solved.wrongChecks, solved.minutes, solved.seconds);
  if (series_.stars) *series_.stars = stars_;
  parkPanel();

  // The lock after this level's own: the next level, or after a series' last level the next mode.
  Settings& settings = director().settings();
  settings.setBool(keys::levelLock(number(series_.game), keys::lockNumber(number(series_.mode), solved.level) + 1),
                   true);
  // The lock is flushed before the popup opens, so it does not depend on what the player does
  // there. A failed write is logged and the level still ends normally.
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
  // The zero goes to the popup alone: stars_ is untouched, so stars() still gives the result of
  // the last solved level.
  showResult(lost.nextView, lost.minutes, lost.seconds, 0);
}

void LevelEnd::parkPanel() const {
  if (panel_) panel_->setPosition(panelAway(series_.game));
}

void LevelEnd::showResult(int nextView, int minutes, int seconds, int stars) const {
  if (series_.timeShown == TimeShown::ClockKeys) {
    // With ClockKeys the caller's minutes and seconds are replaced here; they reach the popup only
    // for SolvedTime.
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

LeftPanel* addSidePanel(Layer& owner, Game game, Mode mode, LeftPanel** kept) {
  Ref<LeftPanel> panel = LeftPanel::create();
  if (!panel) {
    log(LogLevel::Error, "The side panel could not be built");
    return nullptr;
  }
  owner.addChild(panel, drawOrders(game).sidePanel);
  panel->Which_Panel(number(mode));
  *kept = panel;
  return panel;
}

void leaveToModeMenu(Layer& owner) {
  director().audio().stopAllEffects();
  owner.setBackKeyEnabled(!menu_screen::open<LevelScreen_2>());
}

// Stored 2 and earned 1 keeps 2; stored 7 is cut to 3, so a damaged value is also repaired when
// keepBestStars() writes the result back.
int bestStars(int stored, int earned) {
  return std::max(std::clamp(stored, 0, kMaxStars), std::clamp(earned, 0, kMaxStars));
}
