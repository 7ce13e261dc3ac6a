/*
 * Builds the board's nodes from a layout and runs their entry timeline. Build_Board stores the
 * layout first, since stage() and the builders read it, then adds the furniture, the controls and
 * the pattern of pools, group shapes and badges. Pieces and badges start with a zero scale;
 * placeBoard writes the stage's numbers and positions, and delayed actions open the nodes.
 * Leaf_sound, scheduled at 1.5 s, bounces in the slots, tiles and fixed numbers. Pieces are
 * numbered from 1 while the arrays behind them start at 0, so direct indexing subtracts 1.
 */
#include "shape_board/shape_board.h"

#include <string>

#include "eng/director.h"
#include "eng/log.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/off_screen.h"
#include "shape_board/board_units.h"

using namespace eng;
using namespace shape_board;

namespace {

constexpr char kFont[] = "font.fnt";
constexpr char kBadgeImage[] = "Total_Sum_small.png";
constexpr char kBubbleImage[] = "hint_panel.png";
constexpr char kTickImage[] = "button_correct_enabled.png";
constexpr Vec2 kBubbleHome{282, 653};
constexpr int kParticleZ = 1000000000;
constexpr float kJellyStep = 0.1f;
// Seconds between one group shape and the next, between one slot and tile pair and the next, and
// before Leaf_sound starts that second series.
constexpr double kShapePopGap = 0.4;
constexpr double kIntroGap = 0.7;
constexpr double kIntroStart = 1.5;
constexpr int kShapeBlinkSound = 1;
constexpr int kIntroBlinkSound = 2;

// Gives the k-th point of a layout list, counted from 1 and passed through designPoint; with no
// such entry it returns the parked point as it is, unconverted.
Vec2 entryOf(const std::vector<Vec2>& list, int k, Vec2 parked) {
  return k >= 1 && k <= static_cast<int>(list.size()) ? designPoint(list[k - 1]) : parked;
}

Ref<Label> bubbleLabel(const char* text, float scaleX) {
  Ref<Label> label = Label::create(text, "Arial", 20);
  setDesignScale(label, scaleX, 1);
  return label;
}

}  // namespace

namespace {

const BoardShell::Style kShellStyle{{"button_correct_disabled.png"}};

}  // namespace

// XTLayer is listed before BoardShell among the bases, so the layer part of *this is already
// constructed when the shell receives it; keep that order.
ShapeBoard::ShapeBoard() : BoardShell(*this, kShellStyle) {}

bool ShapeBoard::Build_Board(const BoardLayout& layout) {
  if (!layout.stage) return false;
  layout_ = layout;
  setOccupancy(tile_drop::Occupancy(stage().slotCount()));
  buildFurniture();
  // The layout picks the order in which children are added. Either order works because the
  // controls and the pattern read none of each other's nodes, but the pattern needs buildFurniture
  // first, as placeBoard writes to targetLabel_.
  if (layout_.controlsBeforeBoard) buildControls();
  buildPattern();
  if (!layout_.controlsBeforeBoard) buildControls();
  Check_Hint_On();
  scheduleEveryTick(&ShapeBoard::Check_Hint_On);
  touchOnAt(layout_.touchOnDelay, true);
  return true;
}

void ShapeBoard::buildFurniture() {
  Ref<Sprite> background = Sprite::create("Shape_Stage_IPAD_BG.png");
  setDesignScale(background, 1, 1);
  background->setPosition(designPoint({512, 384}));
  addChild(background, 0);

  Ref<Sprite> board = Sprite::create("Total_Sum.png");
  setDesignScale(board, 1, 0);
  board->setPosition(designPoint(layout_.targetBoard));
  board->setAnchorPoint({0.5f, 1});
  addChild(board, 3);
  Ref<BitmapLabel> target = BitmapLabel::create("10", kFont);
  setDesignScale(target, 0.6f, 0.6f);
  const Size size = board->contentSize();
  target->setPosition(size.width / 2, size.height / 2 + layout_.targetLabelOffsetY * POSY);
  board->addChild(target, 3);
  // The board is flat until now; its top anchor makes it unroll downwards, and the label, being
  // its child, opens with it from 0.5 s to 0.7 s.
  board->runAction(sequence({delay(0.5), scaleToDesign(0.2, 1, 1)}));
  targetBoard_ = board;
  targetLabel_ = target;
}

