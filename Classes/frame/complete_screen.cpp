// Opening the popup: the panel unfolds, the stars fly in, and a praise or the lost state shows.
#include "frame/complete_screen.h"

#include "eng/action.h"
#include "eng/director.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/run_state.h"

using namespace eng;

namespace {

// The panel is fully open at 1.0 + 0.5 = 1.5 seconds, which is when the first star sets off.
constexpr double kPanelOpensAfter = 1.0;
constexpr double kPanelOpening = 0.5;
constexpr double kPraiseAfter = 1.0;
constexpr double kStarsAfter = 1.5;
constexpr double kLostSoundAfter = 2.0;
constexpr float kBigHeartStep = 0.1f;
constexpr float kBigHeartAfter = 1.3f;
constexpr Vec2 kStarStart{380 * POSX, 146 * POSY};
constexpr Vec2 kStarTurn{618 * POSX, 292 * POSY};
constexpr float kSparkleAboveSlot = 30;

struct Praise {
  const char* text;
  const char* sound;
};

// Praise_Index - 1 picks the row.
constexpr Praise kPraises[] = {
    {"Great Job", "great job.mp3"}, {"Cleared", "cleared.mp3"}, {"Very Good", "very good.mp3"},
    {"Excellent", "excellent.mp3"}, {"Superb", "superb.mp3"},
};
constexpr int kPraiseCount = sizeof kPraises / sizeof kPraises[0];

}  // namespace

// Stores what the later steps read: Star_Action takes Stars when its timer fires, and Navigation
// takes the code and view when a button is pressed. The first call wins; the flag is never cleared
// here.
void CompleteScreen::Call_CompleteScreen(int minutes, int seconds, int code, int view, int stars) {
  if (Opened) {
    log(LogLevel::Warning, "CompleteScreen: already open, code %d view %d ignored", code, view);
    return;
  }
  Opened = true;
  Pass_Bunch_No = code;
  Pass_View_No = view;
  Stars = stars;

  scheduleOnce(&CompleteScreen::Star_Action, kStarsAfter);
  // A missing clock is only logged: the popup still opens, because its buttons are the way out of
  // the level.
  if (!Create_Clock(minutes, seconds)) log(LogLevel::Error, "CompleteScreen: the time display could not be built");

  Panel_Layer->stopAllActions();
  Panel_Layer->runAction(sequence(
      {delay(kPanelOpensAfter), spawn({rotateTo(kPanelOpening, 0), easeBackOut(scaleTo(kPanelOpening, 1, 1))})}));

  // The lost path returns before a praise is drawn, so Praise_Index stays 0. The stars are already
  // scheduled by then, and their number depends on the caller's count alone.
  if (RunState().hearts() == 0) {
    Show_Lost();
    return;
  }
  scheduleOnce(&CompleteScreen::Appriciation_Sound, kPraiseAfter);
  // The remainder is 0..4, so the index is 1..5.
  Praise_Index = static_cast<int>(director().random().next() % kPraiseCount) + 1;
  const char* text = kPraises[Praise_Index - 1].text;
  Set_Praise(text, text);
}

void CompleteScreen::Show_Lost() {
  Backdrop->setVisible(true);
  Character_Expression->setImage("char1_Expression_sad.png");
  // Scaled away rather than removed: a lost level leaves Level and Replay to choose from.
  Next_Item->setScale(0);
  Set_Praise("Lost it..!", "lost it");
  scheduleOnce(&CompleteScreen::sound_lost, kLostSoundAfter);
  for (Sprite* shadow : Star_Shadows) shadow->setVisible(false);
  JellyEffects::BouncingJelly_Circle(Big_Heart, kBigHeartStep, kBigHeartAfter);
}

void CompleteScreen::Set_Praise(const char* bitmapText, const char* trueTypeText) {
  // Only the label built for the language exists, so each is tested. The two texts may differ, as
  // the lost state's do.
  if (Praise_Bitmap) Praise_Bitmap->setString(bitmapText);
  if (Praise_Label) Praise_Label->setString(trueTypeText);
}

void CompleteScreen::Appriciation_Sound() {
  if (Praise_Index >= 1 && Praise_Index <= kPraiseCount)
    director().audio().playEffect(kPraises[Praise_Index - 1].sound);
}

void CompleteScreen::sound_lost() { director().audio().playEffect("lost it.mp3"); }

void CompleteScreen::Star_Action() {
  // Bounded by the array as well as by the count, so more than three stars cannot run past it;
  // zero or fewer fly none.
  for (int i = 0; i < Stars && i < static_cast<int>(Star_Sprites.size()); ++i) {
    Sprite* star = Star_Sprites[i];
    star->stopAllActions();
    star->setScale(0);
    star->setPosition(kStarStart);
    // Star i waits i seconds and then needs 1.4 seconds to land: 0.3 popping up, 0.2 resting, 0.5
    // to the turn, 0.1 waiting and 0.3 to its slot. Counted from the opening, three stars land at
    // about 2.9, 3.9 and 4.9 seconds.
    star->runAction(sequence({
        delay(i),
        scaleTo(0.1, 1.2f * POSX, 0.9f * POSY),
        scaleTo(0.1, 0.85f * POSX, 1.0f * POSY),
        scaleTo(0.1, POSSCALE),
        delay(0.2),
        easeBackIn(moveTo(0.5, kStarTurn)),
        delay(0.1),
        easeBackIn(moveTo(0.3, Slot_Points[i])),
        callFuncWith([this](Node* node, int value) { reset_StarParticle(node, value); }, i),
    }));
  }
}

// Runs as a star lands, with that star's index. One emitter serves all the slots, so it is moved
// first and then restarted; the landings lie a second apart.
void CompleteScreen::reset_StarParticle(Node*, int value) {
  director().audio().playEffect("sparkle.mp3");
  if (value >= 0 && value < static_cast<int>(Slot_Points.size())) {
    const Vec2 slot = Slot_Points[value];
    Sparkle->setPosition(slot.x, slot.y + kSparkleAboveSlot * POSY);
  }
  Sparkle->stopSystem();
  Sparkle->resetSystem();
}
