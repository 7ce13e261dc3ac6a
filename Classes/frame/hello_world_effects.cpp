// The title screen's recurring effects: button pulses, symbol flips, cloud returns and the title shake.
#include "eng/action.h"
#include "eng/director.h"
#include "frame/design_units.h"
#include "frame/front_screen_parts.h"
#include "frame/hello_world.h"
#include "frame/layout.h"

using namespace eng;

namespace {

constexpr double kShakeCalm = 2.0;
constexpr int kShakes = 5;

void pulse(Node* button, double wait) {
  button->runAction(sequence({delay(wait), scaleTo(0.2, 1.1f * POSSCALE), scaleTo(0.2, POSSCALE)}));
}

// A horizontal flip, a vertical flip, then two hops on the spot.
void flipAndHop(Node* symbol, double wait) {
  symbol->runAction(
      sequence({delay(wait), scaleTo(0.5, -POSX, POSY), scaleTo(0.5, POSX, POSY), delay(0.2), scaleTo(0.5, POSX, -POSY),
                scaleTo(0.5, POSX, POSY), delay(0.2), jumpBy(1.0, {0, 0}, 20 * POSY, 2)}));
}

}  // namespace

void HelloWorld::Button_Effects() {
  // Start delays of the language and the store button, by a draw of three orders.
  static constexpr double kDelays[3][2] = {{0.2, 0.4}, {0.4, 0.2}, {0.2, 0.2}};
  const double* delays = kDelays[director().random().next() % 3];
  pulse(MultiLanguage_Button, delays[0]);
  pulse(Shop_Button, delays[1]);
}

void HelloWorld::Effect_Symbol_Addition() { flipAndHop(Addition_Symbol, 2.0); }

void HelloWorld::Effect_Symbol_Substraction() { flipAndHop(Substraction_Symbol, 4.0); }

void HelloWorld::setCloud1InitialPosition() {
  Cloud_1->setPosition(design_units::designPoint({kCloudStartX, kCloudY}));
}

void HelloWorld::setCloud2InitialPosition() {
  Cloud_2->setPosition(design_units::designPoint({kCloudStartX, kCloud2ReturnY}));
}

void HelloWorld::EnableTitleFlag() { Title_Busy = false; }

void HelloWorld::Shake_Title() {
  Title_Busy = true;
  double wait = 0.01 + 0.01 * director().random().unit();
  Vec2 nudge{10 * POSX, 0};
  Title->runAction(repeat(sequence({delay(wait), moveBy(0.05, nudge), moveBy(0.05, nudge * -1)}), kShakes));
  scheduleOnce(&HelloWorld::EnableTitleFlag, kShakeCalm);
}
