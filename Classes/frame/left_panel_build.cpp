// The panel's nodes: the parts every type has (built with the panel) and the buttons of each type.
#include <vector>

#include "eng/action.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "frame/node_building.h"
#include "frame/off_screen.h"
#include "frame/run_state.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

// The horizontal centre of the pause button and of every table button, as their anchors are at the
// top centre.
constexpr float kButtonX = 47;
// No real delay is negative. A row with this value gets no bounce and so keeps the scale of 0 it
// is built with: present, but not seen.
constexpr double kNoPopIn = -1;
// A pop-in has three such steps and lasts 0.3 s.
constexpr double kPopInStep = 0.1;
constexpr double kPauseButtonPopIn = 0.1;
constexpr double kClockShowsAfter = 0.9;
constexpr char kFont[] = "font.fnt";
constexpr char kBlankButton[] = "CS_btn_Blank.png";
constexpr char kStarIcon[] = "CS_lightning_small.png";
constexpr char kHeartIcon[] = "CS_Heart.png";

// Top edges of the three button slots under the pause button.
enum Slot { Top = 673, Middle = 577, Bottom = 481 };

// Which members a table row fills.
enum class Role { Help, FirstCounter, LivesCounter, LevelCounter, Hint };

// A child placed at (w / wDiv, h / hDiv) of its counter's content size.
struct Placed {
  float scale;
  // Divisors, not factors: {1.3, 3.1, 2.2} on a counter of 124 x 88 puts the child at (40, 40).
  // They must not be 0; the zeros in kNoIcon and kNoLabel are never used, since their null image
  // or text skips the placing.
  float wDiv, hDiv;
};

struct IconRow {
  const char* image;  // null: the counter has no icon
  Placed at;
};

// A row with a placeholder needs a format and a value too, because Which_Panel uses both without a
// test. The format must take exactly one int.
struct LabelRow {
  const char* placeholder;  // null: the button has no label
  Placed at;
  const char* format;
  int (RunState::*value)() const;  // the run number it shows
  bool logged;                     // writes "Star = %d" with the value it shows
};

// One button of one panel type. A new button is a new row; a new role also needs a case in
// Which_Panel's switch.
struct ButtonRow {
  int type;
  Role role;
  const char* image;
  Slot slot;
  int z;
  double popIn;
  IconRow icon;
  LabelRow label;
};

constexpr IconRow kNoIcon{nullptr, {}};
constexpr LabelRow kNoLabel{nullptr, {}, nullptr, nullptr, false};

// The buttons of each type, in pop-in order.
// clang-format off
const ButtonRow kButtons[] = {
  {1, Role::Help,         "CS_Help.png",     Top,    2, 0.3,      kNoIcon, kNoLabel},
  {1, Role::FirstCounter, kBlankButton,      Top,    3, kNoPopIn, {kStarIcon, {1.3f, 3.1f, 2.2f}},
                                                                  {"x0", {0.22f, 1.7f, 2.5f}, "x %d", &RunState::stars, true}},
  {1, Role::LevelCounter, kBlankButton,      Middle, 2, kNoPopIn, kNoIcon,
                                                                  {"2/3", {0.22f, 2, 2.4f}, "%d/3", &RunState::level, false}},
  {1, Role::Hint,         "CS_Hint_Off.png", Middle, 1, 0.5,      kNoIcon, kNoLabel},

  {2, Role::FirstCounter, kBlankButton,      Top,    3, 0.3,      {kStarIcon, {1.3f, 3.1f, 2.1f}},
                                                                  {"x0", {0.33f, 1.7f, 2.5f}, "x %d", &RunState::stars, true}},
  {2, Role::LevelCounter, kBlankButton,      Middle, 2, 0.5,      kNoIcon,
                                                                  {"2/3", {0.33f, 2, 2.4f}, "%d/3", &RunState::level, false}},
  {2, Role::Hint,         "CS_Hint_Off.png", Bottom, 1, 0.7,      kNoIcon, kNoLabel},

  {3, Role::FirstCounter, kBlankButton,      Top,    1, 0.3,      {kHeartIcon, {1.3f, 3.1f, 2.2f}},
                                                                  {"x3", {0.33f, 1.7f, 2.6f}, "x %d", &RunState::hearts, true}},
  {3, Role::LevelCounter, kBlankButton,      Middle, 1, 0.5,      kNoIcon,
                                                                  {"2/14", {0.33f, 2, 2.4f}, "%d/14", &RunState::level, false}},
  {3, Role::Hint,         "CS_Hint_Off.png", Bottom, 1, 0.7,      kNoIcon, kNoLabel},

  {4, Role::FirstCounter, kBlankButton,      Top,    1, 0.3,      {kStarIcon, {1.3f, 3.1f, 2.2f}},
                                                                  {"x0", {0.33f, 1.7f, 2.5f}, "x %d", &RunState::stars, true}},
  {4, Role::LivesCounter, kBlankButton,      Middle, 1, 0.5,      {kHeartIcon, {1, 2.9f, 2.1f}},
                                                                  {"x0", {0.33f, 1.7f, 2.6f}, "x %d", &RunState::hearts, false}},
  {4, Role::LevelCounter, kBlankButton,      Bottom, 1, 0.7,      kNoIcon,
                                                                  {"0", {0.33f, 2, 2.4f}, "%d", &RunState::level, false}},
  {4, Role::Hint,         "CS_Hint_Off.png", Bottom, 1, kNoPopIn, kNoIcon, kNoLabel},
};
// clang-format on

