/*
 * Shows the four modes of the game in which_main_view and opens the screen that belongs to the
 * mode picked. init() first clears what an earlier run left and recounts the stars, since the
 * labels built next print those counts. A tap goes to Selection(), which checks the mode's lock,
 * prepares the run and leaves a mode code in Which_HelpScreen_Selected; a second later
 * Navigation() reads that code and opens a help page, the level list or a challenge popup.
 * Pick_Tag holds off further taps in between and returns to 0 when the mode is locked or its
 * screen fails to open.
 */
#include "frame/level_screen_2.h"

#include <string>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/design_units.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen.h"
#include "frame/localised_text.h"
#include "frame/mode_screens.h"
#include "frame/mode_table.h"
#include "frame/node_building.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/star_sums.h"

using namespace eng;

namespace {

constexpr char kFont[] = "Cars";
constexpr float kTotalFontSize = 40;
constexpr float kModeFontSize = 20;
constexpr Color3 kCaptionColour{165, 42, 42};
constexpr Vec2 kCentre{512, 384};
constexpr double kNavigationDelay = 1.0;
// Long enough for one round of pulses to finish before the next: the latest button starts at 0.8 s
// and takes two steps of 0.1 s, so it ends at about 1.0 s.
constexpr double kPulseInterval = 2.0;
constexpr double kPulseStep = 0.1;
constexpr float kPulseScale = 1.1f;
constexpr char kPickFlower[] = "Small_Flower_Orange_3.plist";

// The learning button's picture, by game.
constexpr const char* kLearningImages[keys::kGames] = {"Level_Ring.png", "LevelButton_Empty.png",
                                                       "LevelButton_Calc.png"};

// One mode button: its picture (null: the game's learning picture), where it and its caption go, the
// caption's words joined by a separator, and what follows the star count.
struct ModeRow {
  const char* image;
  Vec2 button;
  Vec2 caption;
  const char* firstWord;
  const char* separator;
  const char* secondWord;  // null: a one-word caption
  const char* countSuffix;
};

// clang-format off
constexpr ModeRow kModeRows[LevelScreen_2::kModes] = {
  {nullptr,                      {365, 500}, {365, 590}, "Learn",     "",      nullptr,     " /18"},
  {"LevelButton_Time_Clock.png", {635, 500}, {635, 590}, "Time",      " ",     "Challenge", " /9"},
  {"LevelButton_Char.png",       {365, 252}, {365, 360}, "lives",     " \n ",  "Challenge", " /42"},
  {"LevelButton_Star.png",       {635, 252}, {635, 360}, "countdown", " \n ",  "Challenge", ""},
};
// clang-format on

// Start delays of the learning, time, play and lightning buttons, one row per order.
constexpr double kPulseOrders[3][LevelScreen_2::kModes] = {
    {0.2, 0.4, 0.6, 0.8},
    {0.8, 0.6, 0.4, 0.2},
    {0.2, 0.2, 0.2, 0.2},
};

// Which captions are looked up in the player's language: Zuza Viva's play and lightning captions, Dorudu
// Redi's learning, time and play captions.
bool isLocalised(int game, int mode) {
  // Both comparisons rely on the order of the mode numbers: learning 1, time 2, play 3, lightning
  // 4, the same order as the rows of kModeRows.
  switch (game) {
    case 2: return mode >= LevelScreen_2::Play;
    case 3: return mode <= LevelScreen_2::Play;
    default: return false;
  }
}

std::string captionOf(int game, int mode) {
  const ModeRow& row = kModeRows[mode - 1];
  const bool localised = isLocalised(game, mode);
  // Each word is looked up by itself and the separator is added untranslated. For game 2 and mode
  // 3, "lives" and "Challenge" are translated separately and then joined by a line break; for game
  // 1 and mode 2 the result is plain "Time Challenge".
  auto word = [localised](const char* text) { return localised ? VyxMultiLanguageString(text) : std::string(text); };
  std::string caption = word(row.firstWord);
  if (row.secondWord) caption += row.separator + word(row.secondWord);
  return caption;
}

bool isModeOpen(int game, int mode) {
  // A mode counts as open when the lock of its first level is open. That is the lock
  // LevelEnd::end() sets after the last level of the mode before it.
  return director().settings().getBool(keys::levelLock(game, keys::lockNumber(mode, 1)));
}

}  // namespace

Ref<LevelScreen_2> LevelScreen_2::create() {
  Ref<LevelScreen_2> screen(new LevelScreen_2());
  if (!screen->init()) return nullptr;
  return screen;
}

