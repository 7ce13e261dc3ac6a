// The title screen's nodes and the animations they start with.
#include "eng/action.h"
#include "frame/demo_class.h"
#include "frame/design_units.h"
#include "frame/front_screen_parts.h"
#include "frame/game_state.h"
#include "frame/hello_world.h"
#include "frame/layout.h"
#include "frame/node_building.h"

using namespace eng;
using design_units::designPoint;

namespace {

// Added to the start at -500 this ends at x = 1500, well past the right edge of the 1024-unit
// canvas.
constexpr float kCloudTravel = 2000;
constexpr double kCloudCrossing = 30;
constexpr float kTitleX = 512;
constexpr float kTitleY = 530;
// The title enters from y = 530 - 1000 = -470, outside the 0..768 canvas.
constexpr float kTitleDrop = 1000;
// The entry move takes 1.5 s and the flip 1.2 s, so the title has been at rest for 1.5 s when taps
// may shake it.
constexpr double kTitleEntry = 3.0;  // no shaking while it drops in and flips
constexpr double kButtonPulseEvery = 2.0;
constexpr double kSymbolFlipEvery = 5.0;
constexpr int kGardenZ = 15;
constexpr int kBalloonZ = 50;

const Vec2 kApples[] = {{29, 121}, {14, 84}, {26, 32}, {91, 75}, {148, 35}, {79, 27}, {202, 21}};

// One swing takes halfPeriod, so a full cycle is twice that. The first swing starts from the
// node's present angle: sway(1.5, 3) turns 0 to 3 degrees, then goes between 3 and -3 for good.
ActionRef sway(double halfPeriod, float degrees) {
  return repeatForever(sequence({rotateTo(halfPeriod, degrees), rotateTo(halfPeriod, -degrees)}));
}

ActionRef scaleStep(double d, float sx, float sy) { return scaleTo(d, sx * POSX, sy * POSY); }

// Four quick squashes, as the Play button does between its spins.
ActionRef squashes() {
  return sequence({scaleStep(0.2, 1.1f, 1.1f), scaleStep(0.2, 1, 1), scaleStep(0.2, 1.1f, 1.1f), scaleStep(0.2, 1, 1)});
}

}  // namespace

Ref<HelloWorld> HelloWorld::create() {
  Ref<HelloWorld> layer(new HelloWorld());
  if (!layer->init()) return nullptr;
  return layer;
}

Ref<Scene> HelloWorld::scene() { return Scene::holding(create()); }

// Title_Busy is cleared before Build_Title, which sets it for the entry; the other way round a tap
// could shake the title in flight. The repeating effects are scheduled last because they use the
// symbols and buttons without a null test. The first part that fails ends the build, and create()
// then drops the layer.
bool HelloWorld::init() {
  which_main_view = 0;
  demoClass::VYXPromotion_ShowMoreButton();
  demoClass::VYXPromotion_ShowHomeScreenPopup(true);
  setBackKeyEnabled(true);
  setTouchEnabled(true);
  Title_Busy = false;
  front::startScreenMusic("Glimbery Sums_Screen 1.mp3");
  if (!Build_Garden() || !Build_Title() || !Build_Symbols_And_Play() || !Build_Buttons()) return false;
  schedule(&HelloWorld::Button_Effects, kButtonPulseEvery);
  schedule(&HelloWorld::Effect_Symbol_Addition, kSymbolFlipEvery);
  schedule(&HelloWorld::Effect_Symbol_Substraction, kSymbolFlipEvery);
  return true;
}

bool HelloWorld::Build_Garden() {
  Sprite* backdrop = front::addSprite(this, "MainScreen_bg_ipad.png", designPoint({512, 384}));
  if (!backdrop) return false;
  backdrop->setScale(POSX, POSY);
  Cloud_1 = front::addSprite(this, "MainScreen_Cloud.png", designPoint({kCloudStartX, kCloudY}));
  Cloud_2 = front::addSprite(this, "MainScreen_Cloud.png", designPoint({kCloudStartX, kCloudY}));
  if (!Cloud_1 || !Cloud_2) return false;
  // moveTo goes to a fixed point, so the closing callFunc must put the cloud back. Without it the
  // second round would start at its own target and the cloud would stand still.
  Vec2 across = designPoint({kCloudStartX + kCloudTravel, kCloudY});
  Cloud_1->runAction(repeatForever(
      sequence({delay(1.0), moveTo(kCloudCrossing, across), callFunc([this] { setCloud1InitialPosition(); })})));
  // A round takes 33 s against 31 s for the first cloud, so the gap between them changes with each
  // round. From the second round on this cloud starts at y = 600 and climbs to 700 on its way.
  Cloud_2->runAction(repeatForever(
      sequence({delay(3.0), moveTo(kCloudCrossing, across), callFunc([this] { setCloud2InitialPosition(); })})));
  return true;
}