void ShapeBoard::buildControls() {
  Ref<MenuItemImage> tick = MenuItemImage::create(kTickImage, kTickImage, [this](MenuItem*) { Final_Sum(); });
  setDesignScale(tick, 1, 0);
  Ref<Menu> menu = Menu::create({tick});
  menu->setPosition(designPoint(layout_.tickMenu));
  addChild(menu, 0);
  setTick(menu, tick);
  tickOff();
  tick->runAction(sequence({delay(1.2), scaleToDesign(0.2, 1, 1)}));

  // The short form reads "? + n = target".
  Ref<Sprite> shortHint = Sprite::create(kBubbleImage);
  setDesignScale(shortHint, 2, 0);
  shortHint->setPosition(designPoint(kBubbleHome));
  shortHint->setAnchorPoint({0.5f, 0});
  addChild(shortHint, layout_.hintBubbleZ);
  const Size bubble = shortHint->contentSize();
  const float w = bubble.width / 2;
  const float h = bubble.height / 2;
  struct Part {
    const char* text;
    float x;
  };
  // The order matters: made[2] and made[3] are kept below as the addend and target labels, so a
  // part inserted before them would shift those indexes.
  const Part parts[] = {{"?", -40}, {"+", -20}, {"7", 0}, {"= 10", 30}};
  std::vector<Label*> made;
  for (const Part& part : parts) {
    Ref<Label> label = bubbleLabel(part.text, 0.7f);
    label->setPosition(w + part.x * POSX, h);
    shortHint->addChild(label);
    made.push_back(label);
  }
  shortHint_ = shortHint;
  hintAddend_ = made[2];
  hintTarget_ = made[3];
  hintTarget_->setString(shape_rules::targetLabelText(stage().target));

  Ref<Sprite> equationHint = Sprite::create(kBubbleImage);
  // Width 3.5 and height 0 must match the closed state that collapseBubbles returns to, as 2 and 0
  // do for the short bubble.
  setDesignScale(equationHint, 3.5f, 0);
  equationHint->setPosition(designPoint(kBubbleHome));
  equationHint->setAnchorPoint({0.5f, 0});
  addChild(equationHint, layout_.hintBubbleZ);
  Ref<Label> equation = bubbleLabel("10 + 10 + 30 = 50", 0.5f);
  equation->setPosition(equationHint->contentSize().width / 2, equationHint->contentSize().height / 2);
  equationHint->addChild(equation);
  equationHint_ = equationHint;
  equationLabel_ = equation;

  // The order fixes the numbering: particle(1) marks a bumped-into slot or the slot a swap's
  // picked tile left, particle(2) a free slot or the swap's destination. They are stopped here so
  // that they stay idle until burst restarts them.
  for (const char* file : {"New_Flower_1.plist", "New_Flower_2.plist"}) {
    Ref<ParticleSystem> particles = ParticleSystem::create(file);
    particles->setPosition(off_screen::kShapeParticles);
    particles->setScale(POSSCALE);
    addChild(particles, kParticleZ);
    particles->stopSystem();
    particles_.push_back(particles);
  }
}

void ShapeBoard::buildPattern() {
  buildPools();
  buildGroupShapes();
  placeBoard();
  scheduleOnce(&ShapeBoard::Leaf_sound, kIntroStart);
}

