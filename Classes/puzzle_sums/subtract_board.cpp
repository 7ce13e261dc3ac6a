/*
 * Builds the subtraction board and plays its entrance. Build_Board creates the nodes first, most
 * of them scaled to nothing, then fillPuzzle shows and places those the puzzle needs, and
 * scheduleTimeline starts the entry effects that bring them in. Boards, cells, slots and tiles
 * come in one group after another, and touch stays off until play starts. Cells, slots, tiles,
 * labels and marks share the index k of the puzzle table, while dropSlot and numberTile count from
 * 1, so cell k belongs to piece k + 1.
 */
#include "puzzle_sums/subtract_board.h"

#include <string>
#include <utility>

#include "eng/action.h"
#include "eng/director.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/node_building.h"
#include "frame/off_screen.h"
#include "puzzle_sums/board_geometry.h"
#include "puzzle_sums/tray_deal.h"

using namespace eng;
using namespace subtract_board;
using subtract_rules::CellKind;
using subtract_rules::kCells;

namespace {

constexpr char kFont[] = "font.fnt";
constexpr float kDigitScale = 0.45f;
constexpr float kJellyStep = 0.1f;
constexpr double kNodeGap = 0.1;
constexpr double kBoardGap = 0.5;
constexpr int kBoardBlink = 1;
constexpr int kNodeBlink = 2;

Vec2 design(Vec2 p) { return {p.x * POSX, p.y * POSY}; }

Ref<BitmapLabel> digitLabel(const char* text) {
  // The label can be null when it could not be created; nodes built from it are tested by the
  // callers.
  Ref<BitmapLabel> label = BitmapLabel::create(text, kFont, 20 * POSX, TextAlignment::Center);
  if (label) label->setScale(kDigitScale);
  return label;
}

}  // namespace

// The tick button pulses while it is on and only switches off as the board closes; a check that loses the
// level does not count.
SubtractBoard::SubtractBoard() : BoardShell(*this, {{kTickOffImage, false, true, true}, true, false}) {}

// Mode, puzzle and layout are set before any node is built, because the build steps read them.
// Without a puzzle the board is still built in the normal layout, but shows no digits and no
// tiles. False means that a node could not be created; the timeline is then not scheduled.
bool SubtractBoard::Build_Board(const SubtractBoardMode& mode, const subtract_rules::Puzzle* puzzle) {
  setOccupancy(tile_drop::Occupancy(kCells));
  mode_ = mode;
  puzzle_ = puzzle;
  layout_ = puzzle ? puzzle->layout : subtract_rules::Layout::Normal;
  Ref<Sprite> background = Sprite::create("Sub_Learn_BG_pad.png");
  if (!background) return false;
  background->setScale(POSX, POSY);
  background->setPosition(design({512, 384}));
  addChild(background, kBackgroundZ);
  if (!Create_PlayArea() || !buildFlowers()) return false;
  // Touch is off during the entrance; scheduleTimeline switches it on at kPlayStarts.
  setTouchEnabled(false);
  scheduleTimeline();
  return true;
}

bool SubtractBoard::Create_PlayArea() {
  playArea_ = nodes::adopt(this, Layer::create(), kPlayAreaZ);
  std::vector<Sprite*> slots, tiles;
  if (!playArea_ || !buildBoards() || !buildCells(slots) || !buildTiles(tiles)) return false;
  // The pieces are handed over before fillPuzzle, which reaches them through dropSlot and
  // numberTile.
  setPieces(std::move(tiles), std::move(slots));
  fillPuzzle();
  return buildTick();
}

bool SubtractBoard::buildBoards() {
  for (int b = 0; b < 2; ++b) {
    Sprite* board = nodes::adopt(playArea_, Sprite::create("Sub_Learn_Board.png"), 2);
    if (!board) return false;
    // The board starts with no height, and its anchor at the bottom centre keeps the lower edge in
    // place while it grows.
    board->setScale(POSX, 0);
    board->setAnchorPoint({0.5f, 0});
    if (puzzle_) board->setPosition(design(boardPosition(layout_, b)));
    const Size size = board->contentSize();
    Sprite* line = nodes::adopt(board, Sprite::create("Sub_Learn_shadow_line.png"));
    BitmapLabel* minus = nodes::adopt(board, digitLabel("-"));
    if (!line || !minus) return false;
    line->setPosition(size.width * 0.5f, size.height / 2.8f);
    // Undoes the digit scale set by digitLabel, so the minus sign is drawn at full font size on
    // the board.
    minus->setScale(1);
    minus->setPosition(size.width / 5, size.height / 1.9f);
    boards_[b] = board;
  }
  return true;
}

