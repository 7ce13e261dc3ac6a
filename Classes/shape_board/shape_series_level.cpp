#include "shape_board/shape_series_level.h"

#include <string>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/complete_screen.h"
#include "frame/left_panel.h"
#include "frame/level_screen_2.h"
#include "frame/menu_screen.h"
#include "frame/settings_keys.h"
#include "shape_board/star_rule.h"

using namespace eng;

namespace {

constexpr int kShapeSums = 1;
constexpr int kPanelZ = 1000000000;
constexpr Vec2 kPanelAway{100000, 100000};

void flushOrWarn(Settings& settings) {
  if (!settings.flush()) log(LogLevel::Error, "Shape Sums: the settings store could not be written");
}

}  // namespace

bool ShapeSeriesLevel::Build_Frame() {
  setBackKeyEnabled(true);
  Ref<LeftPanel> panel = LeftPanel::create();
  if (!panel) {
    log(LogLevel::Error, "Shape Sums: the side panel could not be built");
    return false;
  }
  addChild(panel, kPanelZ);
  panel->Which_Panel(series_.mode);
  panel->setVisible(true);
  setSidePanel(panel);
  *series_.panel = panel;

  CompleteScreen* popup = CompleteScreen::Add_To(this, CompleteScreen::kShapeSumsZ);
  if (!popup) {
    log(LogLevel::Error, "Shape Sums: the result popup could not be built");
    return false;
  }
  *series_.popup = popup;
  return true;
}

void ShapeSeriesLevel::Touch_On_Step() {
  if (stage().number == 1) sidePanel()->Startup_Voice();
}

void ShapeSeriesLevel::Wrong_Step() { sidePanel()->Wrong_Voice(); }

void ShapeSeriesLevel::End_Level() {
  const int minutes = storedMinutes();
  const int seconds = storedSeconds();
  stars_ = shape_rules::starsFor(wrongChecks(), clockMinutes(), clockSeconds());
  *series_.stars = stars_;
  sidePanel()->setPosition(kPanelAway);

  const int level = stage().number;
  // The lock after this level's own: the next level, or after a series' last level the next mode.
  Settings& settings = director().settings();
  settings.setBool(keys::levelLock(kShapeSums, keys::lockNumber(series_.mode, level) + 1), true);
  flushOrWarn(settings);

  Show_Result(minutes, seconds, stars_);
  Check_Total_Stars_Earned();
}

void ShapeSeriesLevel::Show_Result(int minutes, int seconds, int stars) {
  if (CompleteScreen* popup = resultPopup())
    popup->Call_CompleteScreen(minutes, seconds, series_.mode, stage().number, stars);
}

void ShapeSeriesLevel::Check_Total_Stars_Earned() {
  const int level = stage().number;
  const std::string key = keys::levelBestStars(kShapeSums, series_.mode, level);
  Settings& settings = director().settings();
  const int stored = settings.getInt(key);
  settings.setInt(key, shape_rules::bestStars(stored, stars_));
  flushOrWarn(settings);
  log(LogLevel::Debug, "Shape level %d: previous stars %d, stars earned %d", level, stored, stars_);
}

void ShapeSeriesLevel::onBackKey() {
  director().audio().stopAllEffects();
  // Off once the mode menu is on its way; a second press must not ask for it again.
  setBackKeyEnabled(!menu_screen::open<LevelScreen_2>());
}

int ShapeSeriesLevel::storedMinutes() { return director().settings().getInt(keys::kTimeChallengeM); }

int ShapeSeriesLevel::storedSeconds() { return director().settings().getInt(keys::kTimeChallengeS); }

void ShapeSeriesLevel::store(const char* key, int value) {
  Settings& settings = director().settings();
  settings.setInt(key, value);
  flushOrWarn(settings);
}
