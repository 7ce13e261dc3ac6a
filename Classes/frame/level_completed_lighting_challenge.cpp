/*
 * Shows either the rules of the lightning challenge or the outcome of a run, and keeps the best
 * star count of each game in the settings. create() builds the page that
 * IsLightingChallengeFirstTime selects, but a result page has no numbers yet: its caller must
 * follow with setValues(), which compares the run with the stored best and fills the labels. The
 * buttons then leave through the shared popup functions, with Replay resetting the run state
 * first.
 */
#include "frame/level_completed_lighting_challenge.h"

#include "eng/director.h"
#include "eng/log.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/game_state.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

constexpr float kCaptionLanguage3 = 0.7f;

// A value of 0 means no record, so the emblem stays hidden for it.
int storedBest() { return stored::lightningHighScoreStars(director().settings(), which_main_view); }

// Kept at once: a record must survive the app being closed before the next flush.
void storeBest(int stars) {
  const std::string key = keys::lightningHighScoreStars(which_main_view);
  if (key.empty()) return;  // no game: no record to keep
  Settings& store = director().settings();
  store.setInt(key, stars);
  store.flush();
}

// The first size is for language numbers above 9: the title gets 35 for language 10 and 40 for
// language 9.
float textSize(float wide, float otherwise) { return LanguageID > 9 ? wide : otherwise; }

}  // namespace

Ref<LevelCompleted_LightingChallenge> LevelCompleted_LightingChallenge::create() {
  Ref<LevelCompleted_LightingChallenge> popup(new LevelCompleted_LightingChallenge());
  if (!popup->init()) return nullptr;
  return popup;
}

Ref<Scene> LevelCompleted_LightingChallenge::scene() { return Scene::holding(create()); }

bool LevelCompleted_LightingChallenge::init() {
  if (!Build_Frame()) return false;
  Title_Label = popup::addLabel(Popup_Panel, textf("%s \n%s", "Count Down", "Challenge"), textSize(35, 40), 0, 80);
  if (!Title_Label) return false;

  bool built;
  if (IsLightingChallengeFirstTime == 0) {
    // Set before the page is built, so the intro is used up even if its build fails, and the next
    // popup is a result page unless the flag is put back to 0.
    IsLightingChallengeFirstTime = 1;
    built = Build_Intro_Page();
  } else {
    // setValues tests this flag and ignores the values without it.
    Is_Result_Page = true;
    built = Build_Result_Page();
  }
  if (!built) return false;

  // This overwrites the hearts of the run that has just ended. Whoever passes them to setValues
  // must read them from the run state before calling create().
  RunState().setHearts(RunState::kFullHearts);
  return true;
}

bool LevelCompleted_LightingChallenge::Build_Emblem(const std::string& caption, float captionSize) {
  High_Score_Emblem = popup::addSprite(Popup_Panel, "highscoreSymbol.png", 260, 60);
  if (!High_Score_Emblem) return false;
  Emblem_Star = popup::addSprite(High_Score_Emblem, "star_highscore.png", -20, 40);
  Best_Stars_Label = popup::addLabel(High_Score_Emblem, "0", 60, 20, 35);
  High_Score_Label = popup::addLabel(High_Score_Emblem, caption, captionSize, 0, -25);
  if (!Emblem_Star || !Best_Stars_Label || !High_Score_Label) return false;
  High_Score_Label->setScale(popup::captionScale(kCaptionLanguage3));
  // Final for the intro page, but provisional for a result page, where setValues decides again by
  // whether the run set a new best.
  High_Score_Emblem->setVisible(storedBest() != 0);
  return true;
}

bool LevelCompleted_LightingChallenge::Build_Intro_Page() {
  Tick_Mark = popup::addSprite(Popup_Panel, "TickMark.png", -150, -20);
  Heart = popup::addSprite(Popup_Panel, "heart.png", 0, -20);
  Time = popup::addSprite(Popup_Panel, "time.png", 150, -20);
  if (!Tick_Mark || !Heart || !Time) return false;
  // The three texts are fixed, so no member keeps their labels.
  if (!popup::addLabel(Tick_Mark, "?", 40, 0, -70) || !popup::addLabel(Heart, "3", 40, 0, -70) ||
      !popup::addLabel(Time, "1:00", 40, 0, -70))
    return false;
  Description_Label = popup::addLabel(
      Popup_Panel, textf("%s \n %s", "Collect as much lighting as you can", "before the time runs out !"),
      textSize(30, 20), 0, -170);
  if (!Description_Label || !Build_Play_Button([this] { Action_Play(); })) return false;

  if (!Build_Emblem("high score", 25)) return false;
  // Build_Emblem creates this label with a "0", so the stored count can be written only after it.
  Best_Stars_Label->setString(textf("%d", storedBest()));
  return true;
}

bool LevelCompleted_LightingChallenge::Build_Result_Page() {
  demoClass::ShowFullScreenAd();
  if (!Build_Emblem(textf("%s \n %s", "New", "high score"), textSize(25, 20))) return false;

  Star = popup::addSprite(Popup_Panel, "star.png", -80, -80);
  if (!Star) return false;
  // The three panels hang on Star, so their offsets count from it and they move with it.
  Time_Panel = popup::addSprite(Star, "timePanel.png", 150, 50);
  Heart_Panel = popup::addSprite(Star, "heartPanel.png", 150, 0);
  Level_Panel = popup::addSprite(Star, "rightPanel.png", 150, -50);
  Star_Caption = popup::addLabel(Star, textf("%s", "Star"), 25, 0, 55);
  if (!Time_Panel || !Heart_Panel || !Level_Panel || !Star_Caption) return false;
  return Build_Result_Buttons([this] { Action_Menu(); }, [this] { Action_Replay(); }) && Add_Celebration();
}

// Meant for one call per popup: the labels are added, not replaced, so a second call would draw a
// new set over the first.
void LevelCompleted_LightingChallenge::setValues(int minutes, int seconds, int hearts, int levels, int stars) {
  if (!Is_Result_Page) {
    log(LogLevel::Warning, "Lightning values given to an intro page; ignored");
    return;
  }
  // Compared before the new count is stored. With a best of 12, a run of 12 hides the emblem and
  // 13 is stored and shown; with no record, a run of 0 stars is no new best.
  const bool newBest = stars > storedBest();
  High_Score_Emblem->setVisible(newBest);
  if (newBest) {
    storeBest(stars);
    Best_Stars_Label->setString(textf("%d", stars));
  }
  Time_Left_Label = popup::addLabel(Time_Panel, popup::runTime(minutes, seconds), 25, 20, 0);
  Hearts_Label = popup::addLabel(Heart_Panel, textf("%d/3", hearts), 25, 20, 0);
  Levels_Label = popup::addLabel(Level_Panel, textf("%d", levels), 25, 20, 0);
  Stars_Label = popup::addLabel(Star, textf("%d", stars), 25, 0, -60);
}

void LevelCompleted_LightingChallenge::Action_Play() {
  playButtonSound();
  popup::openHelpOrChallenge(Mode::Lightning);
}

void LevelCompleted_LightingChallenge::Action_Menu() {
  playButtonSound();
  popup::openMenuOfMode();
}

void LevelCompleted_LightingChallenge::Action_Replay() {
  playButtonSound();
  // The count-down starts again at 1:00; the hearts went back to 3 when this popup was built.
  RunState().startLightningRun();
  popup::openChallenge(Mode::Lightning);
}
