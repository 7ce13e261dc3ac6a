#pragma once

#include <gtest/gtest.h>

#include "eng/director.h"
#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/level_screen_2.h"
#include "frame/run_state.h"
#include "frame/settings_keys.h"
#include "harness.h"
#include "scene_queries.h"

namespace test {

// How a game's tests drag: where the carried tile shows from the finger, how long a drag takes, how far off
// a slot's centre it lets go, and how long the touch lock and the moves after a drop take.
struct DragStyle {
  eng::Vec2 lift;
  double seconds;
  eng::Vec2 letGo;
  double settle;
};

// Drives a board of any game as a child plays it: drags from the tiles the board shows onto its slots, the
// wait after each drop, the tick button, and the reads of what a level's end stores. The board is the
// running screen unless the fixture says otherwise; the popups and the back key replace the scene, so it is
// always the one that runs now. Tiles and slots are the board's, numbered from 1.
template <class Board>
struct BoardDriver : ::testing::Test {
  BoardDriver(Game game, const DragStyle& drags) : game(game), drags(drags) {}

  void SetUp() override { game_state::reset(); }

  virtual Board* driven() const { return dynamic_cast<Board*>(h.layer()); }

  static eng::Vec2 centre(const eng::Node* node) { return Harness::centerOf(node); }

  // Where to let go so that the carried tile lands centred on the slot, or that far off its centre.
  eng::Vec2 releaseOver(int slot, eng::Vec2 offCentre = {}) const {
    return centre(driven()->dropSlot(slot)) - drags.lift + offCentre;
  }
  // A drag of the tile onto the slot, let go the style's way off its centre (and offCentre more), then the
  // wait after the drop.
  void dropOn(int tile, int slot, eng::Vec2 offCentre = {}) {
    h.drag(driven()->numberTile(tile), releaseOver(slot, drags.letGo + offCentre), drags.seconds);
    settle();
  }
  void dropAt(int tile, eng::Vec2 where) {
    h.drag(driven()->numberTile(tile), where, drags.seconds);
    settle();
  }
  void settle() { h.advance(drags.settle); }
  // A tap on the tick button: the check comes with the release, on the tap's last tick.
  void check() { h.tap(driven()->tickButton()); }
  // The next screen (a run's next board) starts fading in exactly `seconds` after the check just tapped; until
  // then this one runs.
  void expectNextScreenAfter(double seconds) {
    Board* now = driven();
    h.advanceTicks(eng::ticksFor(seconds) - 1);
    EXPECT_EQ(driven(), now);
    EXPECT_FALSE(eng::director().isFading()) << "not before its time";
    h.advanceTicks(1);
    EXPECT_TRUE(eng::director().isFading()) << "at its time";
  }

  bool lockOpen(int lock) const { return h.settings().getBool(keys::levelLock(number(game), lock)); }
  int bestStars(int mode, int level) const {
    return h.settings().getInt(keys::levelBestStars(number(game), mode, level));
  }
  int runBestStars(int mode) const { return h.settings().getInt(keys::runBestStars(number(game), mode)); }
  // The run keys as the store holds them now.
  RunState runKeys() const { return RunState(h.settings()); }
  // The board's stopwatch in seconds.
  int stopwatchTotal() const { return driven()->stopwatchMinutes() * 60 + driven()->stopwatchSeconds(); }
  bool onModeMenu() const { return is<LevelScreen_2>(h.layer()); }

  Harness h;
  Game game;
  DragStyle drags;
};

}  // namespace test
