// The legend of the side panel on a help page: the clock and timer of the timed modes, the hearts of the
// modes with lives, and the count-down form of the lightning runs.
#include "eng/action.h"
#include "eng/bitmap_label.h"
#include "frame/design_units.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/node_building.h"
#include "help/help_nodes.h"
#include "help/help_screen.h"

using namespace eng;
using design_units::designPoint;

namespace {

// The font name and size are shared by the clock text and both arrow captions, so a change here
// affects all of them together.
constexpr char kFont[] = "Cars";
constexpr float kFontSize = 30;
// These codes are compared with >= as well as ==, so the order of the Mode values matters: a mode
// from kTimeChallenge up gets the clock and timer, and one from kPlaySeries up gets the hearts
// too.
constexpr int kTimeChallenge = number(Mode::TimeChallenge);
constexpr int kPlaySeries = number(Mode::Play);
constexpr int kLightning = number(Mode::Lightning);

Sprite* addSprite(Node* parent, const char* image, float x, float y) {
  return help_nodes::addSprite(parent, image, {x, y});
}

// A label on an arrow, at an offset from the arrow's origin.
Label* addCaption(Node* arrow, const char* text, float dx, float dy) {
  Label* label = nodes::adopt(arrow, Label::create(text, kFont, kFontSize));
  if (label) label->setPosition(designPoint({dx, dy}));
  return label;
}

ActionRef eased(ActionRef step) { return easeSineOut(std::move(step)); }

// The scales are absolute, so a node running this settles at POSSCALE whatever its scale was
// before. One loop takes 0.4 s.
ActionRef beat() {
  return repeatForever(sequence({eased(scaleTo(0.2, 1.1f * POSSCALE)), eased(scaleTo(0.2, POSSCALE))}));
}

// The middle step swings 10 degrees in 0.4 s and the outer ones 5 degrees in 0.2 s, which keeps
// the average speed even. Ending at 0 lets the loop repeat without a jump.
ActionRef wobble() {
  return repeatForever(sequence({eased(rotateTo(0.2, 5)), eased(rotateTo(0.4, -5)), eased(rotateTo(0.2, 0))}));
}

// The languages whose "countdown" is long enough to need moving left.
bool longCountdown(int language) { return language == 1 || language == 4 || language == 6; }

}  // namespace

// False means only that a node could not be made, and init() then gives up; an untimed mode adds
// nothing and returns true.
bool HelpScreen::Add_Legend(int modeNumber) {
  if (modeNumber < kTimeChallenge) return true;
  Node* content = Content_Layer;
  Clock_Plate = addSprite(content, "hint_panel.png", 106, 683);
  Legend_Clock = addSprite(content, "helpscreen_clock_1.png", 68, 687);
  if (!Clock_Plate || !Legend_Clock) return false;
  Clock_Plate->setScale(POSX, 0.9f * POSY);
  Legend_Clock->runAction(wobble());
  // The text is a child of the plate, so its place is a fraction of the plate's own size and not a
  // design point.
  const Size plate = Clock_Plate->contentSize();
  Clock_Text =
      help_nodes::addBlackLabel(Clock_Plate, "00:00", kFont, kFontSize, {plate.width / 1.5f, plate.height / 2.5f});
  Timer_Arrow = addSprite(content, "helpscreen_arrow.png", 211, 657);
  if (!Clock_Text || !Timer_Arrow) return false;
  Timer_Label = addCaption(Timer_Arrow, "timer", 20, -30);
  if (!Timer_Label) return false;
  Timer_Label->runAction(beat());

  if (modeNumber >= kPlaySeries) {
    Heart = addSprite(content, "helpscreen_heart.png", 54, 529);
    Hearts_Label = nodes::adopt(content, BitmapLabel::create("X 3", "font.fnt", 60));
    Lives_Arrow = addSprite(content, "helpscreen_arrow.png", 195, 502);
    if (!Heart || !Hearts_Label || !Lives_Arrow) return false;
    Heart->runAction(beat());
    Hearts_Label->setPosition(designPoint({110, 535}));
    // Runs no beat(), which would pull this label from 0.35 up to the full POSSCALE.
    Hearts_Label->setScale(0.35f * POSSCALE);
    Lives_Label = addCaption(Lives_Arrow, "lives", 35, -30);
    if (!Lives_Label) return false;
    Lives_Label->runAction(beat());
  }

  // Rewrites nodes built above instead of adding its own, so it has to come after their null
  // checks.
  if (modeNumber == kLightning) {
    Clock_Text->setString("1:00");
    Legend_Clock->setImage("helpscreen_clock_2.png");
    Timer_Label->setString("countdown");
    // Replaces the offset of 20 that suited the shorter "timer": -25 in languages 1, 4 and 6, and
    // 0 in the others.
    Timer_Label->setPosition(designPoint({longCountdown(LanguageID) ? -25.0f : 0.0f, -30}));
  }
  return true;
}
