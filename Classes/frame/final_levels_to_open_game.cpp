/*
 * Builds the level grid for the game and series held in the globals and leads a tap to the level's
 * scene. The build recounts the stars, raises the stored shown stars and only then creates the
 * buttons, which read those values. A tap passes through Selection, which sets InnerLevelNumber as
 * a latch and schedules Navigation; that puts the level index into Pass_View_No and replaces the
 * scene. The latch is freed when the pick is refused or the scene cannot be built.
 */
#include "frame/final_levels_to_open_game.h"

#include <string>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/design_units.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/level_screen_2.h"
#include "frame/mode_table.h"
#include "frame/node_building.h"
#include "frame/run_state.h"
#include "frame/star_sums.h"
#include "frame/stored_numbers.h"

using namespace eng;

namespace {

constexpr char kFont[] = "Cars";
constexpr float kTotalFontSize = 45;
constexpr float kNumberFontSize = 70;
constexpr Vec2 kTotalPanelAt{495, 711};
constexpr double kNavigationDelay = 1.0;
constexpr double kHopTime = 0.5;
constexpr float kHopHeight = 20;
constexpr int kHops = 2;
constexpr int kFlowers = 4;

// Level buttons fill rows from the top, left to right (design units).
constexpr float kLearningColumns[] = {300, 500, 700};
constexpr float kLearningRows[] = {600, 300};
constexpr float kPlayColumns[] = {200, 350, 500, 650, 800};
constexpr float kPlayRows[] = {600, 400, 200};

// Yellow stars on a level's strip, from the strip's centre.
constexpr Vec2 kStarOffsets[FinalLevelsToOpenGame::kStarsPerLevel] = {{-40, 0}, {0, 5}, {40, 0}};

template <size_t C, size_t R>
Vec2 inGrid(const float (&columns)[C], const float (&rows)[R], int level) {
  // Levels count from 1, so level 8 on the play grid has i = 7: column 7 % 5 = 2 and row 7 / 5 =
  // 1, which gives (500, 400). The grid must have a cell for the level, as the indexes are not
  // checked.
  const size_t i = static_cast<size_t>(level - 1);
  return {columns[i % C], rows[i / C]};
}

Vec2 levelPosition(int series, int level) {
  return series == number(Mode::Learning) ? inGrid(kLearningColumns, kLearningRows, level)
                                          : inGrid(kPlayColumns, kPlayRows, level);
}

// The levels the grid shows: none for a game outside 1..3 or a mode that is not a series.
int levelsShown(int game, int series) {
  const mode_table::Row* mode = mode_table::find(game, series);
  return mode ? mode->levels : 0;
}

// The stored flag means open, in spite of its key's name: true lets the level be picked.
bool isLevelOpen(int game, int series, int level) {
  return director().settings().getBool(keys::levelLock(game, keys::lockNumber(series, level)));
}

}  // namespace

Ref<FinalLevelsToOpenGame> FinalLevelsToOpenGame::create() {
  Ref<FinalLevelsToOpenGame> screen(new FinalLevelsToOpenGame());
  if (!screen->init()) return nullptr;
  return screen;
}

Ref<Scene> FinalLevelsToOpenGame::scene() { return Scene::holding(create()); }

bool FinalLevelsToOpenGame::init() {
  setTouchEnabled(true);
  // A pick left over from an earlier visit would make Selection ignore every tap, because
  // Navigation does not clear the number when it succeeds.
  InnerLevelNumber = 0;
  if (!Add_Backdrop(Background, Overlay) || !Build_Total()) return false;

  const int game = which_main_view;
  const int series = OpenSixOrFourTeenLevelScreen;
  const int levels = levelsShown(game, series);
  star_sums::recountSeries(director().settings());
  // Comes before the buttons are built, because Build_Level draws the stars from the stored shown
  // count.
  Raise_Drawn_Stars(game, series, levels);
  // finalStars gives null for numbers outside its ranges; the test on levels keeps such a game or
  // mode from being dereferenced.
  if (levels > 0) Total_Label->setString(std::to_string(*game_state::finalStars(game, series)));
  for (int level = 1; level <= levels; ++level)
    if (!Build_Level(game, series, level)) return false;

  Back_Button = Add_Back_Button([this](MenuItem*) { Action_Back(); }, Back_Menu);
  return Back_Button != nullptr;
}

bool FinalLevelsToOpenGame::Build_Total() {
  Ref<Sprite> panel = Sprite::create("Pannel_TotalLevelStar.png");
  Ref<Label> total = Label::create("", kFont, kTotalFontSize);
  if (!panel || !total) return false;
  panel->setScale(POSX, POSY);
  panel->setPosition(design_units::designPoint(kTotalPanelAt));
  addChild(panel, 0);
  const Size size = panel->contentSize();
  // The label is a child of the panel, so its place is given in the panel's own units, without
  // POSX and POSY.
  total->setPosition(size.width / 2 + 20, size.height / 2);
  panel->addChild(total);
  Total_Panel = panel;
  Total_Label = total;
  return true;
}

void FinalLevelsToOpenGame::Raise_Drawn_Stars(int game, int series, int levels) {
  Settings& store = director().settings();
  for (int level = 1; level <= levels; ++level) {
    const int best = stored::levelBestStars(store, game, series, level);
    // With 1 shown and a best of 3 the stored count becomes 3; equal or lower values cost no write
    // and no flush.
    if (best > stored::levelShownStars(store, game, series, level)) {
      store.setInt(keys::levelShownStars(game, series, level), best);
      store.flush();
    }
  }
}

