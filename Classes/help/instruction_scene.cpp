/*
 * Builds the instruction popup from fixed pools of boxes, badges, signs and numbers, then moves
 * the ones a worked example names into place. The order in init() matters: Lay_Out() writes to the
 * title, pools and shapes, so they are made first, and the reminder follows because it copies the
 * title number that Lay_Out() may have changed. The globals which_main_view and shape_which_stage
 * choose the example, both in init() and again at each tick. From then on Change_Numbers() runs
 * once a second, stands the numbers up and writes the next set of a cycling example.
 */
#include "help/instruction_scene.h"

#include "eng/action.h"
#include "frame/button_sound.h"
#include "frame/design_units.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/node_building.h"
#include "help/help_nodes.h"

using namespace eng;
using design_units::designPoint;
using help_nodes::addSprite;
using instruction::Example;
using instruction::Shape;

namespace {

constexpr char kFont[] = "cars";
constexpr char kSignFont[] = "Comic Sans";
constexpr int kSubtractionLineZ = 5000;
constexpr int kBadgeZ = 100;
constexpr int kPlusZ = 105;
constexpr int kNumberZ = 101;
constexpr float kTitleY = 411;
constexpr float kReminderY = 110;
constexpr double kTick = 1.0;
// The parking places lie far to the right of the popup, which is centred on x 512, so pool nodes
// that an example does not use stay out of view without being hidden.
constexpr Vec2 kBoxPark{4940, 363};
constexpr Vec2 kSignPark{5120, 150};
constexpr Vec2 kNumberPark{5120, 160};
constexpr float kNumberFontSize = 25;
constexpr float kStandingScale = 0.9f;

Vec2 placed(instruction::Point design) { return designPoint(Vec2(design.x, design.y)); }

// Black text at a design point of the popup.
Label* addLabel(Node* parent, const char* text, const char* font, float fontSize, Vec2 design, int z = 0) {
  return help_nodes::addBlackLabel(parent, text, font, fontSize, designPoint(design), z);
}

void showAt(Node* node, instruction::Point at) {
  node->setVisible(true);
  node->setPosition(placed(at));
}

// Pool nodes i = 0, 1, ... at the given points.
template <class Pool>
void placeFirst(const Pool& pool, const std::vector<instruction::Point>& points) {
  // Stops at the shorter of the two lists; pool nodes beyond the points keep their parking places.
  for (size_t i = 0; i < points.size() && i < pool.size(); ++i) pool[i]->setPosition(placed(points[i]));
}

}  // namespace

Ref<Instruction_Scene> Instruction_Scene::create() {
  Ref<Instruction_Scene> popup(new Instruction_Scene());
  if (!popup->init()) return nullptr;
  return popup;
}

Ref<Scene> Instruction_Scene::scene() { return Scene::holding(create()); }

bool Instruction_Scene::init() {
  Cycle_Counter = 0;
  const instruction::Texts texts = instruction::textsFor(which_main_view);
  if (!Add_Frame() || !Add_Title_And_Texts(texts) || !Add_Pools() || !Add_Shapes()) return false;
  // A game or stage without an example still gets a popup, with its shapes hidden or parked and
  // its pools parked.
  if (const Example* example = instruction::exampleFor(which_main_view, shape_which_stage)) Lay_Out(*example);
  if (!Add_Reminder(texts) || !Add_Close_Button()) return false;
  setTouchEnabled(true);
  // Comes after the pools are built, because the tick scales every entry of Example_Numbers
  // without a null check.
  schedule(&Instruction_Scene::Change_Numbers, kTick);
  return true;
}