bool SubtractBoard::buildCells(std::vector<Sprite*>& slots) {
  for (int k = 0; k < kCells; ++k) {
    Sprite* cell = nodes::adopt(playArea_, Sprite::create("Sub_Learn_Available_Btn.png"), 3);
    Sprite* slot = nodes::adopt(playArea_, Sprite::create("Sub_Learn_Move_Shedow.png"), 3);
    if (!cell || !slot) return false;
    // The cell's image never shows, only its digit.
    cell->setScale(0);
    cell->setOpacity(0);
    cell->setPosition(design(puzzle_ ? cellPositionIn(layout_, k) : cellPosition(k)));
    slot->setScale(0);
    // Slots wait hidden and off the screen; fillPuzzle brings in only those that belong to a
    // blank.
    slot->setPosition(off_screen::kFarther);
    slot->setVisible(false);
    BitmapLabel* digit = nodes::adopt(cell, digitLabel("0"));
    if (!digit) return false;
    const Size size = cell->contentSize();
    digit->setPosition(size.width / 2.1f, size.height / 1.8f);
    digit->setVisible(false);
    cells_[k] = cell;
    slots.push_back(slot);
    cellLabels_[k] = digit;
  }
  return true;
}

bool SubtractBoard::buildTiles(std::vector<Sprite*>& tiles) {
  for (int k = 0; k < kCells; ++k) {
    Sprite* tile = nodes::adopt(playArea_, Sprite::create("Sub_Learn_Missing_Btn.png"), kTileZ);
    if (!tile) return false;
    tile->setScale(0);
    tile->setPosition(off_screen::kFarther);
    tile->setVisible(false);
    // -1 means that no tray slot was dealt.
    drawnTraySlots_[k] = -1;
    const Size size = tile->contentSize();
    BitmapLabel* digit = nodes::adopt(tile, digitLabel("1"));
    Sprite* mark = nodes::adopt(tile, Sprite::create("wrong-ans.png"));
    if (!digit || !mark) return false;
    digit->setPosition(size.width / 2.1f, size.height / 1.7f);
    // The mark is a child of the tile, so it moves and scales with it; its lower left corner sits
    // near the tile's upper right.
    mark->setAnchorPoint({0, 0});
    mark->setPosition(size.width / 1.4f, size.height / 1.4f);
    mark->setVisible(false);
    tiles.push_back(tile);
    tileLabels_[k] = digit;
    marks_[k] = mark;
  }
  return true;
}

void SubtractBoard::fillPuzzle() {
  if (!puzzle_) return;
  for (int k = 0; k < kCells; ++k) {
    const subtract_rules::Cell cell = puzzle_->cell(k);
    switch (cell.kind) {
      // Hidden cells keep their place in the arrays, since popIn walks all 18 and uses visibility
      // to decide which ones click.
      case CellKind::Spare: cells_[k]->setVisible(false); break;
      case CellKind::Given:
        cellLabels_[k]->setVisible(true);
        cellLabels_[k]->setString(std::to_string(cell.digit));
        break;
      case CellKind::Blank:
        cells_[k]->setVisible(false);
        dropSlot(k + 1)->setVisible(true);
        // The cell's position is already in screen units, so it must not go through design again.
        dropSlot(k + 1)->setPosition(cells_[k]->position());
        break;
    }
  }
  const std::vector<int> blanks = puzzle_->blanks();
  const std::vector<int> dealt =
      subtract_rules::dealTray(static_cast<int>(blanks.size()), [] { return director().random().next(); });
  // Here n counts the blanks and k is the cell. In puzzle 1 the second blank is cell 4; dealt tray
  // slot 3, its tile 5 would carry the digit 1 and stand at (827, 585) in design units. The test
  // on both sizes keeps the loop inside the shorter list.
  for (size_t n = 0; n < blanks.size() && n < dealt.size(); ++n) {
    const int k = blanks[n];
    drawnTraySlots_[n] = dealt[n];
    // The tile's place in the tray is kept per cell, apart from the node's own position, which
    // changes as the tile moves.
    homes_[k] = design(traySlotPositionIn(layout_, dealt[n]));
    tileLabels_[k]->setString(std::to_string(puzzle_->cell(k).digit));
    numberTile(k + 1)->setVisible(true);
    numberTile(k + 1)->setPosition(homes_[k]);
  }
}

