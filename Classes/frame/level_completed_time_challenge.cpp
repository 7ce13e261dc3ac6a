/*
 * Presents the time challenge, first as an intro page and later as the result of a run, and keeps
 * the fastest time of each game. The page is fixed during init() by IsTimeChallengeFirstTime. An
 * intro page is complete once built, while a result page waits for setValues(), which writes the
 * run's figures and puts either the new or the standing best time on the emblem. The record is a
 * pair of settings, minutes and seconds, in which 0:00 stands for no record.
 */
#include "frame/level_completed_time_challenge.h"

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

constexpr float kCaptionLanguage3 = 0.65f;

struct BestTime {
  int minutes;
  int seconds;
  // Without this test an empty record of 0:00 would be faster than any run, and no first record
  // could be set.
  bool none() const { return minutes == 0 && seconds == 0; }
};

BestTime storedBest() {
  const stored::Time best = stored::timeHighScore(director().settings(), which_main_view);
  return {best.minutes, best.seconds};
}

// Less time is better, and equal time is no new best. Against 2:10, a run of 1:59 wins on minutes
// and 2:09 on seconds, while 2:10 and 3:05 lose: seconds count only when the minutes are equal.
bool isNewBest(int minutes, int seconds, BestTime best) {
  return best.none() || minutes < best.minutes || (minutes == best.minutes && seconds < best.seconds);
}

// Results are kept at once: a record must survive the app being closed before the next flush.
void storeBest(int minutes, int seconds) {
  // Both keys are checked before either value is written, so the minutes of one run are not stored
  // beside the seconds of another.
  const std::string minutesKey = keys::timeHighScoreMinutes(which_main_view);
  const std::string secondsKey = keys::timeHighScoreSeconds(which_main_view);
  if (minutesKey.empty() || secondsKey.empty()) return;  // no game: no record to keep
  Settings& store = director().settings();
  store.setInt(minutesKey, minutes);
  store.setInt(secondsKey, seconds);
  store.flush();
}

// Language numbers above 9 take the first size, the others the second.
float textSize(float wide, float otherwise) { return LanguageID > 9 ? wide : otherwise; }

}  // namespace

Ref<LevelCompleted_TimeChallenge> LevelCompleted_TimeChallenge::create() {
  Ref<LevelCompleted_TimeChallenge> popup(new LevelCompleted_TimeChallenge());
  if (!popup->init()) return nullptr;
  return popup;
}

// The scene shows the intro page only if IsTimeChallengeFirstTime is 0 when this is called.
Ref<Scene> LevelCompleted_TimeChallenge::scene() { return Scene::holding(create()); }

bool LevelCompleted_TimeChallenge::init() {
  Sub_TimeChallenge_View.fill(0);
  if (!Build_Frame()) return false;
  Title_Label = popup::addLabel(Popup_Panel, textf("%s %s", "Time", "Challenge"), 40, 0, 80);
  if (!Title_Label) return false;
  // The title is shrunk to four fifths for this one language.
  if (LanguageID == 2) Title_Label->setScale(0.8f);

  if (IsTimeChallengeFirstTime == 0) {
    // The flag changes before the build, so an intro page that fails to build still counts as
    // shown.
    IsTimeChallengeFirstTime = 1;
    return Build_Intro_Page();
  }
  Is_Result_Page = true;
  return Build_Result_Page();
}

// Adds the pictures only. The caption and time are left to the page, since a result page does not
// know them until setValues.
bool LevelCompleted_TimeChallenge::Build_Emblem() {
  High_Score_Emblem = popup::addSprite(Popup_Panel, "highscoreSymbol.png", 260, 60);
  if (!High_Score_Emblem) return false;
  Emblem_Clock = popup::addSprite(High_Score_Emblem, "clock.png", 0, 100);
  return Emblem_Clock != nullptr;
}