Sprite* addSprite(Node* parent, const char* image, int z) { return nodes::adopt(parent, Sprite::create(image), z); }

BitmapLabel* addLabel(Node* parent, const char* text, float width, TextAlignment alignment, int z) {
  return nodes::adopt(parent, BitmapLabel::create(text, kFont, width, alignment), z);
}

// Reads the members at the time of the call, so it may be used only after Create_Clock has filled
// them.
std::vector<Node*> clockNodes(const LeftPanel& panel) {
  return {panel.Clock_Panel, panel.Clock_Icon, panel.Minutes_Label, panel.Seconds_Label};
}

// Works while the counter still has scale 0, as the content size is the unscaled one. The child's
// scale multiplies the counter's, so icon and label pop in with their button.
void place(Node* child, const Node* counter, const Placed& at) {
  Size size = counter->contentSize();
  child->setScale(at.scale);
  child->setPosition(size.width / at.wDiv, size.height / at.hDiv);
}

}  // namespace

// The scene's global must never point at a panel that is gone.
LeftPanel::~LeftPanel() { game_state::forget(this); }

Ref<LeftPanel> LeftPanel::create() {
  Ref<LeftPanel> panel(new LeftPanel());
  if (!panel->init()) return nullptr;
  return panel;
}

// Builds what every type shares, before the type is known. Button_Layer has to come first among
// the controls, since the pause button, the clock, the burst and the big heart are added to it.
// Most parts start hidden, at scale 0 or stopped, and wait for a later call to show them.
bool LeftPanel::init() {
  setBackKeyEnabled(false);

  // Drawn at order 10 against the button layer's 1, so it covers all the controls when it is made
  // visible.
  Lost_Overlay = addSprite(this, "Transparent_Ipad.png", 10);
  Lost_Overlay->setScale(2 * POSX, POSY);
  Lost_Overlay->setPosition(512 * POSX, 384 * POSY);
  Lost_Overlay->setVisible(false);

  Ref<Layer> buttons = Layer::create();
  addChild(buttons, 1);
  // The local Ref ends with this method; from then on the node tree keeps the layer alive, and the
  // member is a plain pointer to it.
  Button_Layer = buttons;

  Pause_Button = addSprite(Button_Layer, "CS_Pause.png", 10);
  Pause_Button->setScale(0);
  Pause_Button->setAnchorPoint({0.5f, 1});
  // With the anchor at the top edge, y is where the button's top sits, and the pop-in grows
  // downwards from there.
  Pause_Button->setPosition(kButtonX * POSX, 769 * POSY);

  Create_Clock();

  Ref<ParticleSystem> burst = ParticleSystem::create("CS_small_Star.plist");
  burst->setScale(POSX, POSY);
  burst->setPosition(off_screen::kFarther);
  // Stopped and parked off the canvas, so nothing shows until the burst is moved and started
  // again.
  burst->stopSystem();
  Button_Layer->addChild(burst, 10);
  Star_Burst = burst;

  Big_Heart = addSprite(Button_Layer, "heart_big.png", 10);
  Big_Heart->setScale(0);
  Big_Heart->setAnchorPoint({0.5f, 0});
  Big_Heart->setPosition(537 * POSX, 149 * POSY);

  setTouchEnabled(true);
  return true;
}

