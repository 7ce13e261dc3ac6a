// The board shell on a board of its own: what every game's board takes from it.
#include "frame/board_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "frame/complete_screen.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/left_panel.h"
#include "frame/level_end.h"
#include "frame/run_state.h"
#include "harness.h"
#include "shell_board.h"

using eng::Vec2;
using shell_test::ShellBoard;
using Steps = std::vector<std::string>;

namespace {

constexpr BoardShell::Style kStyle = ShellBoard::kStyle;

// Each start resets the game state and runs a new board in a new scene, so a test can call it once
// per case in a loop. The touch helpers each end with one tick, which makes a whole dragTile three
// ticks long.
struct Shell : ::testing::Test {
  test::Harness h;
  // Not an owner: the local reference in start is gone when it returns, and the scene keeps the
  // board alive. The next start replaces the pointer.
  ShellBoard* board = nullptr;

  void start(const BoardShell::Style& style = kStyle) {
    game_state::reset();
    eng::Ref<ShellBoard> made = ShellBoard::create(style);
    board = made;
    h.run(eng::Scene::holding(made));
    h.advanceTicks(1);
  }
  Vec2 centreOf(const eng::Node* node) const { return test::Harness::centerOf(node); }
  Vec2 tileCentre(int k) const { return centreOf(board->numberTile(k)); }
  Vec2 slotCentre(int k) const { return centreOf(board->dropSlot(k)); }
  void press(int id, Vec2 at) {
    h.host().touchDown(id, at);
    h.advanceTicks(1);
  }
  void move(int id, Vec2 to) {
    h.host().touchMove(id, to);
    h.advanceTicks(1);
  }
  void lift(int id, Vec2 at) {
    h.host().touchUp(id, at);
    h.advanceTicks(1);
  }
  // A drag of the tile's centre to the point, let go there.
  void dragTile(int tile, Vec2 to) {
    const int id = nextTouch++;
    press(id, tileCentre(tile));
    move(id, to);
    lift(id, to);
  }
  // Gives every dragTile a touch id of its own, and counts on across calls to start.
  int nextTouch = 1;
};

}  // namespace

