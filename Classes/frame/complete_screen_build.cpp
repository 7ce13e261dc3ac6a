// The popup's nodes: everything is built hidden with the puzzle scene, the time display when it opens.
#include <string>

#include "eng/action.h"
#include "eng/animation.h"
#include "eng/log.h"
#include "frame/complete_screen.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/node_building.h"
#include "frame/off_screen.h"
#include "frame/text_format.h"

using namespace eng;

namespace {

constexpr char kFont[] = "font.fnt";
constexpr char kFirstPraise[] = "Great Job";
constexpr double kBlinkEvery = 3.0;
constexpr double kBlinkFrame = 0.1;

// Null when the sprite could not be made, so callers test the result before using it.
Sprite* addSprite(Node* parent, const char* image, int z) { return nodes::adopt(parent, Sprite::create(image), z); }

}  // namespace

Ref<CompleteScreen> CompleteScreen::create() {
  Ref<CompleteScreen> popup(new CompleteScreen());
  // The reference drops a half-built popup here, and its nodes go with it.
  if (!popup->init()) return nullptr;
  return popup;
}

CompleteScreen* CompleteScreen::Add_To(Node* screen, int z) {
  // Tested before create(), so no popup is built without a screen to hold it.
  if (!screen) return nullptr;
  return nodes::adopt(screen, create(), z);
}

CompleteScreen::~CompleteScreen() {
  // The scene that made this popup may outlive it (it removes itself after a series' last level); its
  // global must not point at a freed popup.
  game_state::forget(this);
}

// Builds from the back forward. Panel_Layer has to exist before the Create_ steps, since they hang
// their nodes on it. Any failure returns false at once and leaves the discarding to create().
bool CompleteScreen::init() {
  Backdrop = addSprite(this, "Transparent_Ipad.png", 1);
  if (!Backdrop) return false;
  Backdrop->setScale(1.3f * POSX, POSY);
  Backdrop->setPosition(512 * POSX, 384 * POSY);
  Backdrop->setVisible(false);

  Panel_Layer = nodes::adopt(this, Layer::create(), 1);
  // With the anchor at the right edge and the width at 0, the panel unfolds leftwards from that
  // edge when Call_CompleteScreen scales it to 1. Everything inside, buttons included, stays
  // collapsed until then.
  Panel_Layer->setAnchorPoint({1.0f, 0.5f});
  Panel_Layer->setScaleX(0);
  Panel_Layer->setRotation(0);

  Panel_Image = addSprite(Panel_Layer, "CS_Right_black-bg.png", 1);
  if (!Panel_Image) return false;
  Panel_Image->setScale(POSX, POSY);
  // Anchored by its right edge at x 1024, so the image sits flush with the edge of the design
  // canvas.
  Panel_Image->setAnchorPoint({1.0f, 0.5f});
  Panel_Image->setPosition(1024 * POSX, 384 * POSY);

  if (!Create_Character() || !Create_Buttons() || !Create_Stars() || !Create_Praise()) return false;

  Sparkle = nodes::adopt(Panel_Layer, ParticleSystem::create("CS_small_Star.plist"), 10);
  if (!Sparkle) return false;
  Sparkle->setScale(POSX, POSY);
  // Parked out of view and stopped; reset_StarParticle brings it to a slot and starts it.
  Sparkle->setPosition(off_screen::kFarther);
  Sparkle->stopSystem();

  Big_Heart = addSprite(Panel_Layer, "heart_big.png", 10);
  if (!Big_Heart) return false;
  // Stays at nothing unless Show_Lost makes it bounce in.
  Big_Heart->setScale(0);
  Big_Heart->setAnchorPoint({0.5f, 0});
  Big_Heart->setPosition(412 * POSX, 149 * POSY);

  setTouchEnabled(true);
  return true;
}

bool CompleteScreen::Create_Character() {
  Character_Layer = nodes::adopt(Panel_Layer, Layer::create(), 1);
  // The layer is scaled and shifted as a whole, so the three points below are in its own space,
  // not final screen positions.
  Character_Layer->setScale(0.8f * POSSCALE);
  Character_Layer->setPosition(78 * POSX, 85 * POSY);

  Body_Point = {869 * POSX, 416 * POSY};
  Expression_Point = {869 * POSX, 577 * POSY};
  Eye_Point = {868 * POSX, 582 * POSY};

  Character_Body = addSprite(Character_Layer, "char1_Body_1.png", 2);
  Character_Expression = addSprite(Character_Layer, "char1_Expression_happy.png", 3);
  Character_Eyes = addSprite(Character_Layer, "char1_eye_ani_1.png", 3);
  // All three are tested together before the first is touched, because any of them may be null.
  if (!Character_Body || !Character_Expression || !Character_Eyes) return false;

  Character_Body->setScale(POSX, POSY);
  Character_Body->setAnchorPoint({0.5f, 0});
  Character_Body->setPosition(Body_Point);
  Character_Expression->setScale(POSX, POSY);
  Character_Expression->setPosition(Expression_Point);
  Character_Eyes->setScale(POSX, POSY);
  Character_Eyes->setPosition(Eye_Point);
  // The blink ends on the image the eyes were built with, so they rest on it through the next
  // three-second wait.
  Character_Eyes->runAction(repeatForever(
      sequence({delay(kBlinkEvery), animate({"char1_eye_ani_2.png", "char1_eye_ani_1.png"}, kBlinkFrame, true)})));
  return true;
}