void ShapeBoard::buildPools() {
  std::vector<Sprite*> slots, tiles;
  // The full pool is built whatever the stage needs; placeBoard moves only the first slotCount()
  // pairs onto the board and the rest stay parked.
  for (int i = 1; i <= kPoolSize; ++i) {
    Ref<Sprite> slot = Sprite::create(layout_.slotImage);
    setDesignScale(slot, 0, layout_.slotScaleY);
    slot->setPosition(off_screen::kShapeNode);
    addChild(slot, 2);
    slots.push_back(slot);

    Ref<Sprite> tile = Sprite::create(layout_.tileImage);
    setDesignScale(tile, 0, layout_.slotScaleY);
    tile->setPosition(off_screen::kShapeNode);
    addChild(tile, 3);
    Ref<BitmapLabel> number = BitmapLabel::create("6", kFont);
    setDesignScale(number, layout_.numberLabelScale, layout_.numberLabelScale);
    number->setPosition(innerPoint(layout_.numberLabelPoint, tile->contentSize()));
    tile->addChild(number, 0, 99 + i);
    tiles.push_back(tile);
    numberLabels_[i - 1] = number;

    Ref<BitmapLabel> fixed = BitmapLabel::create("7", kFont);
    setDesignScale(fixed, layout_.fixedNumberScaleX, 0);
    fixed->setPosition(off_screen::kShapeLabel);
    addChild(fixed, 3);
    fixedLabels_[i - 1] = fixed;
  }
  setPieces(tiles, slots);
}

void ShapeBoard::buildGroupShapes() {
  for (int k = 1; k <= layout_.shapesBuilt; ++k) {
    Ref<Sprite> shape = Sprite::create(layout_.shapeImage);
    shape->setScale(0);
    shape->setPosition(entryOf(layout_.shapes, k, off_screen::kShapeNode));
    addChild(shape, 0);
    shapes_.push_back(shape);

    // A shape without a badge position still gets both badges, parked off screen, so that index k
    // stays in step across shapes_, sumBadges_, sumLabels_ and crossBadges_.
    const bool placed = k <= static_cast<int>(layout_.badges.size());
    Ref<Sprite> sum = Sprite::create(kBadgeImage);
    Ref<Sprite> cross = Sprite::create(kBadgeImage);
    for (Sprite* badge : {sum.get(), cross.get()}) {
      setDesignScale(badge, 1, 0);
      badge->setAnchorPoint({0.5f, 1});
    }
    sum->setPosition(placed ? designPoint(layout_.badges[k - 1].sum) : off_screen::kShapeNode);
    cross->setPosition(placed ? designPoint(layout_.badges[k - 1].cross) : off_screen::kShapeNode);
    cross->setOpacity(layout_.crossBadgeOpacity);
    if (layout_.crossBadgeFirst) addChild(cross, layout_.crossBadgeZ);
    addChild(sum, layout_.sumBadgeZ);
    if (!layout_.crossBadgeFirst) addChild(cross, layout_.crossBadgeZ);

    Ref<Label> sumText = Label::create("0", "cars", 30);
    sumText->setScale(0.8f * POSSCALE);
    sumText->setColor({0, 0, 0});
    sumText->setPosition(innerPoint(layout_.sumLabelPoint, sum->contentSize()));
    sum->addChild(sumText, layout_.sumLabelZ);
    Ref<BitmapLabel> crossText = BitmapLabel::create("x", kFont);
    crossText->setScale(0.4f * POSSCALE);
    crossText->setPosition(innerPoint(layout_.crossLabelPoint, cross->contentSize()));
    cross->addChild(crossText);
    sumBadges_.push_back(sum);
    sumLabels_.push_back(sumText);
    crossBadges_.push_back(cross);

    // Shape 1 pops at 0 s, shape 2 at 0.4 s and shape 3 at 0.8 s; the sound waits equally long but
    // runs on the board, and only for the first shapeBlinks shapes.
    const double at = kShapePopGap * (k - 1);
    popShape(shape, static_cast<float>(at));
    if (k <= layout_.shapeBlinks) {
      runAction(
          sequence({delay(at), callFuncWith([this](Node* n, int d) { Button_Effect_Sound(n, d); }, kShapeBlinkSound)}));
    }
  }
}

