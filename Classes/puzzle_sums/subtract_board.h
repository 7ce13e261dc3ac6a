#pragma once

#include <array>
#include <optional>
#include <vector>

#include "eng/bitmap_label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "eng/sprite.h"
#include "frame/board_shell.h"
#include "puzzle_sums/puzzle_table.h"

class LeftPanel;

// How a Dorudu Redi mode's board differs from the others'; everything else is the same board.
struct SubtractBoardMode {
  // The learning screen moves tiles into place over 0.2 s and fires the flower of a replace where the
  // tile sent home lands; the other screens put tiles in place at once, the flower on the slot that takes
  // the drop, and give the tile sent home its normal size.
  enum class Drops { Animated, Instant };

  int tickMenuZ = 5;       // 20 puts the tick button above the tiles
  bool tickBlinks = true;  // "Button Blink 02.mp3" as the tick button pops in at 7.0 s
  Drops drops = Drops::Instant;
  bool slidesAway = false;  // a solved board's play area slides 60 to the left
  subtract_rules::Version version = subtract_rules::Version::Plain;
};

// The Dorudu Redi board: two column subtractions with blank cells, number tiles in a zig-zag tray, the tick
// button. One class serves every mode; a mode gives it its data and the shell's mode steps (a check's
// outcome). The shell's stopwatch is the board's puzzle counter, from touch-on.
//
// Nodes are numbered from 1 as the shell numbers tiles and slots: node k belongs to cell k - 1 of the
// puzzle, tile k is right only on answer slot k. The tick button, the check and the hint read the shell's
// record, never a tile's position, which may still be moving. A closed board also stops its hint poll.
class SubtractBoard : public eng::Layer, public BoardShell {
 public:
  // Timeline of a board, in seconds after its build.
  static constexpr double kBoardsIn = 1.0;
  static constexpr double kCellsIn = 1.5;
  static constexpr double kSlotsIn = 3.0;
  static constexpr double kTilesIn = 5.0;
  static constexpr double kPlayStarts = 7.0;
  static constexpr double kTouchLock = 0.2;

  // Drawing orders on the screen layer.
  static constexpr int kBackgroundZ = 1;
  static constexpr int kPlayAreaZ = 3;
  static constexpr int kFlowerZ = 50;
  static constexpr int kTileZ = 10;

  // The tick button's action: judges a complete board once.
  void Right_Action();
  // Every frame after a wrong check, until it serves the side panel's hint request.
  void Hint_Check();

  const subtract_rules::Puzzle* puzzle() const { return puzzle_; }
  // The home of tile k: the tray slot it was dealt, in the screen's layout.
  eng::Vec2 homeOf(int tile) const override;
  // The tray slot dealt to the n-th blank, -1 where there is none.
  int drawnTraySlot(int n) const { return n >= 0 && n < subtract_rules::kCells ? drawnTraySlots_[n] : -1; }

  // Nodes numbered from 1 (cell k - 1; boards 1 and 2, flowers 1..4); null outside. The shell's numberTile
  // and dropSlot are the tiles and the answer slots.
  eng::Layer* playArea() const { return playArea_; }
  eng::Sprite* board(int b) const { return b == 1 || b == 2 ? boards_[b - 1] : nullptr; }
  eng::Sprite* digitCell(int k) const { return entry(cells_, k); }
  eng::BitmapLabel* cellLabel(int k) const { return entry(cellLabels_, k); }
  eng::BitmapLabel* tileLabel(int k) const { return entry(tileLabels_, k); }
  eng::Sprite* wrongMark(int k) const { return entry(marks_, k); }
  eng::ParticleSystem* flower(int i) const { return i >= 1 && i <= 4 ? flowers_[i - 1] : nullptr; }

  void touchesBegan(const eng::TouchSet& touches) override { takeTouchesBegan(touches); }
  void touchesMoved(const eng::TouchSet& touches) override { takeTouchesMoved(touches); }
  void touchesEnded(const eng::TouchSet& touches) override { takeTouchesEnded(touches); }
  void touchesCancelled(const eng::TouchSet& touches) override { takeTouchesCancelled(touches); }