bool Instruction_Scene::Add_Frame() {
  // The line is made before the panel but has a z far above it and the numbers, so it is drawn
  // over them.
  if (which_main_view == number(Game::DoruduRedi)) {
    Subtraction_Line = addSprite(this, "Sub_Learn_shadow_line.png", {500, 250}, kSubtractionLineZ);
    if (!Subtraction_Line) return false;
    Subtraction_Line->setScale(POSX, POSY);
  }
  // Covers the canvas; the close menu, added later, is asked first.
  Background_Item = nodes::addLoneButton(
      this, "Transparent_Ipad.png", designPoint({512, 384}), 0, [this](MenuItem*) { Action_Bg(); }, &Background_Menu);
  Panel = addSprite(this, "instruction_panel.png", {512, 384});
  Header = addSprite(this, "button_instruction.png", {492, 595});
  if (!Background_Item || !Panel || !Header) return false;
  Background_Item->setScale(POSX, POSY);
  Panel->setScale(POSX, POSY);
  Header->setScale(POSX, POSY);
  return true;
}

bool Instruction_Scene::Add_Title_And_Texts(const instruction::Texts& texts) {
  Make_Label = addLabel(this, " Make  ", kFont, 50, {450, kTitleY});
  Title_Number = addLabel(this, " 10!", kFont, 50, {540, kTitleY});
  if (!Make_Label || !Title_Number) return false;
  if (texts.title) Title_Number->setString(texts.title);
  Make_Label->setVisible(texts.showsMake);
  Title_Number->setScale(texts.titleScale * POSSCALE);
  // The rise is in design units and is added before scaling: game 2 stands at (411 + 20) * POSY.
  Title_Number->setPositionY((kTitleY + texts.titleRise) * POSY);

  Text_Line_1 = addLabel(this, "The number in each shape", kFont, 30, {512, 377});
  Text_Line_2 = addLabel(this, "should add up to the special number", kFont, 30, {512, 350});
  if (!Text_Line_1 || !Text_Line_2) return false;
  if (!texts.keepsLines) {
    Text_Line_1->setString("");
    Text_Line_2->setString("");
  }

  Vertical_Line = addSprite(this, "Instruction_horizantal.png", {404, 272});
  Horizontal_Line = addSprite(this, "Instruction_horizantal.png", {494, 363});
  if (!Vertical_Line || !Horizontal_Line) return false;
  // Both lines use the same image. This one is turned upright, so its own x axis runs along the
  // height of the popup and the 0.7 on x shortens it in that direction.
  Vertical_Line->setScale(0.7f * POSX, POSY);
  Vertical_Line->setRotation(-90);
  Horizontal_Line->setScale(POSX, POSY);
  // Both lines stay hidden until Lay_Out() meets an example that lists them among its shapes.
  Vertical_Line->setVisible(false);
  Horizontal_Line->setVisible(false);
  return true;
}

bool Instruction_Scene::Add_Pools() {
  for (int i = 0; i < instruction::kPoolSize; ++i) {
    Sprite* box = addSprite(this, "instruction_yellow_button.png", kBoxPark);
    Sprite* badge = addSprite(this, "instruction_yellow_button_small.png", kBoxPark, kBadgeZ);
    Label* plus = addLabel(this, "+", kSignFont, 30, kSignPark, kPlusZ);
    Label* minus = addLabel(this, "-", kSignFont, 30, kSignPark);
    Label* equals = addLabel(this, "=", kSignFont, 30, kSignPark);
    Label* number = addLabel(this, "0", kFont, kNumberFontSize, kNumberPark, kNumberZ);
    // One check covers all six nodes, so the arrays below take only nodes that exist.
    if (!box || !badge || !plus || !minus || !equals || !number) return false;
    box->setScale(POSX, POSY);
    badge->setScale(1.1f * POSSCALE);
    for (Node* sign : {static_cast<Node*>(plus), static_cast<Node*>(minus), static_cast<Node*>(equals)})
      sign->setScale(POSX, POSY);
    number->setScale(POSX, 0);  // flat until the first tick
    Example_Boxes[i] = box;
    Target_Badges[i] = badge;
    Plus_Labels[i] = plus;
    Minus_Labels[i] = minus;
    Equals_Labels[i] = equals;
    Example_Numbers[i] = number;
  }
  return true;
}

