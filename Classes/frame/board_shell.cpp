/*
 * Runs one board's play from touch to checked outcome. Touch sets go through the drag follower,
 * which says which tile is held; a pick, a move and an end then become calls to the board's show
 * hooks. Drops and cancelled touches meet in dropTile, which resolves the move against the
 * occupancy, stores the result and then shows it. Closing sends a held tile down that same path,
 * so record and picture stay in step. The closed and lost flags link the touch steps, the closing
 * and the counting of checks.
 */
#include "frame/board_shell.h"

#include "frame/left_panel.h"

using namespace eng;

void BoardShell::setPieces(std::vector<Sprite*> tiles, std::vector<Sprite*> slots) {
  tiles_ = std::move(tiles);
  slots_ = std::move(slots);
}

void BoardShell::takeTouchesBegan(const TouchSet& touches) {
  if (closed_) return;
  const int tile = drag_.began(touches, [this](const Touch& touch) { return tileUnder(touch); });
  // Asks the follower for the touch it has just begun to follow; the result is used unchecked, so
  // moved() must find it in the same set.
  if (tile) showPick(tile, *drag_.moved(touches));
}

void BoardShell::takeTouchesMoved(const TouchSet& touches) {
  if (const Touch* touch = drag_.moved(touches)) showDrag(drag_.tile(), *touch);
}

void BoardShell::takeTouchesEnded(const TouchSet& touches) { endTouch(touches, true); }

// A cancelled touch drops its tile on nothing: it goes home.
void BoardShell::takeTouchesCancelled(const TouchSet& touches) { endTouch(touches, false); }

void BoardShell::endTouch(const TouchSet& touches, bool released) {
  const DragFollower::End end = drag_.ended(touches);
  // An ignored end stops here. Any other kind reaches afterTouchEnd, and its touch must be set.
  if (end.kind == DragFollower::EndKind::Ignored) return;
  if (end.kind == DragFollower::EndKind::Drop) dropTile(end.tile, released ? slotMeeting(end.tile) : std::nullopt);
  afterTouchEnd(*end.touch);
}

int BoardShell::tileUnder(const Touch& touch) const {
  const std::vector<int> under = tilesUnder(touch);
  return under.empty() ? 0 : under.front();
}

std::vector<int> BoardShell::tilesUnder(const Touch& touch) const {
  std::vector<int> under;
  // fingerAt reads the first tile's parent, so an empty board has to leave before it.
  if (tiles_.empty()) return under;
  const Vec2 at = fingerAt(touch);
  // The bound comes from the occupancy, not from the node list: both must describe the same board,
  // or numberTile gives null here.
  for (int k = 1; k <= occupancy_.tileCount(); ++k) {
    if (!occupancy_.isFixed(k) && numberTile(k)->boundingBox().containsPoint(at)) under.push_back(k);
  }
  return under;
}

// The lowest number wins, not the largest overlap: a tile touching free-to-use slots 2 and 3 meets
// 2. A slot that already holds a tile is not skipped.
std::optional<int> BoardShell::slotMeeting(int tile) const {
  const Rect held = numberTile(tile)->boundingBox();
  for (int slot = 1; slot <= occupancy_.slotCount(); ++slot) {
    if (!occupancy_.isFixedSlot(slot) && dropSlot(slot)->boundingBox().intersects(held)) return slot;
  }
  return std::nullopt;
}

Vec2 BoardShell::fingerAt(const Touch& touch) const { return tiles_.front()->parent()->convertTouchToNodeSpace(touch); }

void BoardShell::dropTile(int tile, std::optional<int> slot) {
  const std::optional<tile_drop::Drop> drop = tile_drop::resolveDrop(occupancy_, tile, slot);
  if (!drop) return;
  // Stored before it is shown, so showDrop already reads the new occupancy, for instance through
  // tickOnWhenFull.
  occupancy_ = drop->after;
  showDrop(*drop);
}

void BoardShell::Close_Board() {
  // Closed first: the drop of a tile still held sees a closed board.
  closed_ = true;
  if (const int tile = drag_.abandon()) dropTile(tile, std::nullopt);
  layer_.setTouchEnabled(false);
  if (style_.tick.closeOnlySwitches) {
    setTickSwitch(false);
  } else {
    tickOff();
  }
  // A touch-on or unlock still pending would switch touch back on over the closed board.
  layer_.unschedule(timerKeyOf(&BoardShell::switchTouchOn));
  layer_.unschedule(timerKeyOf(&BoardShell::unlockTouch));
  layer_.unschedule(timerKeyOf(&BoardShell::stopwatchTick));
  onClose();
}

void BoardShell::rightCheck() {
  Close_Board();
  showRightCheck();
  onRightCheck();
}

void BoardShell::wrongCheck() {
  onWrongCheck();
  showWrongCheck();
  // Tested after onWrongCheck, which may lose the level. With two wrong checks survived and a
  // third that loses, the count is 3, or 2 when countsLosingCheck is false.
  if (!lost_ || style_.countsLosingCheck) ++wrongChecks_;
}

void BoardShell::loseLevel(LevelEnd& levelEnd, const LevelEnd::Lost& lost) {
  if (LeftPanel* panel = levelEnd.panel()) panel->Heart_Dec();
  lost_ = true;
  Close_Board();
  levelEnd.lose(lost);
}