// Built for every type, so the clock members can be used on a learning panel too, where
// Which_Panel leaves them hidden.
void LeftPanel::Create_Clock() {
  Clock_Panel = addSprite(Button_Layer, "CS_panel_time.png", 2);
  Clock_Panel->setScale(0.6f * POSX, POSY);
  Clock_Panel->setAnchorPoint({0, 0.5f});
  Clock_Panel->setPosition(12 * POSX, 300 * POSY);

  Clock_Icon = addSprite(Button_Layer, "CS_clock.png", 2);
  Clock_Icon->setScale(POSSCALE);
  Clock_Icon->setPosition(38 * POSX, 341 * POSY);

  Minutes_Label = addLabel(Button_Layer, "01:", 50 * POSX, TextAlignment::Right, 4);
  Minutes_Label->setScale(0.28f * POSSCALE);
  // The minutes end at x = 56 and the seconds start at 62, each anchored on the side facing the
  // other, which keeps the 6-unit gap between the two boxes fixed.
  Minutes_Label->setAnchorPoint({1, 0.5f});
  Minutes_Label->setPosition(56 * POSX, 300 * POSY);

  Seconds_Label = addLabel(Button_Layer, "25", 50 * POSX, TextAlignment::Right, 4);
  Seconds_Label->setScale(0.28f * POSSCALE);
  Seconds_Label->setAnchorPoint({0, 0.5f});
  Seconds_Label->setPosition(62 * POSX, 300 * POSY);

  for (Node* node : clockNodes(*this)) node->setVisible(false);
}

// Call it once, after create(): a second call would add another set of buttons over the first and
// point the members at the new ones. The type is kept even when it is out of range, but then
// nothing is built and the pause button stays at scale 0.
void LeftPanel::Which_Panel(int type) {
  PanelType = type;
  if (type < Panel_Learn || type > Panel_Lightning) return;

  JellyEffects::BouncingJelly_Circle(Pause_Button, kPopInStep, kPauseButtonPopIn);
  for (const ButtonRow& row : kButtons) {
    if (row.type != type) continue;
    Sprite* button = addSprite(Button_Layer, row.image, row.z);
    // Starts at nothing; the bounce at the end of the loop brings it up to full size.
    button->setScale(0);
    button->setAnchorPoint({0.5f, 1});
    button->setPosition(kButtonX * POSX, static_cast<float>(row.slot) * POSY);

    Sprite* icon = nullptr;
    if (row.icon.image) {
      icon = addSprite(button, row.icon.image, 0);
      place(icon, button, row.icon.at);
    }
    BitmapLabel* label = nullptr;
    if (row.label.placeholder) {
      label = addLabel(button, row.label.placeholder, 500 * POSX, TextAlignment::Left, 2);
      place(label, button, row.label.at);
      // The placeholder is replaced at once by the run's present number: at level 2 a time
      // challenge shows "2/3" from "%d/3". Later changes do not come through here, so whoever
      // changes the number must also write the label.
      const int value = (RunState().*row.label.value)();
      label->setString(textf(row.label.format, value));
      if (row.label.logged) log(LogLevel::Debug, "Star = %d", value);
    }

    // Hands the new nodes to the members the rest of the panel works with. A level counter's icon
    // is not kept, as no such row has one.
    switch (row.role) {
      case Role::Help: Help_Button = button; break;
      case Role::FirstCounter: First_Counter = button, First_Icon = icon, First_Label = label; break;
      case Role::LivesCounter: Lives_Counter = button, Lives_Icon = icon, Lives_Label = label; break;
      case Role::LevelCounter: Level_Counter = button, Level_Label = label; break;
      case Role::Hint:
        Hint_Button = button;
        // A hint starts dimmed, matching its "off" image and Hint_Active at 0.
        button->setOpacity(kHintOffOpacity);
        break;
    }
    // Delays of 0.3, 0.5 and 0.7 overlap the 0.3 s pop-ins by 0.1 s, so the column fills from top
    // to bottom. The lightning panel's hint shares the bottom slot with the level counter, and
    // does not cover it because it gets no pop-in.
    if (row.popIn != kNoPopIn) JellyEffects::BouncingJelly_Circle(button, kPopInStep, row.popIn);
  }

  // The clock appears at 0.9 s, while the 0.7 s button is still popping in until 1.0 s.
  if (type != Panel_Learn)
    for (Node* node : clockNodes(*this)) node->runAction(sequence({delay(kClockShowsAfter), show()}));

  if (type == Panel_Play) {
    // A play level's clock starts its text at zero, whatever the store holds.
    Minutes_Label->setString(textf("%d :", 0));
    Seconds_Label->setString(textf("%d", 0));
  } else {
    // The other types take up the stored time, so a run's clock goes on from where the scene
    // before left it.
    const RunState run;
    Show_Clock(run.minutes(), run.seconds());
  }
}
