#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board_driver.h"
#include "eng/director.h"
#include "frame/complete_screen.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "harness.h"
#include "puzzle_sums/board_geometry.h"
#include "puzzle_sums/subtract_learn.h"
#include "scene_queries.h"

namespace subtract_test {

constexpr int kDoruduRedi = 3;
constexpr int kLearning = 1;

// The puzzle numbers its cells from 0, the board its nodes from 1: the nodes of cell k are node k + 1. The
// tests speak of cells, as the puzzles do.
inline eng::Sprite* tileOf(const SubtractBoard* b, int cell) { return b->numberTile(cell + 1); }
inline eng::Sprite* slotOf(const SubtractBoard* b, int cell) { return b->dropSlot(cell + 1); }
inline eng::BitmapLabel* tileLabelOf(const SubtractBoard* b, int cell) { return b->tileLabel(cell + 1); }
inline eng::Sprite* markOf(const SubtractBoard* b, int cell) { return b->wrongMark(cell + 1); }
inline eng::Sprite* cellOf(const SubtractBoard* b, int cell) { return b->digitCell(cell + 1); }
inline eng::BitmapLabel* cellLabelOf(const SubtractBoard* b, int cell) { return b->cellLabel(cell + 1); }
inline eng::Vec2 homeOfCell(const SubtractBoard* b, int cell) { return b->homeOf(cell + 1); }
// The cell of the answer slot the tile of a cell lies in; empty in the tray.
inline std::optional<int> slotOfTile(const SubtractBoard* b, int cell) {
  const std::optional<int> slot = b->occupancy().slotOf(cell + 1);
  if (!slot) return std::nullopt;
  return *slot - 1;
}

// A Dorudu Redi board in the harness (a learning level unless a test opens another mode), driven as a child plays it.
// The popups and the back key replace the scene, so the fixture always drives the screen that runs now.
struct LearnFixture : test::BoardDriver<SubtractBoard> {
  // The tile shows 70 left of and 10 above the finger.
  LearnFixture() : BoardDriver(Game::DoruduRedi, {{-70, 10}, 0.25, {}, 0.3}) {}

  void SetUp() override {
    BoardDriver::SetUp();
    RunState(h.settings()).startNewRun();
  }

  // The board that runs now, of whichever mode, and the learning screen when it is one.
  SubtractBoard* board() const { return driven(); }
  Subtract_Learn* screen() const { return dynamic_cast<Subtract_Learn*>(h.layer()); }

  // Opens the level as the grid does (Pass_View_No n) and waits until touch comes on at 7.0 s.
  void open(int level) {
    Pass_View_No = level;
    h.run(Subtract_Learn::scene());
    ASSERT_NE(screen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
  }
  void waitForTouch() {
    for (int64_t tick = 0; tick < eng::ticksFor(8.0) && !board()->isTouchEnabled(); ++tick) h.advanceTicks(1);
    ASSERT_TRUE(board()->isTouchEnabled());
  }

  static eng::Vec2 design(const eng::Node* node) { return test::Harness::centerOf(node); }

  // The drags of these tests take the cells of the puzzle: the tile of cell k onto the slot of cell j.
  eng::Vec2 releaseOver(int slot, eng::Vec2 offCentre = {}) const {
    return BoardDriver::releaseOver(slot + 1, offCentre);
  }
  void dropOn(int tile, int slot, eng::Vec2 offCentre = {}) { BoardDriver::dropOn(tile + 1, slot + 1, offCentre); }
  void dropAt(int tile, eng::Vec2 where) { BoardDriver::dropAt(tile + 1, where); }

  // Every tile of the puzzle onto its own slot, each released a little off centre.
  void solve() {
    int n = 0;
    for (int k : board()->puzzle()->blanks()) {
      const float off = static_cast<float>(n++ % 3 - 1) * 12;
      ASSERT_NO_FATAL_FAILURE(dropOn(k, k, {off, -off}));
      ASSERT_EQ(slotOfTile(board(), k), k) << "tile " << k;
    }
  }
  // Every slot filled, the first two blanks' tiles swapped.
  void solveButSwapFirstTwo() {
    const std::vector<int> blanks = board()->puzzle()->blanks();
    for (size_t n = 0; n < blanks.size(); ++n) {
      const int slot = n < 2 ? blanks[1 - n] : blanks[n];
      ASSERT_NO_FATAL_FAILURE(dropOn(blanks[n], slot));
      ASSERT_EQ(slotOfTile(board(), blanks[n]), slot);
    }
  }
};

using test::childOf;

inline void expectAt(const eng::Node* node, eng::Vec2 p, const char* what = "") {
  EXPECT_FLOAT_EQ(node->position().x, p.x) << what;
  EXPECT_FLOAT_EQ(node->position().y, p.y) << what;
}

}  // namespace subtract_test