bool LevelCompleted_TimeChallenge::Build_Intro_Page() {
  Tick_Mark = popup::addSprite(Popup_Panel, "TickMark.png", -80, -20);
  Clock = popup::addSprite(Popup_Panel, "clock.png", 70, -20);
  if (!Tick_Mark || !Clock) return false;
  if (!popup::addLabel(Tick_Mark, "3", 40, 0, -70) || !popup::addLabel(Clock, "?", 40, 0, -70)) return false;

  const BestTime best = storedBest();
  if (!Build_Emblem()) return false;
  Best_Time_Label = popup::addLabel(High_Score_Emblem, popup::bestTime(best.minutes, best.seconds), 50, 0, 40);
  High_Score_Label = popup::addLabel(High_Score_Emblem, "high score", 25, 0, -25);
  Description_Label = popup::addLabel(Popup_Panel, "How fast can you solve the puzzle!", textSize(30, 25), 0, -170);
  if (!Best_Time_Label || !High_Score_Label || !Description_Label) return false;
  High_Score_Label->setScale(popup::captionScale(kCaptionLanguage3));

  if (!Build_Play_Button([this] { Action_Play(); })) return false;
  // With no record the emblem is hidden together with its labels, so the 0:00 formatted above is
  // not seen.
  High_Score_Emblem->setVisible(!best.none());
  return true;
}

bool LevelCompleted_TimeChallenge::Build_Result_Page() {
  demoClass::ShowFullScreenAd();
  Time_Box = popup::addSprite(Popup_Panel, "clockBox.png", -80, -80);
  if (!Time_Box) return false;
  Time_Taken_Label = popup::addLabel(Time_Box, "Time Taken", textSize(25, 16), 0, 55);
  Star_Panel = popup::addSprite(Time_Box, "starPannel.png", 150, 50);
  Level_Panel = popup::addSprite(Time_Box, "rightPanel.png", 150, 0);
  // The emblem is built last in this chain and stays visible without text until setValues adds it.
  if (!Time_Taken_Label || !Star_Panel || !Level_Panel || !Build_Emblem()) return false;
  return Build_Result_Buttons([this] { Action_Menu(); }, [this] { Action_Replay(); }) && Add_Celebration();
}

// Used by the result page alone; the intro page makes its own two labels. They are added to the
// emblem at each call, so one popup takes one call.
void LevelCompleted_TimeChallenge::Show_Best(int minutes, int seconds, const std::string& caption, float captionSize) {
  High_Score_Label = popup::addLabel(High_Score_Emblem, caption, captionSize, 0, -25);
  Best_Time_Label = popup::addLabel(High_Score_Emblem, popup::bestTime(minutes, seconds), 50, 0, 40);
}

// Stars come before levels here, unlike in the lightning popup, where levels come first. All are
// plain integers, so a swap would compile and show wrong figures.
void LevelCompleted_TimeChallenge::setValues(int minutes, int seconds, int stars, int levels) {
  if (!Is_Result_Page) {
    log(LogLevel::Warning, "Time challenge values given to an intro page; ignored");
    return;
  }
  Run_Time_Label = popup::addLabel(Time_Box, popup::runTime(minutes, seconds), 25, 0, -60);
  Stars_Label = popup::addLabel(Star_Panel, textf("%d/9", stars), 25, 20, 0);
  Levels_Label = popup::addLabel(Level_Panel, textf("%d/3", levels), 25, 20, 0);

  // Read before storeBest can replace it: the comparison needs the old record, and a slower run
  // shows it. With a best of 2:10, a run of 2:30 leaves 2:10 on the emblem.
  const BestTime best = storedBest();
  const float captionSize = textSize(25, 20);
  if (isNewBest(minutes, seconds, best)) {
    Show_Best(minutes, seconds, textf("%s \n %s", "New", "high score"), captionSize);
    // The label is null if it could not be made; the record is still stored below.
    if (High_Score_Label) High_Score_Label->setScale(popup::captionScale(kCaptionLanguage3));
    storeBest(minutes, seconds);
  } else {
    Show_Best(best.minutes, best.seconds, "high score", captionSize);
  }
}

void LevelCompleted_TimeChallenge::Action_Play() {
  playButtonSound();
  popup::openHelpOrChallenge(Mode::TimeChallenge);
}

void LevelCompleted_TimeChallenge::Action_Menu() {
  playButtonSound();
  popup::openMenuOfMode();
}

void LevelCompleted_TimeChallenge::Action_Replay() {
  playButtonSound();
  // The run is reset before the challenge opens, so that the new scene does not carry on from the
  // finished run.
  RunState().startNewRun();
  popup::openChallenge(Mode::TimeChallenge);
}
