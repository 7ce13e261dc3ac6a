#pragma once

#include <array>
#include <optional>

#include "eng/bitmap_label.h"
#include "eng/label.h"
#include "eng/layer.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "eng/progress_timer.h"
#include "eng/sprite.h"
#include "frame/board_shell.h"
#include "path_sums/path_check.h"
#include "path_sums/path_layout.h"
#include "path_sums/path_puzzle.h"

class LeftPanel;

// The Zuza Viva board: number tiles dragged from the tray into four blank boxes (the shell's slots) until
// the paths add up to the sums at their ends. One class serves all four modes; a mode gives it its style
// (data), its side panel, its puzzle, and the shell's mode steps: a check's outcome, the mode's step first
// on a wrong check and last on a solved board. The shell's stopwatch is the board's puzzle counter, which the
// mode starts.
//
// The given box holds tile 4 for good. A closed board also stops its hint poll.
class PathBoard : public eng::Layer, public BoardShell {
 public:
  // The tick button's action: judges the board and hands the outcome to the shell.
  void Done_Action();
  // Every frame after a wrong check: opens the hint panel once the side panel's hint button asked for it.
  void Hint_Check();

  const path_rules::PathPuzzle& puzzle() const { return puzzle_; }
  path_rules::BoxNumbers numbersInBoxes() const;
  int stars() const { return stars_; }
  // The tray slot of tile k (1..tile count).
  int traySlotOf(int tile) const;

  // Nodes, numbered from 1; null outside their range or where the pattern builds none.
  eng::Layer* boardLayer() const { return boardLayer_; }
  eng::Sprite* sumBox(int i) const { return entry(sumBoxes_, i); }
  eng::BitmapLabel* sumLabel(int i) const { return entry(sumLabels_, i); }
  eng::BitmapLabel* tileLabel(int k) const { return entry(tileLabels_, k); }
  eng::ProgressTimer* yellowLine(int i) const { return entry(yellowLines_, i); }
  eng::ProgressTimer* blueLine(int i) const { return entry(blueLines_, i); }
  eng::Sprite* sumPanel(int i) const { return entry(sumPanels_, i); }
  eng::Label* sumPanelLabel(int i) const { return entry(sumPanelLabels_, i); }
  eng::Sprite* crossBadge(int i) const { return entry(crossBadges_, i); }
  eng::Sprite* hintPanel() const { return hintPanel_; }
  eng::Label* hintLabel(int i) const { return entry(hintLabels_, i); }
  eng::Sprite* givenOverlay() const { return givenOverlay_; }
  eng::BitmapLabel* givenLabel() const { return givenLabel_; }
  eng::ParticleSystem* flower(int i) const { return entry(flowers_, i); }

 protected:
  explicit PathBoard(const path_board::ModeStyle& style);

  // The board's furniture, before the puzzle: touches and the back key on, the background, the board
  // layer, the dimmed tick button and the collapsed hint panel.
  bool Build_Frame();
  // The board of the puzzle: Path_Pattern set, Pattern_Type, the given box locked, the flowers.
  void Build_Puzzle(const path_rules::PathPuzzle& puzzle);

  // Builds the board of pattern 1 or 2 and starts its pop-in; another pattern gets the common nodes and
  // the tiles in the tray, with no numbers.
  void Pattern_Type(int pattern);
  void Pattern_One(int s1, int s2, int t1, int t2, int t3, int t4);
  void Pattern_Two(int s1, int s2, int s3, int s4, int t1, int t2, int t3, int t4);
  void Button_Effect_Sound(eng::Node* node, int data);

  // A flower burst at a point: particles 1 or 2, and 3 or 4, by a coin toss.
  void Box_Attach_Particle(eng::Vec2 at);
  void Box_Attach_Particle_2(eng::Vec2 at);

  // The mode's side panel (a child of the screen). Null: none to drive.
  void setSidePanel(LeftPanel* panel) { panel_ = panel; }
  LeftPanel* sidePanel() const { return panel_; }

  // The star rule of the mode on the puzzle counter and the wrong checks; the stars go into stars().
  void Count_Start();

  void touchesBegan(const eng::TouchSet& touches) override { takeTouchesBegan(touches); }
  void touchesMoved(const eng::TouchSet& touches) override { takeTouchesMoved(touches); }
  void touchesEnded(const eng::TouchSet& touches) override { takeTouchesEnded(touches); }
  void touchesCancelled(const eng::TouchSet& touches) override { takeTouchesCancelled(touches); }

  // The shell's board steps.
  void showPick(int tile, const eng::Touch& touch) override;
  void showDrag(int tile, const eng::Touch& touch) override;
  void showDrop(const tile_drop::Drop& drop) override;
  eng::Vec2 homeOf(int tile) const override { return trayPosition(tile); }
  // The solved board: lines, hops, the slide, the stars.
  void showRightCheck() override;
  void showWrongCheck() override;
  void onClose() override { unschedule(&PathBoard::Hint_Check); }

 private:
  template <class T, size_t N>
  static T* entry(const std::array<T*, N>& nodes, int i) {
    return i >= 1 && i <= static_cast<int>(N) ? nodes[i - 1] : nullptr;
  }

  // Build.
  void buildHintPanel();
  void buildLines(int first, const char* yellow, const char* blue, std::array<eng::Vec2, 2> at, eng::Vec2 midpoint,
                  eng::Vec2 rate);
  void buildBoxesAndTiles();
  void buildPanelsAndBadges();
  void buildGivenBox();
  void buildFlowers();
  void placeTilesInTray();

  // Drag and drop.
  void shadowBoxUnder(int tile);
  // Flower `even` or the next one, by a coin toss, restarted at a point of the board layer.
  void burstFlower(int even, eng::Vec2 at);
  void collapseChecks();

  // Check.
  void openHintPanel();

  eng::Vec2 boxPosition(int box) const;
  eng::Vec2 trayPosition(int tile) const;

  path_board::ModeStyle style_;
  path_rules::PathPuzzle puzzle_;
  std::array<int, path_rules::kMaxTiles> trayOrder_{};
  LeftPanel* panel_ = nullptr;

  bool dragMoved_ = false;                                        // the dragging touch has moved since the pick
  path_rules::CheckCase check_ = path_rules::CheckCase::NoBoard;  // the last check judged
  int stars_ = 0;

  // Nodes; their parents own them.
  eng::Layer* boardLayer_ = nullptr;
  eng::Sprite* hintPanel_ = nullptr;
  std::array<eng::Label*, 5> hintLabels_{};
  std::array<eng::Sprite*, 4> sumBoxes_{};
  std::array<eng::BitmapLabel*, 4> sumLabels_{};
  std::array<eng::BitmapLabel*, 4> tileLabels_{};
  std::array<eng::ProgressTimer*, 4> yellowLines_{};
  std::array<eng::ProgressTimer*, 4> blueLines_{};
  std::array<eng::Sprite*, 4> sumPanels_{};
  std::array<eng::Label*, 4> sumPanelLabels_{};
  std::array<eng::Sprite*, 4> crossBadges_{};
  eng::Sprite* givenOverlay_ = nullptr;
  eng::BitmapLabel* givenLabel_ = nullptr;
  std::array<eng::ParticleSystem*, 4> flowers_{};
};
