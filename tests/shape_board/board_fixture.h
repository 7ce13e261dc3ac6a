#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_driver.h"
#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "harness.h"
#include "shape_board/shape_board.h"

namespace shape_test {

// The board as a mode uses it: a layout of one stage, a side panel of the play or learning type, and mode
// steps that only count their calls.
class TestBoard : public ShapeBoard {
 public:
  static eng::Ref<TestBoard> create(Mode mode, int stage) {
    eng::Ref<TestBoard> board(new TestBoard());
    const std::optional<shape_board::BoardLayout> layout = shape_board::boardLayout(mode, stage);
    eng::Ref<LeftPanel> panel = LeftPanel::create();
    if (!layout || !panel) return nullptr;
    board->addChild(panel, 1000000000);
    panel->Which_Panel(mode == Mode::Play ? LeftPanel::Panel_Play : LeftPanel::Panel_Learn);
    board->setSidePanel(panel);
    if (!board->Build_Board(*layout)) return nullptr;
    return board;
  }

  LeftPanel* panel() const { return sidePanel(); }
  using ShapeBoard::Close_Board;

  int touchOnSteps = 0;
  int clockTicks = 0;
  int wrongSteps = 0;
  int rightSteps = 0;

 protected:
  void onTouchOn() override { ++touchOnSteps; }
  void onStopwatchTick() override { ++clockTicks; }
  void onWrongCheck() override { ++wrongSteps; }
  void onRightCheck() override { ++rightSteps; }
};

// Real touches on a Shape Sums board, made through the harness as a player makes them: the tile rides 50
// above the finger, a drag takes 0.6 s (quick ones, as a child drags, a fifth of a second, let go a little
// off the slot's centre).
struct ShapeDriver : test::BoardDriver<ShapeBoard> {
  ShapeDriver() : BoardDriver(Game::ShapeSums, {{0, 50}, 0.6, {}, 0.4}) {}

  void dragQuickly() { drags = {{0, 50}, 0.2, {14, -9}, 0.4}; }

  // Drops a tray tile showing the number into the slot.
  void put(int slot, int number) {
    const shape_rules::Stage& stage = driven()->stage();
    int tile = 0;
    for (int t = 1; t <= stage.slotCount() && !tile; ++t) {
      if (stage.tileNumber(t) == number && !driven()->occupancy().slotOf(t)) tile = t;
    }
    ASSERT_NE(tile, 0) << "no tray tile shows " << number;
    dropOn(tile, slot);
    ASSERT_EQ(driven()->occupancy().tileIn(slot), tile) << "slot " << slot;
  }
  // Slot k shows numbers[k - 1].
  void arrange(const std::vector<int>& numbers) {
    for (int slot = 1; slot <= static_cast<int>(numbers.size()); ++slot) {
      ASSERT_NO_FATAL_FAILURE(put(slot, numbers[slot - 1]));
    }
  }

  // A badge stands open when its height is up, collapsed at 0.
  static bool isOpen(const eng::Node* node) { return node->scaleY() > 0.5f; }
};

// A running test board.
struct BoardFixture : ShapeDriver {
  TestBoard* board = nullptr;

  ShapeBoard* driven() const override { return board; }

  // Builds the board and waits until the intro is over and touch is on.
  void start(int stage, Mode mode = Mode::Play) {
    eng::Ref<TestBoard> made = TestBoard::create(mode, stage);
    ASSERT_NE(made.get(), nullptr);
    board = made;
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(made);
    h.run(scene);
    h.advance(6.0);
    ASSERT_TRUE(board->isTouchEnabled());
  }
};

inline void expectAt(const eng::Node* node, eng::Vec2 p, const char* what = "") {
  EXPECT_NEAR(node->position().x, p.x, 0.01) << what;
  EXPECT_NEAR(node->position().y, p.y, 0.01) << what;
}

}  // namespace shape_test
