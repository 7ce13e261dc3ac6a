// The board as the other Zuza Viva modes style it: the differences are data and two steps.
#include "eng/director.h"
#include "frame/settings_keys.h"
#include "path_fixture.h"
#include "path_sums/path_layout.h"
#include "path_sums/path_stars.h"
#include "path_sums/puzzle_bank.h"

using namespace path_test;
using eng::Vec2;

namespace {

// A lightning-like board: pick at the finger, the hint at once with no hint button, no slide, the bank's
// grid rules; its steps count their calls.
class RunBoard : public PathBoard {
 public:
  // The style has to be complete before the constructor takes it. The frame is built before the
  // puzzle fills it, and the panel is set to its kind before the board gets it. A frame that
  // cannot be built gives null, which start() checks.
  static eng::Ref<RunBoard> create(const path_rules::PathPuzzle& puzzle) {
    path_board::ModeStyle style;
    style.hintButton = false;
    style.hintAtOnce = true;
    style.starRule = &path_rules::pathStars;
    style.tray = &array_point_4;
    eng::Ref<RunBoard> board(new RunBoard(style));
    if (!board->Build_Frame()) return nullptr;
    board->Build_Puzzle(puzzle);
    eng::Ref<LeftPanel> panel = LeftPanel::create();
    board->addChild(panel);
    panel->Which_Panel(LeftPanel::Panel_Lightning);
    board->setSidePanel(panel);
    return board;
  }

  // Starts at -1, so that a step that never ran differs from one that ran and saw a count of 0.
  int wrongChecksSeenBefore = -1;
  int solvedSteps = 0;

 protected:
  using PathBoard::PathBoard;
  void onWrongCheck() override { wrongChecksSeenBefore = wrongChecks(); }
  void onRightCheck() override { ++solvedSteps; }
};

struct BoardModes : PathFixture {
  // A plain pointer that owns nothing. The running scene keeps the board alive after start() has
  // returned, so it is good only while that scene runs.
  RunBoard* run = nullptr;
  void start(int bankEntry) {
    // The number source gives 7 every time, so a bank entry leads to the same puzzle on every run.
    eng::Ref<RunBoard> made = RunBoard::create(*path_rules::bankEntry(bankEntry, [] { return 7u; }));
    ASSERT_NE(made.get(), nullptr);
    run = made;
    h.run(eng::Scene::holding(made));
    popIn();
  }
};

}  // namespace

TEST_F(BoardModes, SumBoxesStandAtTheModesPlaceAndScale) {
  ASSERT_NO_FATAL_FAILURE(start(3));
  // The learning board has this box 20 lower, at 458, and scales it to 1.3.
  expectAt(run->sumBox(2), {756, 478});
  EXPECT_FLOAT_EQ(run->sumBox(1)->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(run->sumBox(4)->scaleY(), 1.0f);
}

TEST_F(BoardModes, APickedTileJumpsUnderTheFinger) {
  ASSERT_NO_FATAL_FAILURE(start(3));
  // The finger lands off the centre on purpose: on the learning board the tile would stay where it
  // is until the first move.
  const Vec2 finger = centre(run->numberTile(1)) + Vec2{25, -30};
  h.host().touchDown(1, finger);
  h.advanceTicks(1);
  expectAt(run->numberTile(1), finger);
  h.host().touchMove(1, releaseOver(1));
  h.advanceTicks(1);
  expectAt(run->numberTile(1), path_board::kBlankBoxes[0], "then 100 above the finger");
  h.host().touchUp(1, releaseOver(1));
  h.advanceTicks(1);
  EXPECT_EQ(run->occupancy().slotOf(1), 1);
}

TEST_F(BoardModes, AWrongCheckRunsTheModesStepFirstAndOpensTheHintAtOnce) {
  ASSERT_NO_FATAL_FAILURE(start(3));  // b2 given 450; t 250, 150, 400; s 700, 550, 400, 850
  // Rows become 150 + 450 = 600 and 250 + 400 = 650, both wrong, while the columns 400 and 850 are
  // right. The hint is therefore about row 1 and shows its given 450.
  ASSERT_NO_FATAL_FAILURE(fill({150, 250, 400}));
  check();
  h.advance(0.3);
  // The mode's step saw 0 and the count is 1 afterwards, so the step runs before the count goes
  // up.
  EXPECT_EQ(run->wrongChecksSeenBefore, 0);
  EXPECT_EQ(run->wrongChecks(), 1);
  EXPECT_TRUE(isOpen(run->hintPanel())) << "no hint button to wait for";
  EXPECT_EQ(run->hintLabel(1)->string() + " + " + run->hintLabel(3)->string() + " = " + run->hintLabel(5)->string(),
            "? + 450 = 700");
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
  // The test sets the request by hand. The learning board would clear it, but with no hint button
  // nothing here reads it.
  h.settings().setBool(keys::kTimeChallengeHintOn, true);
  h.advance(0.1);
  EXPECT_TRUE(h.settings().getBool(keys::kTimeChallengeHintOn)) << "no poll takes a request";
}

TEST_F(BoardModes, ASolvedRunBoardStaysInPlaceAndHandsOverOnce) {
  ASSERT_NO_FATAL_FAILURE(start(9));  // a grid with four tiles
  ASSERT_NO_FATAL_FAILURE(solve());
  check();
  EXPECT_EQ(run->solvedSteps, 1);
  EXPECT_TRUE(run->isClosed());
  // The learning board has slid to -60 after 1.6 s, so 2 s would show a slide here as well.
  h.advance(2.0);
  expectAt(run->boardLayer(), {0, 0}, "no slide");
  // A closed board ignores another check, so the hand-over to the mode happens once.
  run->Done_Action();
  EXPECT_EQ(run->solvedSteps, 1);
}