 protected:
  SubtractBoard();

  // Builds the background, the play area of the puzzle (no puzzle: every node, nothing to play), the
  // flowers, and starts the timeline: entry effects from 1.0 s, touch and the puzzle counter at 7.0 s. Touch
  // is off until then. False when a node cannot be made.
  bool Build_Board(const SubtractBoardMode& mode, const subtract_rules::Puzzle* puzzle);

  // The mode's side panel, a child of the screen: it gets the wrong voice, the hint button and the hops.
  void setSidePanel(LeftPanel* panel) { panel_ = panel; }
  LeftPanel* sidePanel() const { return panel_; }

  // A check's outcome comes to the mode after the wrong marks are up (none on a right board); a check that
  // loses the level does not count.
  void startHintPoll() { scheduleEveryTick(&SubtractBoard::Hint_Check); }

  // The solved board's display: tiles and digit cells hop, slots go, the play area may slide away. The mode
  // shows it, after its voice.
  void Celebrate();

  // The shell's board steps.
  void showPick(int tile, const eng::Touch& touch) override;
  void showDrag(int tile, const eng::Touch& touch) override;
  void showDrop(const tile_drop::Drop& drop) override;
  void onClose() override { unschedule(&SubtractBoard::Hint_Check); }

 private:
  template <class T>
  static T* entry(const std::array<T*, subtract_rules::kCells>& nodes, int k) {
    return subtract_rules::isCell(k - 1) ? nodes[k - 1] : nullptr;
  }

  // Build.
  bool Create_PlayArea();
  bool buildBoards();
  // Each fills the shell's nodes of its kind, by cell.
  bool buildCells(std::vector<eng::Sprite*>& slots);
  bool buildTiles(std::vector<eng::Sprite*>& tiles);
  bool buildTick();
  void fillPuzzle();
  bool buildFlowers();
  void scheduleTimeline();

  // Timeline.
  void Entry_Board_Effect();
  void Entry_Buttons_Effect();
  void Entry_EmptyButtons_Effect();
  void Entry_MoveButtons_Effect();
  void popIn(const std::vector<eng::Sprite*>& nodes);
  void Button_Effect_Sound(eng::Node* node, int data);

  // Drag and drop.
  void place(int tile, eng::Vec2 at, bool resetScale);
  void Box_Attach_Particle(eng::Vec2 at);
  void Box_Attach_Particle_2(eng::Vec2 at);
  void coinFlower(eng::Vec2 at);
  eng::Vec2 slotPosition(int slot) const;
  eng::Vec2 fingerPoint(const eng::Touch& touch) const;

  // Check.
  static constexpr char kTickOffImage[] = "button_correct_disbled.png";
  static constexpr uint8_t kTickOffOpacity = 150;
  // The rules' view: the cell of the answer slot the tile of a cell lies in.
  std::optional<int> slotOfCell(int cell) const;
  bool allPlaced() const;
  void Check_All_Number_Placed();
  void Check_Level_Complete();
  void Hint_Action();
  float hopDelay() const;

  SubtractBoardMode mode_;
  const subtract_rules::Puzzle* puzzle_ = nullptr;
  subtract_rules::Layout layout_ = subtract_rules::Layout::Normal;
  LeftPanel* panel_ = nullptr;
  std::array<eng::Vec2, subtract_rules::kCells> homes_{};
  std::array<int, subtract_rules::kCells> drawnTraySlots_{};

  // Nodes; the node tree owns them.
  eng::Layer* playArea_ = nullptr;
  std::array<eng::Sprite*, 2> boards_{};
  std::array<eng::Sprite*, subtract_rules::kCells> cells_{};
  std::array<eng::BitmapLabel*, subtract_rules::kCells> cellLabels_{};
  std::array<eng::BitmapLabel*, subtract_rules::kCells> tileLabels_{};
  std::array<eng::Sprite*, subtract_rules::kCells> marks_{};
  std::array<eng::ParticleSystem*, 4> flowers_{};
};