bool FinalLevelsToOpenGame::Build_Level(int game, int series, int level) {
  Ref<MenuItemImage> button = MenuItemImage::create("InnerView_GeneralButton.png", "InnerView_GeneralButton.png",
                                                    [this](MenuItem* item) { Selection(item); });
  Ref<Sprite> strip = Sprite::create("InnterLevel_DarkStars.png");
  Ref<Label> number = Label::create(std::to_string(level), kFont, kNumberFontSize);
  if (!button || !strip || !number) return false;
  const int i = level - 1;
  button->setScale(POSSCALE);
  button->setTag(level);
  // Each button gets a menu of its own, and Paricle_Reset later takes the flower's place from that
  // menu, not from the button.
  Menu* menu = nodes::addAlone(this, button, design_units::designPoint(levelPosition(series, level)));
  if (!menu) return false;

  const Size buttonSize = button->contentSize();
  strip->setPosition(buttonSize.width / 2, buttonSize.height / 2 - 50);
  button->addChild(strip);
  number->setPosition(buttonSize.width / 2, buttonSize.height / 2);
  button->addChild(number);

  const Size stripSize = strip->contentSize();
  for (int s = 0; s < kStarsPerLevel; ++s) {
    Ref<Sprite> star = Sprite::create("InnerLevel_YellowStar" + std::to_string(s + 1) + ".png");
    // One star that cannot be created fails the whole screen: the false travels through init, and
    // create returns nothing.
    if (!star) return false;
    star->setPosition(stripSize.width / 2 + kStarOffsets[s].x, stripSize.height / 2 + kStarOffsets[s].y);
    // The stars start hidden because Show_Earned_Stars only turns them on; a count of 0 leaves all
    // three hidden.
    star->setVisible(false);
    strip->addChild(star);
    Yellow_Stars[i][s] = star;
  }
  Level_Buttons[i] = button;
  Level_Menus[i] = menu;
  Star_Strips[i] = strip;
  Number_Labels[i] = number;

  // Has to follow the loop above, which fills the Yellow_Stars entries this call reads.
  Show_Earned_Stars(level, stored::levelShownStars(director().settings(), game, series, level));
  if (!isLevelOpen(game, series, level)) {
    // Dimming changes only the look. The button still reports taps, and Selection tests the lock
    // itself.
    button->setOpacity(kLockedOpacity);
    log(LogLevel::Debug, "Level %d is locked", level);
  }
  return true;
}

void FinalLevelsToOpenGame::Show_Earned_Stars(int level, int count) {
  if (level < 1 || level > kMaxLevels || count < 1 || count > kStarsPerLevel) return;
  for (int s = 0; s < count; ++s)
    if (Sprite* star = Yellow_Stars[level - 1][s]) star->setVisible(true);
}

void FinalLevelsToOpenGame::Selection(MenuItem* item) {
  // A second tap during the wait is ignored; otherwise it would change the level that Navigation
  // is about to open.
  if (InnerLevelNumber != 0) return;
  InnerLevelNumber = item->tag();
  const int game = which_main_view;
  const int series = OpenSixOrFourTeenLevelScreen;
  const int level = InnerLevelNumber;
  // Levels outside the series have no lock that opens.
  if (levelsShown(game, series) == 0 || !isLevelOpen(game, series, level)) {
    // A refused pick frees the latch at once, so the next tap is judged afresh.
    InnerLevelNumber = 0;
    return;
  }
  director().audio().playEffect(kPickSound);
  // The hops take 0.5 s in all and so finish before Navigation runs at 1.0 s. Their target (0, 0)
  // is the button's place inside its own menu.
  Level_Buttons[level - 1]->runAction(jumpTo(kHopTime, {0, 0}, kHopHeight, kHops));
  Paricle_Reset();
  scheduleOnce(&FinalLevelsToOpenGame::Navigation, kNavigationDelay);
}

void FinalLevelsToOpenGame::Paricle_Reset() {
  const int level = InnerLevelNumber;
  if (level < 1 || level > kMaxLevels || !Level_Menus[level - 1]) return;
  // The remainder is 0 to 3, so adding 1 picks a file from 1 to 4: a draw of 10 gives 10 % 4 + 1 =
  // 3.
  const uint32_t flower = director().random().next() % kFlowers + 1;
  Add_Flower("New_Flower_" + std::to_string(flower) + ".plist", Level_Menus[level - 1]->position());
}

void FinalLevelsToOpenGame::Navigation() {
  const int game = which_main_view;
  const int series = OpenSixOrFourTeenLevelScreen;
  const int level = InnerLevelNumber;
  if (levelsShown(game, series) == 0) return;
  // Only the play series also stores its level in the run state here.
  if (series == number(Mode::Play)) {
    RunState().setLevel(level);
  }
  const mode_table::Row* mode = mode_table::find(game, series);
  if (!mode) return;
  // Set before the scene is built, so the new scene can read it. Level 5 with an offset of 1 gives
  // index 5.
  Pass_View_No = level - 1 + mode->levelIndexOffset;
  Ref<Scene> scene = mode->scene();
  if (!scene) {
    // A scene that could not be built leaves the grid taking picks again.
    log(LogLevel::Warning, "The next screen could not be built; staying on this one");
    InnerLevelNumber = 0;
    return;
  }
  director().replaceScene(scene, mode->levelFade);
}

void FinalLevelsToOpenGame::Action_Back() {
  playButtonSound();
  menu_screen::open<LevelScreen_2>();
}