// Starts the shape's entry after the given delay in seconds. TallRectangle spends three steps of
// 0.1 s scaling, then 0.2 s in a hop with no offset that lands where it began.
void ShapeBoard::popShape(Node* shape, float at) const {
  switch (layout_.shapePop) {
    case ShapePop::Square: ShapeJellyEffects::BouncingJelly_Square(shape, kJellyStep, at); break;
    case ShapePop::Circle: ShapeJellyEffects::BouncingJelly_Circle(shape, kJellyStep, at); break;
    case ShapePop::Rectangle: ShapeJellyEffects::BouncingJelly_Rectangle(shape, kJellyStep, at); break;
    case ShapePop::TallRectangle:
      // Ends taller and wider than its picture, and stays so.
      shape->runAction(sequence({delay(at), scaleToDesign(kJellyStep, 1.2f, 0.9f), scaleToDesign(kJellyStep, 0.85f, 1),
                                 scaleToDesign(kJellyStep, 1.2f, 1.3f), jumpBy(2 * kJellyStep, {0, 0}, 25 * POSY, 1)}));
      break;
  }
}

void ShapeBoard::placeBoard() {
  const shape_rules::Stage& s = stage();
  targetLabel_->setString(std::to_string(s.target));
  // The label arrays are indexed directly, so neither the slot count nor the number of fixed
  // numbers may exceed kPoolSize.
  for (int i = 1; i <= s.slotCount(); ++i) {
    dropSlot(i)->setPosition(slotPosition(i));
    numberTile(i)->setPosition(trayPosition(i));
    numberLabels_[i - 1]->setString(std::to_string(s.tileNumber(i)));
  }
  for (int j = 1; j <= static_cast<int>(s.fixedNumbers.size()); ++j) {
    fixedLabels_[j - 1]->setString(std::to_string(s.fixedNumber(j)));
    fixedLabels_[j - 1]->setPosition(entryOf(layout_.fixedNumbers, j, off_screen::kShapeLabel));
  }
}

Vec2 ShapeBoard::slotPosition(int slot) const { return entryOf(layout_.slots, slot, off_screen::kShapeNode); }

Vec2 ShapeBoard::trayPosition(int tile) const { return entryOf(layout_.trays, tile, off_screen::kShapeNode); }

void ShapeBoard::Leaf_sound() {
  // Runs over the whole pool, parked pieces included. Pair i starts 0.7 * (i - 1) s after this
  // call, so pair 3 starts 1.4 s in, about 2.9 s after the build.
  for (int i = 1; i <= kPoolSize; ++i) {
    const float at = static_cast<float>(kIntroGap * (i - 1));
    for (Node* node : {static_cast<Node*>(dropSlot(i)), static_cast<Node*>(numberTile(i))}) {
      if (layout_.hexagonJelly) {
        ShapeJellyEffects::BouncingJelly_Hexagon(node, kJellyStep, at);
      } else {
        ShapeJellyEffects::BouncingJelly_Square(node, kJellyStep, at);
      }
    }
    ShapeJellyEffects::BouncingJelly_Labels(fixedLabels_[i - 1], kJellyStep, at);
  }
  for (int i = 1; i <= layout_.introBlinks; ++i) {
    runAction(sequence({delay(kIntroGap * (i - 1)),
                        callFuncWith([this](Node* n, int d) { Button_Effect_Sound(n, d); }, kIntroBlinkSound)}));
  }
}

void ShapeBoard::Button_Effect_Sound(Node*, int data) {
  if (data == kShapeBlinkSound) director().audio().playEffect("Button Blink 01.mp3");
  if (data == kIntroBlinkSound) director().audio().playEffect("Button Blink 02.mp3");
}

void ShapeBoard::onClose() {
  unschedule(&ShapeBoard::Check_Hint_On);
  log(LogLevel::Debug, "Shape stage %d closed", stage().number);
}