Ref<Scene> LevelScreen_2::scene() { return Scene::holding(create()); }

void LevelScreen_2::Start_Clean_Run() {
  HelpScreen_FromPauseScreen = false;
  demoClass::VYXPromotion_HideMoreButton();
  demoClass::ShowFullScreenAd();
  Path_Stage_2_Completed = 0;
  setBackKeyEnabled(true);
  Settings& store = director().settings();
  // Entering the menu resets the run, so nothing from an abandoned one carries over. Selection()
  // starts the run again once the mode is known, because lightning needs a different start.
  RunState(store).startNewRun();
  clearHelpFlags(store);
}

bool LevelScreen_2::init() {
  Pick_Tag = 0;
  Lock_Result = 0;
  Start_Clean_Run();
  setTouchEnabled(true);
  star_sums::recountAll(director().settings());

  if (!Add_Backdrop(Background, Overlay)) return false;
  const int game = which_main_view;
  // When which_main_view names no known game, the menu is still built, with only its backdrop and
  // back button, and init() succeeds.
  if (keys::gameKeyNames(game) && !Build_Game(game)) return false;
  Back_Button = Add_Back_Button([this](MenuItem*) { Action_Back(); }, Back_Menu);
  if (!Back_Button) return false;
  schedule(&LevelScreen_2::Button_Effects, kPulseInterval);
  return true;
}

bool LevelScreen_2::Build_Game(int game) {
  // A menu item without a callback: it serves as the panel behind the star total, and a tap on it
  // picks nothing.
  Ref<MenuItemImage> panel = MenuItemImage::create("Pannel_Square.png", "Pannel_Square.png", nullptr);
  if (!panel) return false;
  panel->setScale(POSX, POSY);
  panel->setTag(kPanelTag);
  Panel_Menu = nodes::addAlone(this, panel, design_units::designPoint(kCentre));
  if (!Panel_Menu) return false;
  Panel_Button = panel;

  Ref<Label> total = Label::create(std::to_string(*game_state::gameStars(game)), kFont, kTotalFontSize);
  if (!total) return false;
  const Size panelSize = panel->contentSize();
  total->setPosition(panelSize.width / 2.1f, panelSize.height / 1.1f);
  panel->addChild(total);
  Total_Label = total;

  for (int mode = Learning; mode <= kModes; ++mode)
    if (!Build_Mode(game, mode)) return false;
  return true;
}

bool LevelScreen_2::Build_Mode(int game, int mode) {
  const ModeRow& row = kModeRows[mode - 1];
  // Only the learning row has no picture of its own; for game 3 it takes "LevelButton_Calc.png".
  const char* image = row.image ? row.image : kLearningImages[game - 1];
  Ref<MenuItemImage> button = MenuItemImage::create(image, image, [this](MenuItem* item) { Selection(item); });
  if (!button) return false;
  // Selection() reads the mode back from this tag and uses it, less 1, as the index into
  // Mode_Menus. A dimmed button is not disabled, so its taps still arrive and are turned down
  // there.
  button->setTag(mode);
  button->setScale(POSSCALE);
  Menu* menu = nodes::addAlone(this, button, design_units::designPoint(row.button));
  if (!menu) return false;
  // The learning series is always open; the others show dimmed until their lock opens.
  if (mode != Learning && !isModeOpen(game, mode)) button->setOpacity(kLockedOpacity);

  Ref<Label> caption = Label::create(captionOf(game, mode), kFont, kModeFontSize);
  // Twelve stars in the learning series read "12 /18"; the lightning row has an empty suffix and
  // shows the bare number.
  Ref<Label> count =
      Label::create(std::to_string(*game_state::finalStars(game, mode)) + row.countSuffix, kFont, kModeFontSize);
  if (!caption || !count) return false;
  caption->setColor(kCaptionColour);
  caption->setScale(POSX, POSY);
  caption->setPosition(design_units::designPoint(row.caption));
  // The caption belongs to the screen and keeps still, while the count added to the button below
  // grows and shrinks with its pulse.
  addChild(caption, 0);
  const Size buttonSize = button->contentSize();
  count->setPosition(buttonSize.width / 2 + 20, buttonSize.height / 2 - 65);
  button->addChild(count);

  Mode_Buttons[mode - 1] = button;
  Mode_Menus[mode - 1] = menu;
  Caption_Labels[mode - 1] = caption;
  Count_Labels[mode - 1] = count;
  return true;
}

