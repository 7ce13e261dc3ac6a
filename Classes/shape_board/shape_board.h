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
#include "frame/drag_follower.h"
#include "frame/tile_drop.h"
#include "shape_board/board_layout.h"
#include "shape_board/hint_choice.h"
#include "shape_board/xt_layer.h"

class LeftPanel;

// The Shape Sums board: number tiles dragged from their tray into drop slots until every group of shapes
// adds up to the target. One class serves every mode; a mode gives the board its layout (data), sets its
// side panel and implements the steps that follow touch-on, a clock tick and a check.
//
// Which tile lies in which slot is the one record of the board: the sums, the tick button, the check and
// the hints all read it. The board follows one touch at a time, and a solved (or lost) board is closed:
// no touches, no checks, no hint poll, no pending timers.
class ShapeBoard : public XTLayer {
 public:
  // The tick button's action: judges the board and hands over to the mode's wrong or right step.
  void Final_Sum();
  // Every frame: serves a hint request of the side panel's hint button.
  void Check_Hint_On();
  // Collapses the badges and opens the bubble of the group the rules choose, if any.
  void Show_Hint();

  const shape_board::BoardLayout& layout() const { return layout_; }
  const shape_rules::Stage& stage() const { return *layout_.stage; }
  const tile_drop::Occupancy& occupancy() const { return occupancy_; }
  bool isClosed() const { return closed_; }
  bool isDragging() const { return drag_.isDragging(); }
  int wrongChecks() const { return wrongChecks_; }
  int clockMinutes() const { return clockMinutes_; }
  int clockSeconds() const { return clockSeconds_; }

  // Nodes, numbered from 1; null outside their pool.
  eng::Sprite* dropSlot(int i) const { return poolEntry(slots_, i); }
  eng::Sprite* numberTile(int i) const { return poolEntry(tiles_, i); }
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
  eng::Menu* tickMenu() const { return tickMenu_; }
  eng::MenuItemImage* tickButton() const { return tickButton_; }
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

  // Mode steps. Touch-on: touch and the level clock have just started. A clock tick: the level clock has
  // just moved on a second. Wrong: the wrong groups' badges are up, the hint button is on and the wrong
  // checks count this one. Right: the board is closed, rings and hops run.
  virtual void Touch_On_Step() {}
  virtual void Clock_Tick_Step() {}
  virtual void Wrong_Step() {}
  virtual void Right_Step() {}

  // Ends play on this board for good: a drag in progress goes home, touch goes off, the tick button is
  // disabled, and the hint poll, the level clock and every pending touch-on are stopped.
  void Close_Board();

  // A badge grows into view (the wrong check's pop).
  static void popBadge(eng::Node* badge);

  // Timeline callbacks.
  void Set_Touch_On();
  void Timer_Method();
  void Leaf_sound();
  void Button_Effect_Sound(eng::Node* node, int data);
  void Touch_Disable();
  void Touch_Enable();
  void Show_Particle1();
  void Show_Particle2();
  // Writes every group's sum into its sum label.
  void Check_Total_Sum();

  void xtTouchesBegan(const eng::TouchSet& touches) override;
  void xtTouchesMoved(const eng::TouchSet& touches) override;
  void xtTouchesEnded(const eng::TouchSet& touches) override;
  void xtTouchesCancelled(const eng::TouchSet& touches) override;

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
  // The tile picked at the point (0: none), with the pick's jellies and sound.
  int pick(eng::Vec2 point);
  void drop(int picked, std::optional<int> releaseSlot);
  std::optional<int> slotUnder(int picked) const;
  // A touch ended (released) or was cancelled.
  void endTouch(const eng::TouchSet& touches, bool released);
  void resetTile(eng::Sprite* tile) const;
  void sendHome(int tile, double seconds);
  void setTickEnabled(bool enabled);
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
  tile_drop::Occupancy occupancy_{0};
  LeftPanel* panel_ = nullptr;

  // Play state.
  DragFollower drag_;
  eng::Vec2 swapFrom_;  // where the two tiles of the last swap went
  eng::Vec2 swapTo_;
  bool closed_ = false;
  int wrongChecks_ = 0;
  int clockMinutes_ = 0;
  int clockSeconds_ = 0;

  // Nodes; the layer owns them as its children.
  eng::Sprite* targetBoard_ = nullptr;
  eng::BitmapLabel* targetLabel_ = nullptr;
  eng::Menu* tickMenu_ = nullptr;
  eng::MenuItemImage* tickButton_ = nullptr;
  eng::Sprite* shortHint_ = nullptr;
  eng::Label* hintAddend_ = nullptr;
  eng::Label* hintTarget_ = nullptr;
  eng::Sprite* equationHint_ = nullptr;
  eng::Label* equationLabel_ = nullptr;
  std::vector<eng::ParticleSystem*> particles_;
  std::array<eng::Sprite*, shape_board::kPoolSize> slots_{};
  std::array<eng::Sprite*, shape_board::kPoolSize> tiles_{};
  std::array<eng::BitmapLabel*, shape_board::kPoolSize> numberLabels_{};
  std::array<eng::BitmapLabel*, shape_board::kPoolSize> fixedLabels_{};
  std::vector<eng::Sprite*> shapes_;
  std::vector<eng::Sprite*> sumBadges_;
  std::vector<eng::Label*> sumLabels_;
  std::vector<eng::Sprite*> crossBadges_;
  std::vector<eng::ProgressTimer*> greenRings_;
};