bool Instruction_Scene::Add_Shapes() {
  // These places are final for the rings, since the ring examples do not move them. A change here
  // would shift the rings against the badges and numbers fixed in the example data.
  const float ringX[] = {412, 512, 612};
  for (int i = 0; i < 3; ++i)
    if (!(Rings[i] = addSprite(this, "instruction_ring.png", {ringX[i], 240}))) return false;
  Round_Ring = addSprite(this, "instruction_round_ring.png", {512, 240});
  if (!Round_Ring) return false;
  // These places are temporary: each example that shows a rectangle also gives it a point.
  for (int i = 0; i < 4; ++i)
    if (!(Rectangles[i] = addSprite(this, "instruction_rectangle.png", {i < 3 ? 512.0f : 5120.0f, 240}))) return false;
  for (Sprite* shape :
       {Rings[0], Rings[1], Rings[2], Round_Ring, Rectangles[0], Rectangles[1], Rectangles[2], Rectangles[3]}) {
    shape->setScale(POSSCALE);
    shape->setVisible(false);
  }
  // Square and Leaf are left out of the hiding loop above and are out of view only through their x
  // of 5120, so an example that shows them must also move them.
  Square = addSprite(this, "Shape_stage1_square.png", {5120, 240});
  Leaf = addSprite(this, "Shape_stage1_Leaf.png", {5120, 240});
  if (!Square || !Leaf) return false;
  Square->setScale(0.8f * POSSCALE);
  Leaf->setScale(0.7f * POSSCALE);
  return true;
}

// A new Shape value needs its own case here, because Lay_Out() uses the result directly as a node.
Sprite* Instruction_Scene::Shape_Node(Shape shape) const {
  switch (shape) {
    case Shape::Ring0: return Rings[0];
    case Shape::Ring1: return Rings[1];
    case Shape::Ring2: return Rings[2];
    case Shape::RoundRing: return Round_Ring;
    case Shape::Rectangle0: return Rectangles[0];
    case Shape::Rectangle1: return Rectangles[1];
    case Shape::Rectangle2: return Rectangles[2];
    case Shape::Rectangle3: return Rectangles[3];
    case Shape::Square: return Square;
    case Shape::Leaf: return Leaf;
    case Shape::HorizontalLine: return Horizontal_Line;
    case Shape::VerticalLine: return Vertical_Line;
  }
  return nullptr;
}

void Instruction_Scene::Lay_Out(const Example& example) {
  if (example.title) Title_Number->setString(example.title);
  for (const instruction::ShapePlace& place : example.shapes) {
    Sprite* shape = Shape_Node(place.shape);
    shape->setVisible(true);
    if (place.moves) shape->setPosition(placed(place.at));
  }
  // Badge i always takes pool number i for its target, so an example's own numbers must start
  // after its last badge. kStage3 has three badges, shows "20" on numbers 0 to 2 and starts its
  // own at 3.
  for (size_t i = 0; i < example.badges.size(); ++i) {
    Target_Badges[i]->setPosition(placed(example.badges[i]));
    showAt(Example_Numbers[i], example.badges[i]);
    Example_Numbers[i]->setString(example.target);
  }
  placeFirst(Example_Boxes, example.boxes);
  placeFirst(Plus_Labels, example.pluses);
  placeFirst(Minus_Labels, example.minuses);
  placeFirst(Equals_Labels, example.equals);
  // Badge numbers keep the size they were built with: in kStage5 numbers 4 to 19 go to 40 while 0
  // to 3 stay at kNumberFontSize.
  if (example.fontSize > 0)
    for (int i = example.sizedFrom; i < instruction::kPoolSize; ++i) Example_Numbers[i]->setFontSize(example.fontSize);
  for (const instruction::Number& number : example.numbers) {
    showAt(Example_Numbers[number.index], number.at);
    Example_Numbers[number.index]->setString(number.text);
  }
}