bool SubtractBoard::buildTick() {
  Menu* menu = nullptr;
  MenuItemImage* tick = nodes::addLoneButton(
      playArea_, kTickOffImage, design(tickMenuPosition(layout_)), mode_.tickMenuZ,
      [this](MenuItem*) { Right_Action(); }, &menu);
  if (!tick) return false;
  setTick(menu, tick);
  tick->setScale(0);
  tick->setAnchorPoint({0.5f, 0});
  tick->setOpacity(kTickOffOpacity);
  // The button starts faded and disabled, as no tile has been placed yet.
  menu->setEnabled(false);
  // Stays at scale 0 until play starts, then stretches wide, goes narrow and settles, 0.1 s for
  // each step.
  tick->runAction(sequence({delay(kPlayStarts), scaleTo(0.1, 1.2f * POSX, 0.9f * POSY),
                            scaleTo(0.1, 0.85f * POSX, POSY), scaleTo(0.1, POSSCALE)}));
  if (mode_.tickBlinks) {
    // The same delay as the button's own sequence, so the click is heard as it appears.
    runAction(sequence(
        {delay(kPlayStarts), callFuncWith([this](Node* n, int d) { Button_Effect_Sound(n, d); }, kNodeBlink)}));
  }
  return true;
}

bool SubtractBoard::buildFlowers() {
  for (int i = 0; i < 4; ++i) {
    const std::string file = "New_Flower_" + std::to_string(i + 1) + ".plist";
    ParticleSystem* flower = nodes::adopt(this, ParticleSystem::create(file), kFlowerZ);
    if (!flower) return false;
    flower->setScale(POSX, POSY);
    // The flowers are created in advance but stopped and kept off the screen, so nothing shows
    // during play until they are started.
    flower->setPosition(off_screen::kFarther);
    flower->stopSystem();
    flowers_[i] = flower;
  }
  return true;
}

void SubtractBoard::scheduleTimeline() {
  scheduleOnce(&SubtractBoard::Entry_Board_Effect, kBoardsIn);
  scheduleOnce(&SubtractBoard::Entry_Buttons_Effect, kCellsIn);
  scheduleOnce(&SubtractBoard::Entry_EmptyButtons_Effect, kSlotsIn);
  scheduleOnce(&SubtractBoard::Entry_MoveButtons_Effect, kTilesIn);
  touchOnAt(kPlayStarts, true);
}

void SubtractBoard::Entry_Board_Effect() {
  for (int b = 0; b < 2; ++b) {
    // The second board follows the first by 0.5 s, and its sound waits just as long.
    const float at = static_cast<float>(kBoardGap * b);
    JellyEffects::BouncingJelly_Square(boards_[b], kJellyStep, at);
    runAction(sequence({delay(at), callFuncWith([this](Node* n, int d) { Button_Effect_Sound(n, d); }, kBoardBlink)}));
  }
}

void SubtractBoard::Entry_Buttons_Effect() { popIn({cells_.begin(), cells_.end()}); }

void SubtractBoard::Entry_EmptyButtons_Effect() { popIn(dropSlots()); }

void SubtractBoard::Entry_MoveButtons_Effect() { popIn(numberTiles()); }

// The list must hold at least kCells nodes, in cell order. Each node starts 0.1 s after the one
// before, and hidden ones use up their turn too: the tiles of puzzle 1 come in at 0, 0.4, 1.0 and
// 1.4 s.
void SubtractBoard::popIn(const std::vector<Sprite*>& nodes) {
  for (int i = 0; i < kCells; ++i) {
    const float at = static_cast<float>(i * kNodeGap);
    JellyEffects::BouncingJelly_Circle(nodes[i], kJellyStep, at);
    // Only the nodes the puzzle shows click as they come in.
    if (nodes[i]->isVisible()) {
      runAction(sequence({delay(at), callFuncWith([this](Node* n, int d) { Button_Effect_Sound(n, d); }, kNodeBlink)}));
    }
  }
}

// The number passed along with the callback picks the sound; the node is not used, and other
// numbers play nothing.
void SubtractBoard::Button_Effect_Sound(Node*, int data) {
  if (data == kBoardBlink) director().audio().playEffect("Button Blink 01.mp3");
  if (data == kNodeBlink) director().audio().playEffect("Button Blink 02.mp3");
}