bool CompleteScreen::Create_Buttons() {
  // One row per button. The last two fields point at this popup's members, which the loop fills,
  // so a new button needs a row and a pair of members.
  struct Button {
    const char* image;
    Vec2 anchor;
    Vec2 at;
    void (CompleteScreen::*handler)();
    MenuItemImage** item;
    Menu** menu;
  };
  const Button buttons[] = {
      {"CS_Level.png", {0.5f, 0}, {832, 100}, &CompleteScreen::MenuAction, &Level_Item, &Level_Menu},
      {"CS_Replay.png", {0.5f, 0}, {966, 100}, &CompleteScreen::ReplayAction, &Replay_Item, &Replay_Menu},
      {"CS_Next.png", {0, 0.5f}, {860, 228}, &CompleteScreen::NextAction, &Next_Item, &Next_Menu},
  };
  for (const Button& button : buttons) {
    // Copied out of the row because the callback outlives the table, which is gone when this
    // method returns.
    auto handler = button.handler;
    MenuItemImage* item = nodes::addLoneButton(
        Panel_Layer, button.image, {button.at.x * POSX, button.at.y * POSY}, 5,
        [this, handler](MenuItem*) { (this->*handler)(); }, button.menu);
    // Leaves the remaining members null; init then fails as a whole.
    if (!item) return false;
    item->setScale(POSSCALE);
    item->setAnchorPoint(button.anchor);
    *button.item = item;
  }
  return true;
}

bool CompleteScreen::Create_Stars() {
  // The slots lie 45 design units apart. Star_Action flies star i to point i, so the order here is
  // also the order of landing.
  Slot_Points = {Vec2{840 * POSX, 343 * POSY}, Vec2{885 * POSX, 343 * POSY}, Vec2{930 * POSX, 343 * POSY}};
  for (size_t i = 0; i < Slot_Points.size(); ++i) {
    Star_Sprites[i] = addSprite(Panel_Layer, "CS_lightning.png", 7);
    Star_Shadows[i] = addSprite(Panel_Layer, "CS_lightning_shadow123.png", 6);
    if (!Star_Sprites[i] || !Star_Shadows[i]) return false;
    Star_Sprites[i]->setScale(0);
    // Star and shadow share the lower left corner as anchor and the same point, so a landed star
    // covers its shadow, which lies one order below.
    Star_Sprites[i]->setAnchorPoint({0, 0});
    Star_Shadows[i]->setScale(POSSCALE);
    Star_Shadows[i]->setAnchorPoint({0, 0});
    Star_Shadows[i]->setPosition(Slot_Points[i]);
  }
  return true;
}

bool CompleteScreen::Create_Praise() {
  Node* praise = nullptr;
  // Picks the kind of label: 12 gives a bitmap label, 4 or 7 a label of size 30, and 1 one of size
  // 40. The other pointer stays null, which Set_Praise relies on. The text is a placeholder until
  // the popup opens.
  if (LanguageID > 9) {
    Praise_Bitmap =
        nodes::adopt(Panel_Layer, BitmapLabel::create(kFirstPraise, kFont, 1000 * POSX, TextAlignment::Center), 10);
    if (Praise_Bitmap) Praise_Bitmap->setScale(0.45f * POSX, 0.6f * POSY);
    praise = Praise_Bitmap;
  } else {
    float size = LanguageID == 4 || LanguageID == 7 ? 30 : 40;
    Praise_Label = nodes::adopt(Panel_Layer, Label::create(kFirstPraise, "Cars", size), 10);
    if (Praise_Label) Praise_Label->setScale(POSSCALE);
    praise = Praise_Label;
  }
  // Whichever label was made is placed through the common node pointer, so both kinds share one
  // position.
  if (!praise) return false;
  praise->setAnchorPoint({0.5f, 0.5f});
  praise->setPosition(899 * POSX, 456 * POSY);
  return true;
}

// Runs at the opening, not in init, because the time is known only then. Each run adds new nodes,
// so it relies on the Opened guard in Call_CompleteScreen. After a failure, the nodes already
// added stay on the panel.
bool CompleteScreen::Create_Clock(int minutes, int seconds) {
  Time_Panel = addSprite(Panel_Layer, "CS_time-panel.png", 2);
  Clock_Icon = addSprite(Panel_Layer, "CS_clock.png", 2);
  if (!Time_Panel || !Clock_Icon) return false;
  Time_Panel->setScale(POSX, POSY);
  Time_Panel->setPosition(919 * POSX, 290 * POSY);
  Clock_Icon->setScale(POSSCALE);
  Clock_Icon->setPosition(848 * POSX, 295 * POSY);

  // Minutes are not padded, seconds are: 1 minute 5 seconds reads "1 :" "05".
  std::string secondsText = textf(seconds > 9 ? "%d" : "0%d", seconds);
  Minutes_Label =
      nodes::adopt(Panel_Layer, BitmapLabel::create(textf("%d :", minutes), kFont, 50 * POSX, TextAlignment::Right), 4);
  Seconds_Label =
      nodes::adopt(Panel_Layer, BitmapLabel::create(secondsText, kFont, 50 * POSX, TextAlignment::Right), 4);
  if (!Minutes_Label || !Seconds_Label) return false;
  Minutes_Label->setScale(0.35f * POSSCALE);
  // Minutes end at x 932 and seconds begin at 936. The two grow away from each other, so a
  // two-digit minute count widens to the left and leaves the colon where it is.
  Minutes_Label->setAnchorPoint({1.0f, 0.5f});
  Minutes_Label->setPosition(932 * POSX, 296 * POSY);
  Seconds_Label->setScale(0.35f * POSSCALE);
  Seconds_Label->setAnchorPoint({0, 0.5f});
  Seconds_Label->setPosition(936 * POSX, 294 * POSY);
  return true;
}