bool Instruction_Scene::Add_Reminder(const instruction::Texts& texts) {
  Reminder_Line = addLabel(this, "Remember the pairs of numbers that make   ", kFont, 24, {512, kReminderY});
  Reminder_Number = addLabel(this, "  ", kFont, 30, {752, kReminderY});
  if (!Reminder_Line || !Reminder_Number) return false;
  if (texts.reminder) Reminder_Line->setString(texts.reminder);
  if (texts.remindsTarget) {
    // Reads the title as Lay_Out() left it, so stage 5 of game 1 repeats "60!" and not the "10!"
    // from textsFor().
    Reminder_Number->setString(Title_Number->string());
    const instruction::TitlePlaces places = instruction::titlePlacesFor(LanguageID);
    Reminder_Number->setPositionX(places.reminderX * POSX);
    // The title row is moved as well, to make room for the language's wording: language 0 keeps
    // 450 and 540, language 4 takes 475 and 615.
    Make_Label->setPositionX(places.makeX * POSX);
    Title_Number->setPositionX(places.titleX * POSX);
  }
  return true;
}

bool Instruction_Scene::Add_Close_Button() {
  Close_Item = nodes::addLoneButton(
      this, "instruction_close-button.png", designPoint({830, 130}), 0, [this](MenuItem*) { Close_Function(); },
      &Close_Menu);
  if (!Close_Item) return false;
  Close_Item->setScale(POSX, POSY);
  Close_Item->setAnchorPoint({0.5f, 0});  // squashes towards its bottom edge
  // Both steps hold x at POSX, so only the height changes, in a loop of 0.4 s.
  Close_Item->runAction(repeatForever(sequence({scaleTo(0.2, POSX, 0.7f * POSY), scaleTo(0.2, POSX, POSY)})));
  return true;
}

// Looks the example up again at each call instead of storing it, so the cycle follows a change of
// game or stage even though the layout stays as init() made it. Examples with an empty `cycling`
// list, such as stages 2 to 6, give null.
const Example* Instruction_Scene::Cycling_Example() const {
  const Example* example = instruction::exampleFor(which_main_view, shape_which_stage);
  return example && !example->cycling.empty() ? example : nullptr;
}

// For a cycling example the counter reads 1, 2, 3, 4 on successive ticks and picks sets[0] to
// sets[3]; the reset at the end makes the fifth tick show sets[0] again.
void Instruction_Scene::Change_Numbers() {
  ++Cycle_Counter;
  // Must run before the early return: the numbers are built with a y scale of 0, so examples that
  // do not cycle would otherwise never show theirs.
  for (Label* number : Example_Numbers) number->setScale(kStandingScale * POSX, kStandingScale * POSY);
  const Example* example = Cycling_Example();
  if (!example) return;
  // A counter that ran on while no example cycled starts the sets again.
  if (Cycle_Counter > instruction::kExampleSets) Cycle_Counter = 1;
  const std::vector<const char*>& set = example->sets[Cycle_Counter - 1];
  // The two lists are matched by position: set[i] goes to the pool number in cycling[i]. In
  // kStage1 the first tick writes "2" to number 3 and "8" to number 4.
  for (size_t i = 0; i < example->cycling.size() && i < set.size(); ++i)
    Example_Numbers[example->cycling[i]]->setString(set[i]);
  if (Cycle_Counter == instruction::kExampleSets) Cycle_Counter = 0;
}

void Instruction_Scene::Close_Function() {
  playButtonSound();
  // Keeps the popup alive to the end of this method, as leaving the parent may drop the last other
  // reference.
  Ref<Node> keep(this);
  removeFromParent();
}

// A tap on the canvas-wide button leaves the popup as it is; closing goes through
// Close_Function().
void Instruction_Scene::Action_Bg() {}