bool HelloWorld::Build_Title() {
  Title = front::addSprite(this, "Title_English.png", designPoint({kTitleX, kTitleY}), kTitleZ);
  if (!Title) return false;
  // The first breath starts after 3.0 s, when the 1.2 s flip is over, so the two actions do not
  // write the scale at the same time. Later breaths follow every 5 s.
  Title->runAction(repeatForever(sequence({delay(3.0), scaleTo(1.0, 1.05f * POSSCALE), scaleTo(1.0, POSSCALE)})));
  // The move below needs a start away from its target, so the title leaves its resting place here,
  // before the action runs.
  Title->setPosition(designPoint({kTitleX, kTitleY - kTitleDrop}));
  // The vertical scale runs 1, 0, -1, 0, 1: edge-on, upside down, edge-on, upright. It must end at
  // 1, or the title would stay flipped until the first breath.
  ActionRef flip = sequence({scaleStep(0.3, 1, 0), scaleStep(0.3, 1, -1), scaleStep(0.3, 1, 0), scaleStep(0.3, 1, 1)});
  Title->runAction(spawn({easeOut(moveTo(1.5, designPoint({kTitleX, kTitleY})), 1.0), flip}));
  Title_Busy = true;
  scheduleOnce(&HelloWorld::EnableTitleFlag, kTitleEntry);

  for (Vec2 apple : kApples) {
    Sprite* sprite = front::addSprite(this, "MainScreen_Apple.png", designPoint({apple.x, apple.y}));
    if (!sprite) return false;
    sprite->setScale(POSSCALE);
  }
  Wheat_Plant = front::addSprite(this, "MainScreen_WeatPlant.png", designPoint({54, -20}), kGardenZ);
  if (!Wheat_Plant) return false;
  // Rotation turns about the anchor, so the plant sways from its foot.
  Wheat_Plant->setAnchorPoint({0.6f, 0});
  Wheat_Plant->runAction(sway(1.5, 3));
  return true;
}

bool HelloWorld::Build_Symbols_And_Play() {
  Addition_Symbol = front::addSprite(this, "MainScreen_Addition.png", designPoint({778, 363}), kGardenZ);
  Substraction_Symbol = front::addSprite(this, "MainScreen_Substraction.png", designPoint({855, 402}), kGardenZ);
  Play_Button = front::addSprite(this, "MainScreen_Play.png", designPoint({472, 255}));
  if (!Addition_Symbol || !Substraction_Symbol || !Play_Button) return false;
  Play_Button->setScale(POSSCALE);
  // One round takes 2 x (3.0 + 0.5 + 0.8) = 8.6 s. The second spin undoes the first, so the angle
  // does not add up over the rounds.
  Play_Button->runAction(repeatForever(
      sequence({delay(3.0), rotateBy(0.5, 360), squashes(), delay(3.0), rotateBy(0.5, -360), squashes()})));
  return true;
}

bool HelloWorld::Build_Buttons() {
  Shop_Button = nodes::addLoneButton(this, "Setting_Shop.png", designPoint({665, 254}), 0,
                                     [this](MenuItem*) { Call_ShopScreen(); });
  // Far off the canvas, but still needed: Button_Effects pulses this button without a null test.
  MultiLanguage_Button = nodes::addLoneButton(this, "Setting_Multilanguage.png", designPoint({100000, 100000}), 0,
                                              [this](MenuItem*) { Call_MultiLanguage(); });
  Sound_Button = nodes::addLoneButton(this, "MainScreen_Sound.png", designPoint({925, 100}), 0,
                                      [this](MenuItem*) { Call_Sound(); });
  if (!Shop_Button || !MultiLanguage_Button || !Sound_Button) return false;
  // With the anchor at the bottom centre the button swings about its foot.
  Sound_Button->setAnchorPoint({0.5f, 0});
  Sound_Button->runAction(sway(1.5, 5));

  Size switchSize = Sound_Button->contentSize();
  // A child of the button, so the balloons swing with it. The position is therefore in the
  // button's own units, and half its content size is its centre.
  Balloons =
      front::addParticles(Sound_Button, "beeBaloons.plist", {switchSize.width / 2, switchSize.height / 2}, kBalloonZ);
  if (!Balloons) return false;
  Balloons->setVisible(sound_flag == 1);
  return true;
}
