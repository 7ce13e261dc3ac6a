/*
 * Builds the popup for a finished series and brings its stars to life one tick later. init() lays
 * out the frame, captions, an empty bar and the buttons, while EarnTotalStars() adds the total and
 * the percentage and sets the bar moving. The globals which_main_view and
 * OpenSixOrFourTeenLevelScreen are read again at each stage, to pick the captions, the percentage
 * rule and the scene to replay, so they must keep naming the finished series while the popup is
 * up.
 */
#include "frame/level_completed_glimbery_quest.h"

#include "eng/action.h"
#include "eng/director.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/mode_table.h"
#include "frame/node_building.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/star_sums.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

constexpr int kStarsPerLevel = 3;
constexpr double kBarFills = 3.0;
constexpr int kPercentZ = 100;

// How a game turns the stars of a series into a percentage: the total times a factor, truncated; a full
// set reads 100 where the game says so.
struct PercentRule {
  int game;
  int series;
  double factor;
  bool fullSetIsHundred;
};
// For 6 levels, 18 stars at factor 5 read 90, and for 14 levels, 42 stars at factor 2 read 84.
// Game 2 would reach 99 (18 x 5.5) and 96 (42 x 2.3 = 96.6, truncated), which is why its rows
// carry the full-set flag.
constexpr PercentRule kPercentRules[] = {
    {1, number(Mode::Learning), 5, false},  {1, number(Mode::Play), 2, false},
    {2, number(Mode::Learning), 5.5, true}, {2, number(Mode::Play), 2.3, true},
    {3, number(Mode::Learning), 5, false},  {3, number(Mode::Play), 2, false},
};

// Null means that the game and series have no percentage; EarnTotalStars then leaves the bar empty
// and adds no total.
const PercentRule* percentRule(int game, int series) {
  for (const PercentRule& rule : kPercentRules)
    if (rule.game == game && rule.series == series) return &rule;
  return nullptr;
}

int percentOf(const PercentRule& rule, int total) {
  // The flag acts on the exact full total. One star fewer goes through the factor again: 17 x 5.5
  // = 93.5 reads 93.
  if (rule.fullSetIsHundred && total == kStarsPerLevel * star_sums::levelsOf(rule.series)) return 100;
  return static_cast<int>(total * rule.factor);
}

}  // namespace

Ref<LevelCompleted_GlimberyQuest> LevelCompleted_GlimberyQuest::create() {
  Ref<LevelCompleted_GlimberyQuest> popup(new LevelCompleted_GlimberyQuest());
  if (!popup->init()) return nullptr;
  return popup;
}

bool LevelCompleted_GlimberyQuest::init() {
  demoClass::ShowFullScreenAd();
  // The stars are summed after the build, on the next tick.
  scheduleOnce(&LevelCompleted_GlimberyQuest::EarnTotalStars, 0);
  // The frame is built first because the bar and the title are added to Popup_Panel.
  if (!Build_Frame() || !Add_Celebration()) return false;

  Star_Image = popup::addSpriteAt(this, "star.png", 412, 434);
  Tick_Image = popup::addSpriteAt(this, "right.png", 612, 434);
  if (!Star_Image || !Tick_Image) return false;
  Star_Label = popup::addLabel(Star_Image, textf("%s", "Star"), 25, 0, 50);
  // Language numbers up to 9 get the smaller text for this caption.
  Correct_Label = popup::addLabel(Tick_Image, textf("%s", "Correct"), LanguageID <= 9 ? 20 : 25, 0, 50);
  if (!Star_Label || !Correct_Label) return false;

  return Build_Bar() && Build_Series_Captions() &&
         Build_Result_Buttons([this] { Action_Menu(); }, [this] { Action_Replay(); });
}

bool LevelCompleted_GlimberyQuest::Build_Bar() {
  Bar_Frame = popup::addSprite(Popup_Panel, "progressbar1.png", 0, -180);
  if (!Bar_Frame) return false;
  Ref<ProgressTimer> bar = ProgressTimer::create(Sprite::create("progressbar2.png"));
  if (!bar) return false;
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});  // fills from left to right
  // Empty until EarnTotalStars runs its action, which also starts from 0.
  bar->setPercentage(0);
  popup::placeAt(bar, Bar_Frame, -3, -7);
  Bar_Frame->addChild(bar);
  // A plain pointer is enough from here on: the bar is now a child of Bar_Frame, which outlasts
  // the local reference.
  Bar = bar;
  return true;
}

bool LevelCompleted_GlimberyQuest::Build_Series_Captions() {
  if (OpenSixOrFourTeenLevelScreen == number(Mode::Learning)) {
    Title_Label = popup::addLabel(Popup_Panel, textf("%s \n%s", "Learning", "Completed"), 40, 0, 100);
    Count_Label = popup::addLabel(Tick_Image, "6/6", 25, 0, -60);
  } else if (OpenSixOrFourTeenLevelScreen == number(Mode::Play)) {
    Title_Label = popup::addLabel(Popup_Panel, textf("%s %s", "Lives", "Challenge"), 40, 0, 80);
    Count_Label = popup::addLabel(Tick_Image, "14/14", 25, 0, -60);
  } else {
    // Another series is not a build failure: the popup goes up without a title and a level count,
    // and both pointers stay null.
    return true;
  }
  return Title_Label && Count_Label;
}

void LevelCompleted_GlimberyQuest::EarnTotalStars() {
  const int game = which_main_view;
  const int series = OpenSixOrFourTeenLevelScreen;
  const PercentRule* rule = percentRule(game, series);
  // Checked before anything is summed or added, so a missing rule cannot leave half a result on
  // the popup.
  if (!rule) return;

  const int levels = star_sums::levelsOf(series);
  Total_Stars = star_sums::seriesBest(director().settings(), game, series);
  const int percent = percentOf(*rule, Total_Stars);

  // The bar and the text share the truncated value. In game 1, 12 learning stars give 12 x 5 = 60,
  // so the bar runs from 0 to 60 beside "60 %".
  Bar->runAction(progressFromTo(kBarFills, 0, static_cast<float>(percent)));
  if (Label* percentLabel = nodes::adopt(this, Label::create(textf("%d %s", percent, "%"), "Arial", 30), kPercentZ)) {
    percentLabel->setPosition(730 * POSX, 295 * POSY);
    Percent_Label = percentLabel;
  }
  Total_Label = popup::addLabel(Star_Image, textf("%d/%d", Total_Stars, kStarsPerLevel * levels), 25, 0, -60);
}

void LevelCompleted_GlimberyQuest::Action_Menu() {
  playButtonSound();
  director().replaceScene(FinalLevelsToOpenGame::scene());
}

void LevelCompleted_GlimberyQuest::Action_Replay() {
  playButtonSound();
  // The run's level goes back to 1 before the series is looked up, so it is reset even when no row
  // is found and the popup stays.
  RunState().setLevel(1);
  const mode_table::Row* series = mode_table::find(which_main_view, OpenSixOrFourTeenLevelScreen);
  if (!series) return;
  // Each game's scenes read their first level from their own Pass_View_No.
  Pass_View_No = series->levelIndexOffset;
  // A row whose mode is not a series opens no scene from here.
  if (isSeries(series->mode)) director().replaceScene(series->scene());
}
