// Stars, hearts and the hint button.
#include "eng/action.h"
#include "eng/director.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

// These points are in the coordinates of Button_Layer, the parent of the flying stars: a star
// appears at the first, turns at the second and is counted at the third.
constexpr Vec2 kStarStart{547 * POSX, 179 * POSY};
constexpr Vec2 kStarTurn{125 * POSX, 597 * POSY};
constexpr Vec2 kStarCounter{45 * POSX, 613 * POSY};
constexpr double kHeartFailAfter = 3.0;

void pulseHeart(Node* icon) {
  if (icon) icon->runAction(sequence({scaleTo(0.2, 1.1f), scaleTo(0.2, 1.0f)}));
}

}  // namespace

// The stars are created together but take off one second apart, star i waiting i seconds. With n =
// 3 they leave at 0, 1 and 2 s, fly for 1.2 s, and so are counted at 1.2, 2.2 and 3.2 s.
void LeftPanel::Star_Inc_Action(int n) {
  for (int i = 0; i < n; ++i) {
    Ref<Sprite> star = Sprite::create("CS_lightning.png");
    star->setScale(POSSCALE);
    star->setPosition(kStarStart);
    star->setVisible(false);
    Button_Layer->addChild(star, 10);
    Flying_Star = star;
    star->runAction(sequence({delay(i), show(), easeBackIn(moveTo(1.0, kStarTurn)),
                              spawn({easeBackIn(moveTo(0.2, kStarCounter)), scaleTo(0.2, 0.2f * POSSCALE)}), hide(),
                              callFunc([this] { Star_Inc(); })}));
  }
}

void LeftPanel::Star_Inc() {
  director().audio().playEffect("sparkle.mp3");
  RunState run;
  // The count is read back from the run state at each landing, so the total goes up by one per
  // star, not by n at once.
  const int stars = run.stars() + 1;
  run.setStars(stars);
  if (First_Label) First_Label->setString(textf("x %d", stars));
  Star_Burst->setPosition(kStarCounter);
  Star_Burst->stopSystem();
  Star_Burst->resetSystem();
}

void LeftPanel::Heart_Dec() {
  RunState run;
  const int hearts = run.hearts();
  if (PanelType == Panel_Lightning) {
    if (Hearts_Gone) return;
    // From 3 hearts a lightning run goes quietly to 2, from 2 to 1 with the warning voice, and
    // from 1, or a stored 0, it ends here.
    if (hearts <= 1) {
      Lose_Last_Heart();
      return;
    }
    if (hearts == 2) director().audio().playEffect("one step wrong and you want be able to clear the level.mp3");
    pulseHeart(Lives_Icon);
    run.setHearts(hearts - 1);
    Lives_Label->setString(textf("x %d", hearts - 1));
    return;
  }
  if (hearts <= 0) return;
  pulseHeart(First_Icon);
  run.setHearts(hearts - 1);
  if (First_Label) First_Label->setString(textf("x %d", hearts - 1));
}

void LeftPanel::Lose_Last_Heart() {
  // Set at once, since the run ends three seconds later: further wrong answers must not start this
  // again, and the pause button is refused meanwhile.
  Hearts_Gone = 1;
  RunState().setHearts(0);
  Lives_Label->setString(textf("x %d", 0));
  scheduleOnce(&LeftPanel::HeartFail, kHeartFailAfter);
  // The count-down stops here so that it cannot reach zero and end the run before the overlay has
  // had its three seconds.
  unschedule(&LeftPanel::Timer_Method_Reverse);
  Lost_Overlay->setVisible(true);
  JellyEffects::BouncingJelly_Circle(Big_Heart, 0.1f, 0.2f);
}

void LeftPanel::HeartFail() { End_Run(); }

void LeftPanel::Hint_On() {
  // The lightning panel's hint button is never shown; a pulse would grow it over the level counter.
  if (PanelType == Panel_Lightning || !Hint_Button) return;
  Hint_Active = 1;
  Hint_Button->setOpacity(255);
  Hint_Button->setImage("CS_Hint_On.png");
  Hint_Button->runAction(repeatForever(sequence({scaleTo(0.2, 1.08f * POSSCALE), scaleTo(0.2, POSSCALE)})));
}

void LeftPanel::Hint_Off() {
  // Cleared before the button is checked, because touches test this flag, not the picture.
  Hint_Active = 0;
  if (!Hint_Button) return;
  Hint_Button->stopAllActions();
  Hint_Button->setImage("CS_Hint_Off.png");
  Hint_Button->setOpacity(kHintOffOpacity);
}
