#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_driver.h"
#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/left_panel.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "harness.h"
#include "path_sums/path_board.h"
#include "path_sums/path_stage_1.h"
#include "scene_queries.h"

namespace path_test {

using test::childOf;
using test::childrenOf;

// A Zuza Viva screen in the harness, driven as a child plays it: drags from the tiles the screen shows to
// the boxes, taps on its buttons, game time advanced in ticks. The popups and the back key replace the
// scene, so the fixture always drives the screen that runs now.
struct PathFixture : test::BoardDriver<PathBoard> {
  // The tile rides 100 above the finger.
  PathFixture() : BoardDriver(Game::ZuzaViva, {{0, 100}, 0.2, {}, 0.4}) {}

  // As the mode menu leaves things for the Zuza Viva learning series: its run keys, the game and mode
  // picked, and the first lock open as every launch leaves it.
  void SetUp() override {
    BoardDriver::SetUp();
    RunState(h.settings()).startNewRun();
    which_main_view = 2;
    OpenSixOrFourTeenLevelScreen = 1;
    h.settings().setBool(keys::levelLock(2, 1), true);
  }

  PathBoard* board() const { return driven(); }
  Path_Stage_1* learning() const { return dynamic_cast<Path_Stage_1*>(h.layer()); }

  // Learning level n, opened as the level grid opens it, and waited for until every tile has popped in.
  void openLevel(int n) {
    Pass_View_No = n - 1;
    h.run(Path_Stage_1::scene());
    ASSERT_NE(learning(), nullptr);
    popIn();
  }
  void popIn() { h.advance(3.0); }

  // The tile (1..4) that shows the number and lies in the tray.
  int trayTileShowing(int number) const {
    const path_rules::PathPuzzle& p = board()->puzzle();
    for (int k = 1; k <= p.tileCount; ++k) {
      if (p.tileNumber(k) == number && !board()->occupancy().slotOf(k)) return k;
    }
    return 0;
  }
  // Drops a tray tile showing the number into the box.
  void put(int box, int number) {
    const int tile = trayTileShowing(number);
    ASSERT_NE(tile, 0) << "no tray tile shows " << number;
    dropOn(tile, box);
    ASSERT_EQ(board()->occupancy().tileIn(box), tile) << "box " << box;
  }
  // The free boxes, in box order, take these numbers.
  void fill(const std::vector<int>& numbers) {
    size_t next = 0;
    for (int box = 1; box <= 4 && next < numbers.size(); ++box) {
      if (board()->puzzle().isLocked(box)) continue;
      ASSERT_NO_FATAL_FAILURE(put(box, numbers[next++]));
    }
  }
  // The board's own solution.
  void solve() {
    const path_rules::BoxTiles solution = path_rules::solutionTiles(board()->puzzle());
    for (int box = 1; box <= 4; ++box) {
      if (board()->puzzle().isLocked(box)) continue;
      dropOn(solution[box - 1], box);
      ASSERT_EQ(board()->occupancy().tileIn(box), solution[box - 1]) << "box " << box;
    }
  }
  // Fills the free boxes with the first arrangement of the board's tiles that the check finds wrong.
  void fillWrong() {
    const path_rules::PathPuzzle& p = board()->puzzle();
    const path_rules::BoxTiles solution = path_rules::solutionTiles(p);
    std::vector<int> free, order;
    for (int box = 1; box <= 4; ++box) {
      if (p.isLocked(box)) continue;
      free.push_back(box);
      order.push_back(solution[box - 1]);
    }
    std::sort(order.begin(), order.end());
    do {
      path_rules::BoxTiles tiles = solution;
      for (size_t i = 0; i < free.size(); ++i) tiles[free[i] - 1] = order[i];
      if (path_rules::checkBoard(p, path_rules::boxNumbers(p, tiles)) == path_rules::CheckCase::Right) continue;
      for (size_t i = 0; i < free.size(); ++i) {
        dropOn(order[i], free[i]);
        ASSERT_EQ(board()->occupancy().tileIn(free[i]), order[i]) << "box " << free[i];
      }
      return;
    } while (std::next_permutation(order.begin(), order.end()));
    FAIL() << "every arrangement is right";
  }
  // Every placed tile back to the tray.
  void clearBoxes() {
    for (int k = 1; k <= board()->puzzle().tileCount; ++k) {
      h.drag(board()->numberTile(k), {420, 120}, 0.1);
      h.advanceTicks(1);
    }
  }

  static bool isOpen(const eng::Node* node) { return node->scaleY() > 0.5f; }
  static bool isParked(const eng::Node* node) { return node->position().x >= 10000; }
};

inline void expectAt(const eng::Node* node, eng::Vec2 p, const char* what = "") {
  EXPECT_NEAR(node->position().x, p.x, 0.01) << what;
  EXPECT_NEAR(node->position().y, p.y, 0.01) << what;
}

}  // namespace path_test
