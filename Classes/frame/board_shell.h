#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/drag_follower.h"
#include "frame/level_end.h"
#include "frame/tile_drop.h"

// What every puzzle board does the same way, once: the touch its drag follows, the tile under a finger, the
// slot a held tile meets, sending a tile home, the tick button on and off, the touch-on and the touch lock
// after a drop, the level stopwatch, closing the board, and the order in which a check's outcome reaches the
// mode. A board derives from its layer and from the shell, passes its layer's touch sets on (directly, or
// through XTLayer's touch-set hooks), hands the shell its tiles, slots and tick button, and keeps only its
// layout, its effects (what a pick, a drag, a drop and a check look and sound like) and its rules calls.
//
// Tiles and slots are numbered from 1 on every board, as the occupancy numbers them. Which tile lies in which
// slot (the occupancy) is the board's one record: a drop changes it, and the board sets it (a new board, a
// hint that takes a tile back).
//
// A check's outcome reaches the mode through one pair of hooks, on every board in this order:
//   1. The board's tick action judges a full, open board by its rules and shows the check while the tiles
//      still lie where the check found them; then it calls rightCheck() or wrongCheck().
//   2. rightCheck(): Close_Board(), then showRightCheck() (the board's effects on the closed board), then
//      onRightCheck() (the mode: stars, the level end or the run's next step).
//   3. wrongCheck(): onWrongCheck() (the mode: hearts and voices; a lost level closes the board here), then
//      showWrongCheck() (the board's effects, which see whether the board is closed), then the check counts in
//      wrongChecks(), unless it lost the level on a board whose rules count only the checks that leave the
//      level open.
class BoardShell {
 public:
  // How a board's tick button shows off and on.
  struct TickLook {
    const char* offImage;
    bool switchesItem = false;       // the item takes the switch (else its menu)
    bool pulses = false;             // off stops it at rest size, on pulses it
    bool closeOnlySwitches = false;  // Close_Board only switches it off and leaves its look
  };
  // How a board's rules differ where the shell serves them.
  struct Style {
    TickLook tick;
    bool homeRestsSize = true;      // a tile sent home takes its rest size at once
    bool countsLosingCheck = true;  // the check that loses a level counts in wrongChecks()
  };

  // The touch sets of the board's layer.
  void takeTouchesBegan(const eng::TouchSet& touches);
  void takeTouchesMoved(const eng::TouchSet& touches);
  void takeTouchesEnded(const eng::TouchSet& touches);
  void takeTouchesCancelled(const eng::TouchSet& touches);

  // Ends play on this board for good: a drag in progress goes home, touch goes off, the tick button goes off
  // and the pending touch-on, the touch lock and the stopwatch stop; then the board stops its own (onClose).
  void Close_Board();

  const tile_drop::Occupancy& occupancy() const { return occupancy_; }
  bool isClosed() const { return closed_; }
  bool isDragging() const { return drag_.isDragging(); }
  int wrongChecks() const { return wrongChecks_; }
  // The level stopwatch: whole seconds since it started.
  int stopwatchMinutes() const { return stopwatchMinutes_; }
  int stopwatchSeconds() const { return stopwatchSeconds_; }

  // Nodes, numbered from 1; null outside the board's.
  eng::Sprite* numberTile(int k) const { return entry(tiles_, k); }
  eng::Sprite* dropSlot(int k) const { return entry(slots_, k); }
  const std::vector<eng::Sprite*>& numberTiles() const { return tiles_; }
  const std::vector<eng::Sprite*>& dropSlots() const { return slots_; }
  eng::Menu* tickMenu() const { return tickMenu_; }
  eng::MenuItemImage* tickButton() const { return tickButton_; }

 protected:
  BoardShell(eng::Layer& layer, const Style& style) : layer_(layer), style_(style) {}
  virtual ~BoardShell() = default;
  BoardShell(const BoardShell&) = delete;
  BoardShell& operator=(const BoardShell&) = delete;

  // The board's record (every tile in the tray), its tile and slot nodes (node k at index k - 1) and its
  // tick button.
  void setOccupancy(const tile_drop::Occupancy& occupancy) { occupancy_ = occupancy; }
  void setPieces(std::vector<eng::Sprite*> tiles, std::vector<eng::Sprite*> slots);
  void setTick(eng::Menu* menu, eng::MenuItemImage* item);

  // Touch, in the board's terms.
  // Every tile of the board whose box holds the finger, in number order (a fixed tile never).
  std::vector<int> tilesUnder(const eng::Touch& touch) const;
  // The first slot (a fixed one never) whose box meets the tile's box.
  std::optional<int> slotMeeting(int tile) const;
  // The finger in the space of the tiles' parent.
  eng::Vec2 fingerAt(const eng::Touch& touch) const;
  // Resolves the drop of the tile on the slot (none: on nothing), keeps the record and shows it.
  void dropTile(int tile, std::optional<int> slot);
  // The tile moves back to its home over the given time.
  void sendHome(int tile, double seconds);
  // Touch off for a while; it comes back on unless the board closes first.
  void lockTouch(double seconds);
  // Touch comes on after the given time (with the stopwatch when asked), then onTouchOn().
  void touchOnAt(double seconds, bool startsStopwatch);
  void startStopwatch();

  // The tick button: on does nothing on a closed board.
  void tickOn();
  void tickOff();
  // On when every slot holds a tile, else off.
  void tickOnWhenFull();

  // A judged check (see above).
  void rightCheck();
  void wrongCheck();
  // A play series' lost level: its last heart taken on the level end's panel, the board closed, the lost page.
  void loseLevel(LevelEnd& levelEnd, const LevelEnd::Lost& lost);

  // The board's steps.
  // The tile a finger picks (0: none); the first tile under it unless the board says otherwise.
  virtual int tileUnder(const eng::Touch& touch) const;
  virtual void showPick(int tile, const eng::Touch& touch) = 0;
  virtual void showDrag(int tile, const eng::Touch& touch) = 0;
  virtual void showDrop(const tile_drop::Drop& drop) = 0;
  // After every end of a touch that ended no drag or dropped a tile.
  virtual void afterTouchEnd(const eng::Touch&) {}
  virtual eng::Vec2 homeOf(int tile) const = 0;
  virtual void showRightCheck() {}
  virtual void showWrongCheck() {}
  // The board's own timers stop as it closes.
  virtual void onClose() {}

  // The mode's steps.
  virtual void onTouchOn() {}
  // The stopwatch has just moved on a second.
  virtual void onStopwatchTick() {}
  virtual void onWrongCheck() {}
  virtual void onRightCheck() {}

 private:
  template <class T>
  static T* entry(const std::vector<T*>& nodes, int k) {
    return k >= 1 && k <= static_cast<int>(nodes.size()) ? nodes[k - 1] : nullptr;
  }
  void endTouch(const eng::TouchSet& touches, bool released);
  void switchTouchOn();
  void unlockTouch();
  void stopwatchTick();
  void setTickImages(const char* image);
  void setTickSwitch(bool on);

  eng::Layer& layer_;
  Style style_;
  tile_drop::Occupancy occupancy_{0};
  DragFollower drag_;
  std::vector<eng::Sprite*> tiles_;
  std::vector<eng::Sprite*> slots_;
  eng::Menu* tickMenu_ = nullptr;
  eng::MenuItemImage* tickButton_ = nullptr;
  bool closed_ = false;
  bool lost_ = false;
  bool touchOnStartsStopwatch_ = false;
  int wrongChecks_ = 0;
  int stopwatchMinutes_ = 0;
  int stopwatchSeconds_ = 0;
};