TEST_F(Shell, AFingerPicksTheFirstTileItIsOnAndNoFixedOne) {
  struct Case {
    const char* name;
    Vec2 at;
    int picked;  // 0: none
  } cases[] = {
      {"on tile 2", {400, 200}, 2},
      {"between tiles", {300, 200}, 0},
      {"on tiles 1 and 2, moved together", {235, 200}, 1},
      {"on the fixed tile 3", {600, 200}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    // Only the overlap case moves tile 2, to x 250, so that x 235 falls on both tiles and the
    // lower number must win.
    board->numberTile(2)->setPosition(c.picked == 1 ? Vec2{250, 200} : board->homeOf(2));
    tile_drop::Occupancy fixed(3);
    // The tile comes first, then the slot: tile 3 is fixed in slot 3 and must not be picked.
    fixed.fix(3, 3);
    board->setOccupancy(fixed);
    press(1, c.at);
    EXPECT_EQ(board->steps, c.picked ? Steps{"pick " + std::to_string(c.picked)} : Steps{});
    EXPECT_EQ(board->isDragging(), c.picked != 0);
  }
}

TEST_F(Shell, ATileLetGoOnASlotDropsInTheFirstSlotItMeetsAndElsewhereGoesHome) {
  struct Case {
    const char* name;
    Vec2 letGo;
    // Empty means the tile meets no slot and goes home. At (300, 500) it meets slots 1 and 2, and
    // the lower number takes it.
    std::optional<int> slot;
  } cases[] = {
      {"on slot 2", {400, 500}, 2},
      {"off slot 3's centre", {640, 470}, 3},
      {"between slots 1 and 2, meeting both", {300, 500}, 1},
      {"on no slot", {300, 350}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    dragTile(1, c.letGo);
    EXPECT_EQ(board->occupancy().slotOf(1), c.slot);
    EXPECT_EQ(board->steps, (Steps{"pick 1", c.slot ? "drop free 1" : "drop home 1", "end"}));
  }
}

TEST_F(Shell, AFixedSlotIsNoSlotToMeet) {
  start();
  tile_drop::Occupancy fixed(3);
  fixed.fix(3, 1);
  board->setOccupancy(fixed);
  dragTile(1, {200, 500});
  EXPECT_EQ(board->occupancy().slotOf(1), std::nullopt);
  // Slot 1 would win here if it were free, as in the test above. Being fixed it is passed over, so
  // slot 2 takes the tile.
  dragTile(2, {300, 500});  // meets slots 1 and 2
  EXPECT_EQ(board->occupancy().slotOf(2), 2);
}

TEST_F(Shell, ACancelledTouchDropsItsTileOnNothingAndEndsLikeAnyTouch) {
  start();
  press(1, tileCentre(1));
  // The tile is over a slot when the cancel comes, so a plain lift here would have dropped it in.
  move(1, slotCentre(1));
  h.host().touchCancel(1, slotCentre(1));
  h.advanceTicks(1);
  EXPECT_EQ(board->occupancy().slotOf(1), std::nullopt);
  EXPECT_EQ(board->steps, (Steps{"pick 1", "drop home 1", "end"}));
  EXPECT_FALSE(board->isDragging());
}

TEST_F(Shell, ASecondFingerDuringADragIsIgnoredAndATouchThatPickedNothingStillEnds) {
  start();
  press(1, tileCentre(1));
  press(2, tileCentre(2));
  move(2, slotCentre(2));
  lift(2, slotCentre(2));
  move(1, slotCentre(3));
  lift(1, slotCentre(3));
  // Finger 2 leaves no trace, not even an "end", because finger 1 holds the drag. A lone touch on
  // empty ground, below, does log its "end".
  EXPECT_EQ(board->steps, (Steps{"pick 1", "drop free 1", "end"}));
  EXPECT_EQ(board->occupancy().slotOf(1), 3);
  EXPECT_EQ(board->occupancy().slotOf(2), std::nullopt);
  board->steps.clear();
  press(3, {300, 650});
  lift(3, {300, 650});
  EXPECT_EQ(board->steps, Steps{"end"});
}

TEST_F(Shell, ClosingSendsAHeldTileHomeAndEndsTouchTheTickAndTheTimers) {
  start();
  board->lockTouch(0.5);
  // Touch is switched on again by hand while the lock still runs, so the lock's end is still
  // pending when the board closes.
  board->setTouchEnabled(true);
  board->startStopwatch();
  press(1, tileCentre(1));
  move(1, slotCentre(1));
  board->tickOn();
  board->Close_Board();
  // The drop is already marked closed, so the board counts as closed before it lets go of the held
  // tile.
  EXPECT_EQ(board->steps, (Steps{"pick 1", "drop home 1 (closed)", "close (closed)"}));
  EXPECT_TRUE(board->isClosed());
  EXPECT_FALSE(board->isDragging());
  EXPECT_FALSE(board->isTouchEnabled());
  EXPECT_FALSE(board->tickMenu()->isEnabled());
  h.advance(2.0);
  EXPECT_FALSE(board->isTouchEnabled()) << "the touch lock's end does not switch touch on again";
  EXPECT_EQ(board->stopwatchSeconds(), 0);
  lift(1, slotCentre(1));
  // Touch is forced on so that the empty log below comes from the board being closed, not from
  // touch being off.
  board->setTouchEnabled(true);
  board->steps.clear();
  press(2, tileCentre(2));
  EXPECT_TRUE(board->steps.empty()) << "a closed board picks nothing";
  board->tickOn();
  EXPECT_FALSE(board->tickMenu()->isEnabled());
}

TEST_F(Shell, TouchComesOnAtItsTimeWithTheStopwatchWhenAsked) {
  for (bool withStopwatch : {true, false}) {
    SCOPED_TRACE(withStopwatch);
    start();
    board->setTouchEnabled(false);
    board->touchOnAt(2.0, withStopwatch);
    // 2.0 seconds is 120 ticks: touch is still off after 119 and on at the next.
    h.advanceTicks(eng::ticksFor(2.0) - 1);
    EXPECT_FALSE(board->isTouchEnabled());
    h.advanceTicks(1);
    EXPECT_TRUE(board->isTouchEnabled());
    EXPECT_EQ(board->steps, Steps{"touch on"});
    h.advance(61.0);
    EXPECT_EQ(board->stopwatchMinutes() * 60 + board->stopwatchSeconds(), withStopwatch ? 61 : 0);
    // With the stopwatch, 61 seconds add 61 steps to the one "touch on", 62 in all.
    EXPECT_EQ(board->steps.size(), withStopwatch ? 62u : 1u) << "a step every second";
  }
}

TEST_F(Shell, ABoardClosedBeforeItsTouchOnNeverTakesTouch) {
  start();
  board->setTouchEnabled(false);
  board->touchOnAt(1.0, true);
  board->Close_Board();
  // Runs well past the 1.0 second at which touch would have come on.
  h.advance(3.0);
  EXPECT_FALSE(board->isTouchEnabled());
  EXPECT_EQ(board->steps, Steps{"close (closed)"});
}

TEST_F(Shell, TheTouchLockSwitchesTouchOffForItsTime) {
  start();
  board->lockTouch(0.25);
  EXPECT_FALSE(board->isTouchEnabled());
  // 0.25 seconds is 15 ticks, so touch is still off after 14.
  h.advanceTicks(eng::ticksFor(0.25) - 1);
  EXPECT_FALSE(board->isTouchEnabled());
  h.advanceTicks(1);
  EXPECT_TRUE(board->isTouchEnabled());
}

TEST_F(Shell, TheTickButtonShowsOnAndOffAsTheBoardSays) {
  struct Case {
    const char* name;
    // After the image, the flags are switchesItem, pulses and closeOnlySwitches, in that order.
    BoardShell::TickLook look;
  } cases[] = {
      {"menu switched", {"button_correct_disabled.png", false, false, false}},
      {"item switched, pulsing", {"button_correct_disbled.png", true, true, false}},
      {"menu switched, pulsing, closing only switches", {"button_correct_disbled.png", false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start({c.look});
    eng::MenuItemImage* tick = board->tickButton();
    // The look decides whether the button or its menu is switched, so the check has to ask the
    // right one.
    auto switchedOn = [&] { return c.look.switchesItem ? tick->isEnabled() : board->tickMenu()->isEnabled(); };
    board->tickOn();
    EXPECT_TRUE(switchedOn());
    EXPECT_EQ(tick->normalImage()->opacity(), 255);
    EXPECT_EQ(tick->opacity(), 255);
    EXPECT_EQ(tick->numberOfRunningActions() > 0, c.look.pulses);
    // Lets a pulse get under way, so that tickOff has to stop it and put the scale back to
    // POSSCALE.
    h.advance(0.15);
    board->tickOff();
    EXPECT_FALSE(switchedOn());
    EXPECT_EQ(tick->opacity(), 150);
    EXPECT_EQ(tick->normalImage()->opacity(), 150);
    EXPECT_EQ(tick->selectedImage()->opacity(), 150);
    if (c.look.pulses) {
      EXPECT_EQ(tick->numberOfRunningActions(), 0);
      EXPECT_FLOAT_EQ(tick->scaleX(), POSSCALE);
    }
    // Back to full opacity first, so that closing either dims it to 150 or visibly leaves it at
    // 255.
    board->tickOn();
    board->Close_Board();
    EXPECT_FALSE(switchedOn());
    EXPECT_EQ(tick->opacity(), c.look.closeOnlySwitches ? 255 : 150) << "the look as Close_Board leaves it";
  }
}

TEST_F(Shell, ATileSentHomeGetsThereInItsTimeAtRestSizeWhenTheBoardSaysSo) {
  for (bool rests : {true, false}) {
    SCOPED_TRACE(rests);
    start({kStyle.tick, rests});
    eng::Sprite* tile = board->numberTile(2);
    tile->setPosition(slotCentre(2));
    tile->setScale(0.5f);
    board->sendHome(2, 0.2);
    // The size is checked before any tick: it is set at once, while the move home takes 12 ticks.
    EXPECT_FLOAT_EQ(tile->scaleX(), rests ? POSSCALE : 0.5f);
    h.advanceTicks(eng::ticksFor(0.2));
    EXPECT_EQ(tile->position(), board->homeOf(2));
  }
}

TEST_F(Shell, ARightCheckClosesTheBoardBeforeTheBoardShowsItAndTheModeTakesIt) {
  start();
  board->rightCheck();
  EXPECT_EQ(board->steps, (Steps{"close (closed)", "show right (closed)", "right (closed)"}));
  EXPECT_EQ(board->wrongChecks(), 0);
}

TEST_F(Shell, AWrongCheckReachesTheModeFirstThenTheBoardThenTheCount) {
  start();
  board->wrongCheck();
  board->wrongCheck();
  // The number in brackets is the count so far. Both steps of the first check show 0, so the count
  // goes up only after the mode and the board have had their turn.
  EXPECT_EQ(board->steps, (Steps{"wrong [0]", "show wrong [0]", "wrong [1]", "show wrong [1]"}));
  EXPECT_EQ(board->wrongChecks(), 2);
  EXPECT_FALSE(board->isClosed());
}

// The play series' loss: the last heart taken on the level end's panel, the board closed, the lost page open
// with no stars; the losing check counts unless the board's rules say otherwise.
TEST_F(Shell, TheCheckThatLosesALevelTakesTheLastHeartClosesTheBoardAndOpensTheLostPage) {
  for (bool counts : {true, false}) {
    SCOPED_TRACE(counts);
    start({kStyle.tick, true, counts});
    // With a single heart left, one wrong check loses the level.
    RunState(h.settings()).setHearts(1);
    // Both pointers are filled in through their addresses by the level end's build, so they must
    // not be used before it.
    LeftPanel* panel = nullptr;
    CompleteScreen* popup = nullptr;
    LevelEnd levelEnd({Game::DoruduRedi, Mode::Play, &panel, &popup, nullptr, [](int, int, int) { return 3; }});
    ASSERT_TRUE(levelEnd.build(*board));
    // The loss runs inside the mode's own step of the wrong check. That is why "close" comes
    // between "wrong" and "show wrong", and why the count still reads 0 in both.
    board->wrongStep = [&] { board->loseLevel(levelEnd, {5, 0, 0}); };
    board->wrongCheck();
    EXPECT_EQ(board->steps, (Steps{"wrong [0]", "close (closed)", "show wrong (closed) [0]"}));
    EXPECT_EQ(board->wrongChecks(), counts ? 1 : 0);
    EXPECT_EQ(RunState(h.settings()).hearts(), 0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(popup->Opened);
    // The callback given to the level end returns 3, yet a lost level shows no stars.
    EXPECT_EQ(popup->Stars, 0);
    EXPECT_EQ(Pass_View_No, 5);
  }
}
