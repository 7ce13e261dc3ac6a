/*
 * Builds the nodes of the board and answers where boxes and tiles belong. The frame comes first,
 * because the puzzle step hangs its pieces on the board layer made there. Boxes and tiles start
 * off screen at scale zero, are moved to their places once they exist, and pop in through delayed
 * actions. The pointers stored on the way are what dragging and checks work on later; the node
 * tree owns the nodes.
 */
#include "path_sums/path_board.h"

#include <string>
#include <utility>

#include "eng/director.h"
#include "frame/design_units.h"
#include "frame/game_state.h"
#include "frame/jelly_effects.h"
#include "frame/node_building.h"
#include "frame/off_screen.h"
#include "path_sums/tray_order.h"

using namespace eng;
using namespace path_board;
using namespace design_units;

namespace {

constexpr char kFont[] = "font.fnt";
constexpr char kBlankImage[] = "Path_Stage_1_Blank_Button.png";
constexpr char kShadowlessImage[] = "Path_Stage_1_Blank_Button_Without_Shadow.png";
constexpr char kTickOffImage[] = "button_correct_disbled.png";
constexpr int kBlinkOne = 1;
constexpr int kBlinkTwo = 2;
// The second bounce of tiles 1..4.
constexpr float kSecondBounce[4] = {1.5f, 1.9f, 1.7f, 2.0f};
// The tick button pulses while it is on; a tile sent home keeps its size.
const BoardShell::Style kShellStyle{{kTickOffImage, true, true}, false};

// Centre across, at H / divisor of the parent's content height H.
Vec2 innerPoint(const Node* parent, float divisor) {
  const Size size = parent->contentSize();
  return {size.width / 2, size.height / divisor};
}

// The line starts empty and is filled later by an action on its percentage. A rate of {1, 0} lets
// it grow across only, {0, 1} only along its height.
Ref<ProgressTimer> pathLine(const char* image, Vec2 midpoint, Vec2 rate) {
  Ref<ProgressTimer> line = ProgressTimer::create(Sprite::create(image));
  if (!line) return nullptr;
  setDesignScale(line, 1, 1);
  line->setType(ProgressTimer::Type::Bar);
  line->setMidpoint(midpoint);
  line->setBarChangeRate(rate);
  line->setPercentage(0);
  return line;
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

// The shell receives the board while it is still under construction: the Layer base is complete by
// then, but style_ and the other members are not.
PathBoard::PathBoard(const path_board::ModeStyle& style) : BoardShell(*this, kShellStyle), style_(style) {}

// Has to succeed before Build_Puzzle runs. A failure returns false and leaves the nodes added so
// far in the tree.
bool PathBoard::Build_Frame() {
  setTouchEnabled(true);
  setBackKeyEnabled(true);
  Ref<Sprite> background = Sprite::create("Path_Stage_1_i-pad.png");
  if (!background) return false;
  setDesignScale(background, 1, 1);
  background->setPosition(designPoint({512, 384}));
  addChild(background);
  boardLayer_ = nodes::adopt(this, Layer::create());
  if (!boardLayer_) return false;

  Menu* tickMenu = nullptr;
  MenuItemImage* tick = nodes::addLoneButton(
      boardLayer_, kTickOffImage, designPoint(kTickMenu), kTickZ, [this](MenuItem*) { Done_Action(); }, &tickMenu);
  if (!tick) return false;
  // The shell must hold the tick before tickOff can dim it.
  setTick(tickMenu, tick);
  tickOff();
  buildHintPanel();
  // buildHintPanel returns nothing, so the pointer it sets tells whether it worked.
  return hintPanel_ != nullptr;
}

void PathBoard::buildHintPanel() {
  Ref<Sprite> panel = Sprite::create("hint_panel.png");
  if (!panel) return;
  // Anchored at its bottom edge and scaled to zero height, the panel is present but collapsed, and
  // opening it grows it upward from that edge.
  panel->setAnchorPoint({0.5f, 0});
  panel->setPosition(designPoint(kHintPanelHome));
  setDesignScale(panel, 2, 0);
  // label 1 + label 3 = label 5
  const char* texts[5] = {"?", "+", "7", "=", "10"};
  const Vec2 centre = innerPoint(panel, 2);
  for (int i = 0; i < 5; ++i) {
    Ref<Label> label = Label::create(texts[i], "Arial", 20);
    // The panel opens at 2 by 1.5, so 0.7 by 1.0 ends as 1.4 by 1.5 and undoes most of the
    // sideways stretch.
    label->setScale(0.7f, 1.0f);
    // The factor i - 2 runs from -2 to 2, which centres the five labels on the middle one.
    label->setPosition(centre.x + (i - 2) * 20 * POSX, centre.y);
    hintLabels_[i] = nodes::adopt(panel.get(), label);
  }
  hintPanel_ = nodes::adopt(boardLayer_, panel, kHintPanelZ);
}

void PathBoard::Build_Puzzle(const path_rules::PathPuzzle& puzzle) {
  // Stored before any node is built, since label scales, locked boxes and the tray are all read
  // from puzzle_.
  puzzle_ = puzzle;
  tile_drop::Occupancy occupancy(path_rules::kBoxes, path_rules::kMaxTiles);
  // Tile 4 fills the given box from the start, so a three-tile board needs only three drops, and
  // numbersInBoxes finds tile 4 there like any dropped tile.
  if (puzzle_.givenBox != 0) occupancy.fix(path_rules::kMaxTiles, puzzle_.givenBox);
  setOccupancy(occupancy);
  Path_Pattern = puzzle_.pattern;
  Pattern_Type(Path_Pattern);
  buildFlowers();
}

void PathBoard::Pattern_Type(int pattern) {
  buildLines(1, "Path_Stage_1_yellow_line.png", "Path_Stage_1_blue_line.png", kRowLines, {0, 1}, {1, 0});
  // Boxes, tiles and panels must exist before the pattern step, which writes into their labels and
  // moves them.
  buildBoxesAndTiles();
  buildPanelsAndBadges();
  const path_rules::PathPuzzle& p = puzzle_;
  if (pattern == path_rules::kTwoRows) {
    Pattern_One(p.sum(1), p.sum(2), p.tileNumber(1), p.tileNumber(2), p.tileNumber(3), p.tileNumber(4));
  } else if (pattern == path_rules::kGrid) {
    // Four sum boxes, panels and badges are built for every board, and only the grid brings
    // numbers 3 and 4 in from their parking places. kColumnSumBoxes holds just the column boxes,
    // hence its index i - 3.
    for (int i = 3; i <= 4; ++i) {
      sumPanels_[i - 1]->setPosition(designPoint(kSumPanels[i - 1]));
      crossBadges_[i - 1]->setPosition(designPoint(kCrossBadges[i - 1]));
      sumBoxes_[i - 1]->setPosition(designPoint(kColumnSumBoxes[i - 3]));
    }
    buildLines(3, "Path_Stage_1_yellow_line_verticle.png", "Path_Stage_1_blue_line_verticle.png", kColumnLines, {1, 1},
               {0, 1});
    Pattern_Two(p.sum(1), p.sum(2), p.sum(3), p.sum(4), p.tileNumber(1), p.tileNumber(2), p.tileNumber(3),
                p.tileNumber(4));
  }
  placeTilesInTray();
}

void PathBoard::buildLines(int first, const char* yellow, const char* blue, std::array<Vec2, 2> at, Vec2 midpoint,
                           Vec2 rate) {
  for (int j = 0; j < 2; ++j) {
    const Vec2 where = designPoint(at[j]);
    ProgressTimer* fill = nodes::adopt(boardLayer_, pathLine(yellow, midpoint, rate), kLineZ);
    ProgressTimer* solved = nodes::adopt(boardLayer_, pathLine(blue, midpoint, rate), kLineZ);
    // A pair with a missing node leaves both entries null, which showRightCheck tests for before
    // it fills a blue line.
    if (!fill || !solved) continue;
    fill->setPosition(where);
    // Yellow fills within a second of the build, while blue lies at the same place and stays empty
    // until the board is solved.
    fill->runAction(progressTo(1.0, 100));
    solved->setPosition(where);
    yellowLines_[first - 1 + j] = fill;
    blueLines_[first - 1 + j] = solved;
  }
}

void PathBoard::buildBoxesAndTiles() {
  // The screen runs the delay, not the piece, so stopping a piece's actions does not silence its
  // sound.
  auto blink = [this](double at) {
    runAction(sequence({delay(at), callFuncWith([this](Node* n, int d) { Button_Effect_Sound(n, d); }, kBlinkTwo)}));
  };
  std::vector<Sprite*> boxes, tiles;
  for (int i = 1; i <= 4; ++i) {
    Ref<Sprite> box = Sprite::create(kBlankImage);
    box->setScale(0);
    box->setPosition(off_screen::kFar);
    box->setTag(0);
    boxes.push_back(nodes::adopt(boardLayer_, box, kBlankBoxZ));

    Ref<Sprite> sum = Sprite::create("Path_Stage_1_Anwser_Button.png");
    sum->setScale(0);
    sum->setPosition(off_screen::kFar);
    sum->setTag(i);
    // Waits 0.8 s, goes wide, then narrow, and settles at the mode's scale 1.4 s after the build.
    sum->runAction(sequence({delay(0.8), scaleToDesign(0.2, 1.2f, 0.9f), scaleToDesign(0.2, 0.85f, 1.0f),
                             scaleToDesign(0.2, style_.sumBoxScale, style_.sumBoxScale)}));
    sumBoxes_[i - 1] = nodes::adopt(boardLayer_, sum, kSumBoxZ);
    Ref<BitmapLabel> sumText = BitmapLabel::create("", kFont);
    // Dividing by 1.7 puts the text at about 0.59 of the height, a little above the middle.
    sumText->setPosition(innerPoint(sum, 1.7f));
    sumText->setScale(puzzle_.sumLabelScale);
    sumLabels_[i - 1] = nodes::adopt(sum.get(), sumText);

    Ref<Sprite> tile = Sprite::create("Path_Stage_1_Digit_Button.png");
    tile->setScale(0);
    tile->setPosition(off_screen::kFar);
    tile->setTag(i);
    tiles.push_back(nodes::adopt(boardLayer_, tile, kTileZ));
    Ref<BitmapLabel> tileText = BitmapLabel::create("", kFont);
    tileText->setPosition(innerPoint(tile, 1.7f));
    tileText->setScale(puzzle_.tileLabelScale);
    tileLabels_[i - 1] = nodes::adopt(tile.get(), tileText);

    // A locked box gets no bounce and stays at scale zero; the overlay from buildGivenBox is seen
    // in its place.
    if (!puzzle_.isLocked(i)) {
      JellyEffects::BouncingJelly_Square(box, 0.2f, 0.2f * i);
      blink(0.2 * i);
    }
    JellyEffects::BouncingJelly_Square(tile, 0.3f, 0.5f * i);
    blink(0.5 * i);
  }
  // numberTile and dropSlot look the pieces up in the shell, so it must have both lists before the
  // loops below.
  setPieces(std::move(tiles), std::move(boxes));
  for (int i = 1; i <= 4; ++i) JellyEffects::BouncingJelly_Square(numberTile(i), 0.3f, kSecondBounce[i - 1]);
  for (int i = 1; i <= 4; ++i) dropSlot(i)->setPosition(boxPosition(i));
  sumBoxes_[0]->setPosition(designPoint(kSumBox1));
  sumBoxes_[1]->setPosition(designPoint({kSumBox1.x, style_.sumBox2Y}));
}

void PathBoard::buildPanelsAndBadges() {
  for (int i = 1; i <= 4; ++i) {
    Ref<Sprite> panel = Sprite::create("Total_Sum_Row.png");
    setDesignScale(panel, 1, 0);
    panel->setPosition(designPoint(kUnusedPanel));
    // With the anchor on the top edge and no height, the panel is hidden until a wrong check
    // scales it up, downward from that edge. The badge works the same way.
    panel->setAnchorPoint({0.5f, 1});
    Ref<Label> sum = Label::create("0", "Cars", 35);
    sum->setColor({0, 0, 0});
    sum->setPosition(innerPoint(panel, 2));
    sumPanelLabels_[i - 1] = nodes::adopt(panel.get(), sum);
    sumPanels_[i - 1] = nodes::adopt(boardLayer_, panel, kPanelZ);

    Ref<Sprite> badge = Sprite::create("Total_Sum.png");
    setDesignScale(badge, 0.6f, 0);
    badge->setPosition(designPoint(kUnusedPanel));
    badge->setAnchorPoint({0.5f, 1});
    Ref<BitmapLabel> cross = BitmapLabel::create("x", kFont);
    cross->setScale(0.7f);
    cross->setPosition(innerPoint(badge, 2));
    badge->addChild(cross);
    crossBadges_[i - 1] = nodes::adopt(boardLayer_, badge);
  }
  for (int i = 1; i <= 2; ++i) {
    sumPanels_[i - 1]->setPosition(designPoint(kSumPanels[i - 1]));
    crossBadges_[i - 1]->setPosition(designPoint(kCrossBadges[i - 1]));
  }
}

// Sum labels 3 and 4 keep their empty text, as two rows have no column sums.
void PathBoard::Pattern_One(int s1, int s2, int t1, int t2, int t3, int t4) {
  sumLabels_[0]->setString(number(s1));
  sumLabels_[1]->setString(number(s2));
  const int tiles[4] = {t1, t2, t3, t4};
  for (int k = 0; k < 4; ++k) tileLabels_[k]->setString(number(tiles[k]));
}

void PathBoard::Pattern_Two(int s1, int s2, int s3, int s4, int t1, int t2, int t3, int t4) {
  // With three tiles, the fourth number is written on the given box and tile label 4 stays empty.
  // givenBox must name a real box here, and buildGivenBox must run before the text is set, because
  // it creates givenLabel_.
  if (puzzle_.tileCount == 3) {
    dropSlot(puzzle_.givenBox)->setTag(path_rules::kMaxTiles);
    buildGivenBox();
    givenLabel_->setString(number(t4));
  } else {
    tileLabels_[3]->setString(number(t4));
  }
  const int sums[4] = {s1, s2, s3, s4};
  for (int i = 0; i < 4; ++i) sumLabels_[i]->setString(number(sums[i]));
  const int tiles[3] = {t1, t2, t3};
  for (int k = 0; k < 3; ++k) tileLabels_[k]->setString(number(tiles[k]));
}

// The label is a child of the overlay and so bounces with it. It takes the scale of the sum
// labels, not that of the tiles.
void PathBoard::buildGivenBox() {
  Ref<Sprite> overlay = Sprite::create(kShadowlessImage);
  overlay->setScale(0);
  overlay->setPosition(boxPosition(puzzle_.givenBox));
  JellyEffects::BouncingJelly_Square(overlay, 0.2f, 0.2f);
  Ref<BitmapLabel> label = BitmapLabel::create("", kFont);
  label->setPosition(innerPoint(overlay, 1.8f));
  label->setScale(puzzle_.sumLabelScale);
  givenLabel_ = nodes::adopt(overlay.get(), label);
  givenOverlay_ = nodes::adopt(boardLayer_, overlay, kGivenOverlayZ);
}

void PathBoard::placeTilesInTray() {
  // Entry k - 1 is the slot of tile k. It is filled before any position is asked for, and homeOf
  // later uses the same lookup to send a tile back.
  trayOrder_ = path_rules::shuffledTray(puzzle_.tileCount, [] { return director().random().next(); });
  // On a three-tile board tile 4 gets no tray place and stays off screen.
  for (int k = 1; k <= puzzle_.tileCount; ++k) numberTile(k)->setPosition(trayPosition(k));
}

// Flowers hang on the screen, not on the board layer, so they do not move along when a solved
// board slides aside. One that fails to load leaves its entry null.
void PathBoard::buildFlowers() {
  for (int i = 1; i <= 4; ++i) {
    Ref<ParticleSystem> flower = ParticleSystem::create("New_Flower_" + number(i) + ".plist");
    if (!flower) continue;
    flower->setScale(POSSCALE);
    flower->setPosition(off_screen::kFar);
    // Stopped at once, so that nothing is emitted before the first burst.
    flower->stopSystem();
    flowers_[i - 1] = nodes::adopt(this, flower, kFlowerZ);
  }
}

void PathBoard::Button_Effect_Sound(Node*, int data) {
  if (data == kBlinkOne) director().audio().playEffect("Button Blink 01.mp3");
  if (data == kBlinkTwo) director().audio().playEffect("Button Blink 02.mp3");
}

// Slot 0 means no such tile, and trayPosition turns it into the off-screen point.
int PathBoard::traySlotOf(int tile) const {
  return tile >= 1 && tile <= path_rules::kMaxTiles ? trayOrder_[tile - 1] : 0;
}

Vec2 PathBoard::boxPosition(int box) const {
  return box >= 1 && box <= 4 ? designPoint(kBlankBoxes[box - 1]) : off_screen::kFar;
}

Vec2 PathBoard::trayPosition(int tile) const {
  const int slot = traySlotOf(tile);
  if (slot < 1 || !style_.tray) return off_screen::kFar;
  // Slots count from 1 and index the table directly, so its entry 0 is not used.
  const std::array<int, 2>& at = (*style_.tray)[slot];
  return designPoint({static_cast<float>(at[0]), static_cast<float>(at[1])});
}

path_rules::BoxNumbers PathBoard::numbersInBoxes() const {
  path_rules::BoxTiles boxes{};
  // An empty box is passed on as tile 0. The boxes hold tile indexes, which boxNumbers turns into
  // values: on learning level 1, tile 3 in box 1 counts as 55.
  for (int b = 1; b <= path_rules::kBoxes; ++b) boxes[b - 1] = occupancy().tileIn(b).value_or(0);
  return path_rules::boxNumbers(puzzle_, boxes);
}
