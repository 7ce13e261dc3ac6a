#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "boards.h"
#include "eng/director.h"
#include "frame/complete_screen.h"
#include "frame/game_state.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "frame/voice_tables.h"
#include "scene_queries.h"
#include "shape_board/group_sums.h"
#include "shape_board/shape_series_level.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "voice_plays.h"

namespace shape_test {

using test::childOf;

constexpr int kShapeSums = 1;
constexpr int kLearning = 1;
constexpr int kPlay = 3;

// A level of a Shape Sums series in the harness. The popups and the back key replace the scene, so the
// fixture always drives the level that runs now.
struct SeriesFixture : ShapeDriver {
  // The run keys as the mode menu leaves them for every mode it opens.
  void SetUp() override {
    ShapeDriver::SetUp();
    RunState(h.settings()).startNewRun();
  }

  ShapeSeriesLevel* level() const { return dynamic_cast<ShapeSeriesLevel*>(h.layer()); }
  template <class Level>
  Level* running() const {
    return dynamic_cast<Level*>(h.layer());
  }

  // Runs the series' scene with Pass_View_No as its caller leaves it.
  template <class Level>
  void open(int passViewNo) {
    Pass_View_No = passViewNo;
    h.run(Level::scene());
  }

  // Advances until the level takes touches; no intro is longer than 5 s.
  void waitForTouch() {
    for (int64_t tick = 0; tick < eng::ticksFor(5.0) && !driven()->isTouchEnabled(); ++tick) h.advanceTicks(1);
    ASSERT_TRUE(driven()->isTouchEnabled());
  }

  // Drags the stage's first solution from the tray into the slots.
  void solve() { arrange(driven()->stage().solutions.front()); }

  // Swaps placed tiles until slot k shows numbers[k - 1].
  void rearrange(const std::vector<int>& numbers) {
    const shape_rules::Stage& stage = driven()->stage();
    for (int slot = 1; slot <= stage.slotCount(); ++slot) {
      if (numbersShown(stage, driven()->occupancy())[slot - 1] == numbers[slot - 1]) continue;
      int tile = 0;
      for (int later = slot + 1; later <= stage.slotCount() && !tile; ++later) {
        const std::optional<int> in = driven()->occupancy().tileIn(later);
        if (in && stage.tileNumber(*in) == numbers[slot - 1]) tile = *in;
      }
      ASSERT_NE(tile, 0) << "no placed tile shows " << numbers[slot - 1];
      dropOn(tile, slot);
      ASSERT_EQ(driven()->occupancy().tileIn(slot), tile) << "slot " << slot;
    }
  }

  // The numbers of the first full board of the stage that is wrong.
  std::vector<int> wrongBoard() const {
    const shape_rules::Stage& stage = driven()->stage();
    std::vector<int> wrong;
    forEveryCompleteBoard(stage, [&](const tile_drop::Occupancy& board) {
      if (wrong.empty() && !shape_rules::checkAnswer(stage, board).right) wrong = numbersShown(stage, board);
    });
    return wrong;
  }

  // Checks the full wrong board once more: a tap on a placed tile drops it back into its slot, which turns
  // the tick button on again.
  void checkAgain() {
    h.tap(driven()->numberTile(*driven()->occupancy().tileIn(1)));
    settle();
    ASSERT_TRUE(driven()->tickMenu()->isEnabled());
    check();
  }

  // Opens level n of the series (Pass_View_No n - 1 in both).
  void openLevel(int series, int level) {
    if (series == kPlay) {
      open<Shapes_Play>(level - 1);
    } else {
      open<Shapes_Stage_1>(level - 1);
    }
  }

  // Plays the level as fast as the drags go: the solution, then the tick.
  void solveAndCheck() {
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    ASSERT_NO_FATAL_FAILURE(solve());
    check();
    ASSERT_TRUE(driven()->isClosed());
  }

  // Plays the level to a right check after `wrongChecks` wrong ones, with the level clock at m:ss (or, not
  // exact, at m:ss or later).
  void playTo(int wrongChecks, int minutes, int seconds, bool exactClock = true) {
    ASSERT_NO_FATAL_FAILURE(waitForTouch());
    const std::vector<int> solution = driven()->stage().solutions.front();
    if (wrongChecks > 0) {
      ASSERT_NO_FATAL_FAILURE(arrange(wrongBoard()));
      check();
      for (int w = 2; w <= wrongChecks; ++w) ASSERT_NO_FATAL_FAILURE(checkAgain());
      ASSERT_EQ(driven()->wrongChecks(), wrongChecks);
      ASSERT_NO_FATAL_FAILURE(rearrange(solution));
    } else {
      ASSERT_NO_FATAL_FAILURE(solve());
    }
    ASSERT_NO_FATAL_FAILURE(waitForClock(minutes, seconds, exactClock));
    check();
    ASSERT_TRUE(driven()->isClosed());
  }

  // Advances until the level clock reads m:ss; when exact, it must not be past that already.
  void waitForClock(int minutes, int seconds, bool exact = true) {
    const int target = minutes * 60 + seconds;
    if (exact) {
      ASSERT_LE(stopwatchTotal(), target) << "the level took longer than the time asked for";
    }
    while (stopwatchTotal() < target) h.advanceTicks(1);
  }

  // The popup of the level just ended, once it has unfolded and its buttons can be hit.
  CompleteScreen* unfoldedPopup() {
    CompleteScreen* popup = level()->resultPopup();
    h.advance(1.5);
    return popup;
  }

  // A button of the popup, then the fade to the scene it opens.
  void press(eng::MenuItem* item) {
    h.tap(item);
    h.advance(1.0);
  }

  int stored(const char* key) const { return h.settings().getInt(key); }

  int voicesPlayed(const voices::Table& table) const { return test::playsFrom(h, table); }
  int startVoices() const { return voicesPlayed(voices::kStartup); }
};

}  // namespace shape_test
