#pragma once

#include <array>
#include <optional>
#include <vector>

#include "eng/bitmap_label.h"
#include "eng/label.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "eng/progress_timer.h"
#include "eng/sprite.h"
#include "frame/board_shell.h"
#include "shape_board/board_layout.h"
#include "shape_board/hint_choice.h"
#include "shape_board/xt_layer.h"

class LeftPanel;

// The Shape Sums board: number tiles dragged from their tray into drop slots until every group of shapes
// adds up to the target. One class serves every mode; a mode gives the board its layout (data), sets its
// side panel and implements the shell's mode steps (touch-on, a stopwatch second, a check's outcome).
//
// The shell's record of the tiles is what the sums, the tick button, the check and the hints read. Touches
// come through XTLayer's touch-set hooks; a closed board also stops its hint poll.
class ShapeBoard : public XTLayer, public BoardShell {
 public:
  // The tick button's action: judges the board and hands over to the mode's wrong or right step.
  void Final_Sum();
  // Every frame: serves a hint request of the side panel's hint button.
  void Check_Hint_On();
  // Collapses the badges and opens the bubble of the group the rules choose, if any.
  void Show_Hint();

  const shape_board::BoardLayout& layout() const { return layout_; }
  const shape_rules::Stage& stage() const { return *layout_.stage; }

  // Nodes, numbered from 1; null outside their pool (the shell's numberTile and dropSlot cover the pools).
  eng::BitmapLabel* numberLabel(int i) const { return poolEntry(numberLabels_, i); }
  eng::BitmapLabel* fixedNumberLabel(int i) const { return poolEntry(fixedLabels_, i); }
  eng::Sprite* groupShape(int k) const { return listEntry(shapes_, k); }
  eng::Sprite* sumBadge(int k) const { return listEntry(sumBadges_, k); }
  eng::Label* sumLabel(int k) const { return listEntry(sumLabels_, k); }
  eng::Sprite* crossBadge(int k) const { return listEntry(crossBadges_, k); }
  eng::ProgressTimer* greenRing(int k) const { return listEntry(greenRings_, k); }
  eng::ParticleSystem* particle(int k) const { return listEntry(particles_, k); }
  eng::Sprite* targetBoard() const { return targetBoard_; }
  eng::BitmapLabel* targetNumberLabel() const { return targetLabel_; }
  eng::Sprite* shortHintBubble() const { return shortHint_; }
  eng::Label* hintAddendLabel() const { return hintAddend_; }
  eng::Label* hintTargetLabel() const { return hintTarget_; }
  eng::Sprite* equationHintBubble() const { return equationHint_; }
  eng::Label* equationLabel() const { return equationLabel_; }

 protected:
  ShapeBoard();

  // Builds every node of the board and starts its entry timeline: the shapes pop in, the intro bounce
  // follows at 1.5 s, the hint poll runs every frame and touch comes on after the layout's delay. False
  // (nothing built) for a layout without a stage.
  bool Build_Board(const shape_board::BoardLayout& layout);

  // The mode's side panel (a child of the mode's layer): the hint button goes off at a pick and on after a
  // wrong check. Null: no panel to drive.
  void setSidePanel(LeftPanel* panel) { panel_ = panel; }
  LeftPanel* sidePanel() const { return panel_; }

  // The shell's mode steps follow: touch-on (the stopwatch has started), a stopwatch second, and a check's
  // outcome, once the wrong groups' badges are up and the hint button is on, or the rings and hops run.

  // A badge grows into view (the wrong check's pop).
  static void popBadge(eng::Node* badge);

  // Timeline callbacks.
  void Leaf_sound();
  void Button_Effect_Sound(eng::Node* node, int data);
  void Show_Particle1();
  void Show_Particle2();
  // Writes every group's sum into its sum label.
  void Check_Total_Sum();

  // The point hooks stay XTLayer's.
  using XTLayer::xtTouchesBegan;
  using XTLayer::xtTouchesEnded;
  using XTLayer::xtTouchesMoved;
  void xtTouchesBegan(const eng::TouchSet& touches) override { takeTouchesBegan(touches); }
  void xtTouchesMoved(const eng::TouchSet& touches) override { takeTouchesMoved(touches); }
  void xtTouchesEnded(const eng::TouchSet& touches) override { takeTouchesEnded(touches); }
  void xtTouchesCancelled(const eng::TouchSet& touches) override { takeTouchesCancelled(touches); }

  // The shell's board steps.
  // The last of the tiles under the finger.
  int tileUnder(const eng::Touch& touch) const override;
  void showPick(int tile, const eng::Touch& touch) override;
  void showDrag(int tile, const eng::Touch& touch) override;
  void showDrop(const tile_drop::Drop& drop) override;
  // Touch stays off for a moment after every touch end.
  void afterTouchEnd(const eng::Touch& touch) override;
  eng::Vec2 homeOf(int tile) const override { return trayPosition(tile); }
  void onClose() override;

 private:
  template <class T, size_t N>
  static T* poolEntry(const std::array<T*, N>& pool, int i) {
    return i >= 1 && i <= static_cast<int>(N) ? pool[i - 1] : nullptr;
  }
  template <class T>
  static T* listEntry(const std::vector<T*>& list, int k) {
    return k >= 1 && k <= static_cast<int>(list.size()) ? list[k - 1] : nullptr;
  }

  // Build.
  void buildFurniture();
  void buildControls();
  void buildPattern();
  void buildPools();
  void buildGroupShapes();
  void popShape(eng::Node* shape, float delay) const;
  void placeBoard();

  // Drag and drop.
  void resetTile(eng::Sprite* tile) const;
  void collapseBubbles();
  void collapseBadges();
  void burst(eng::ParticleSystem* particles, eng::Vec2 at) const;
  eng::Vec2 slotPosition(int slot) const;
  eng::Vec2 trayPosition(int tile) const;

  // Check.
  void celebrate();
  void showWrongBadges(const std::vector<int>& wrongGroups);
  void showBubble(const shape_rules::Hint& hint);

  shape_board::BoardLayout layout_;
  LeftPanel* panel_ = nullptr;

  // Play state.
  eng::Vec2 swapFrom_;  // where the two tiles of the last swap went
  eng::Vec2 swapTo_;

  // Nodes; the layer owns them as its children.
  eng::Sprite* targetBoard_ = nullptr;
  eng::BitmapLabel* targetLabel_ = nullptr;
  eng::Sprite* shortHint_ = nullptr;
  eng::Label* hintAddend_ = nullptr;
  eng::Label* hintTarget_ = nullptr;
  eng::Sprite* equationHint_ = nullptr;
  eng::Label* equationLabel_ = nullptr;
  std::vector<eng::ParticleSystem*> particles_;
  std::array<eng::BitmapLabel*, shape_board::kPoolSize> numberLabels_{};
  std::array<eng::BitmapLabel*, shape_board::kPoolSize> fixedLabels_{};
  std::vector<eng::Sprite*> shapes_;
  std::vector<eng::Sprite*> sumBadges_;
  std::vector<eng::Label*> sumLabels_;
  std::vector<eng::Sprite*> crossBadges_;
  std::vector<eng::ProgressTimer*> greenRings_;
};