void LevelScreen_2::Selection(MenuItem* item) {
  if (Pick_Tag == 0) {
    Pick_Tag = item->tag();
    log(LogLevel::Debug, "Tag : %d", Pick_Tag);
    const int game = which_main_view;
    // The lock is read from the store at each accepted tap. For a locked mode Lock_Result becomes
    // 0 and the last line frees Pick_Tag, so the next tap is looked at afresh; for an open one it
    // becomes 1, and further taps change nothing.
    if (Pick_Tag >= Learning && Pick_Tag <= kModes) Lock_Result = isModeOpen(game, Pick_Tag) ? 1 : 0;
    if (Lock_Result == 1) {
      OpenSixOrFourTeenLevelScreen = Pick_Tag;
      // The lightning count-down starts at one minute.
      RunState run;
      if (Pick_Tag == Lightning) {
        run.startLightningRun();
      } else {
        run.startNewRun();
      }
      director().audio().playEffect(kPickSound);
      // The button sits alone in its menu, so the menu's position is the button's place on the
      // screen.
      Add_Flower(kPickFlower, Mode_Menus[Pick_Tag - 1]->position());
      // Game and mode travel on as a single code, which Navigation() looks up in the mode table to
      // get the mode back.
      Which_HelpScreen_Selected = modeCode(static_cast<Game>(game), static_cast<Mode>(Pick_Tag));
      scheduleOnce(&LevelScreen_2::Navigation, kNavigationDelay);
      if (Pick_Tag != Lightning) log(LogLevel::Debug, "You Are in Level %d", Pick_Tag);
    }
  }
  // A locked mode is forgotten at once; an open pick holds until the screen is replaced.
  if (Lock_Result == 0) Pick_Tag = 0;
}

bool LevelScreen_2::Open_Series(int modeCode) {
  Settings& store = director().settings();
  const std::string shown = keys::helpScreenShown(modeCode);
  demoClass::VYXPromotion_HideMoreButton();
  // The help page comes up only the first time a code is opened; after that its flag leads
  // straight to the level list.
  if (store.getBool(shown)) return menu_screen::open<FinalLevelsToOpenGame>();
  if (!menu_screen::show(mode_screens::helpPage())) return false;
  // Set only after the page is shown, so a help page that could not be built is offered again at
  // the next pick.
  store.setBool(shown, true);
  store.flush();
  return true;
}

void LevelScreen_2::Navigation() {
  const int code = Which_HelpScreen_Selected;
  const mode_table::Row* mode = mode_table::find(code);
  if (!mode) return;
  bool opened = false;
  switch (mode->mode) {
    case Mode::Learning:
    case Mode::Play: opened = Open_Series(code); break;
    case Mode::TimeChallenge:
      // Building the intro page sets this flag to 1, so without the reset a later visit would get
      // the result page.
      IsTimeChallengeFirstTime = 0;  // the popup shows its intro page
      demoClass::VYXPromotion_HideMoreButton();
      opened = menu_screen::open<LevelCompleted_TimeChallenge>();
      break;
    case Mode::Lightning:
      IsLightingChallengeFirstTime = 0;
      demoClass::VYXPromotion_HideMoreButton();
      opened = menu_screen::open<LevelCompleted_LightingChallenge>();
      break;
  }
  // A screen that could not be built leaves the menu taking picks again.
  if (!opened) Pick_Tag = 0;
}

void LevelScreen_2::Button_Effects() {
  // One of three rhythms is drawn each time: from learning to lightning, the reverse, or all four
  // together 0.2 s after the call.
  const auto& delays = kPulseOrders[director().random().next() % 3];
  for (int i = 0; i < kModes; ++i) {
    // Without a game there are no mode buttons to pulse.
    if (!Mode_Buttons[i]) continue;
    // Ends on POSSCALE, the scale Build_Mode() gave the button, so repeated pulses do not add up.
    Mode_Buttons[i]->runAction(sequence({delay(delays[i]), scaleTo(kPulseStep, kPulseScale * POSX, kPulseScale * POSY),
                                         scaleTo(kPulseStep, POSSCALE)}));
  }
}

void LevelScreen_2::Action_Back() {
  // Unlike the back key, the button leaves the running effects alone, so its own click is not cut
  // off.
  playButtonSound();
  menu_screen::open<LevelScreen>();
}

void LevelScreen_2::onBackKey() {
  director().audio().stopAllEffects();
  // Off once the game selection is on its way; a second press must not ask for it again.
  setBackKeyEnabled(!menu_screen::open<LevelScreen>());
}
