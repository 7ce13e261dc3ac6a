/*
 * Checks how a shape board comes into view and what it looks like before play. Entry builds a
 * board and moves the clock to chosen moments after the build, so the timeline tests can look at
 * sounds, scales and touch in the middle of the intro. Other tests read the places, images and
 * texts of single boards, follow the level clock, and query boardLayout directly without a scene.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "board_fixture.h"
#include "frame/off_screen.h"

using namespace shape_test;

namespace {

// Unlike the fixture's start, build does not wait out the intro. Call it once, before the first
// at.
struct Entry : BoardFixture {
  // Builds the board and runs the scene without waiting.
  void build(int stage, Mode mode = Mode::Play) {
    eng::Ref<TestBoard> made = TestBoard::create(mode, stage);
    ASSERT_NE(made.get(), nullptr);
    // A bare pointer, so the running scene has to keep the board alive after the local reference
    // is gone.
    board = made;
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(made);
    h.run(scene);
  }
  // Runs the clock to a moment after the build.
  void at(double seconds) {
    // The time is absolute, so only the ticks not yet run are advanced: at(0.45) runs 27 ticks and
    // at(1.3) then runs 78 - 27 = 51. Calls must go forward in time.
    h.advanceTicks(eng::ticksFor(seconds) - elapsed_);
    elapsed_ = eng::ticksFor(seconds);
  }

 private:
  // Ticks run since the build. Advancing the harness directly would leave this count behind.
  int64_t elapsed_ = 0;
};

struct Timeline {
  Mode mode;
  int stage;
  // Seconds from the build to the tick on which touch comes on.
  double touchOn;
  // Total plays of "Button Blink 01.mp3", all of them over by 1.3 s.
  int shapeBlinks;
  // Total plays of "Button Blink 02.mp3", which come 0.7 s apart.
  int introBlinks;
};

void PrintTo(const Timeline& c, std::ostream* os) { *os << (c.mode == Mode::Play ? "play " : "learning ") << c.stage; }

const Timeline kTimelines[] = {
    {Mode::Play, 1, 4.5, 4, 5},  {Mode::Play, 2, 4.0, 3, 4},     {Mode::Play, 5, 5.0, 4, 4},
    {Mode::Play, 14, 5.0, 4, 4}, {Mode::Learning, 1, 5.0, 4, 5}, {Mode::Learning, 2, 5.0, 3, 4},
};

struct Timelines : Entry, ::testing::WithParamInterface<Timeline> {};

}  // namespace

TEST_P(Timelines, ShapesPopTheIntroBouncesAndTouchComesOnAtTheStagesTime) {
  const Timeline& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(build(c.stage, c.mode));
  at(0.45);
  EXPECT_FLOAT_EQ(board->targetBoard()->scaleY(), 0);
  at(1.3);
  EXPECT_EQ(h.plays("Button Blink 01.mp3"), c.shapeBlinks);
  EXPECT_FLOAT_EQ(board->targetBoard()->scaleY(), 1);
  EXPECT_FLOAT_EQ(board->tickButton()->scaleY(), 0.5f);  // half way through its unroll
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), 0);
  // Just after the last intro bounce. With 5 bounces this is 1.5 + 2.8 + 0.05 = 4.35 s, still
  // before stage 1 turns touch on at 4.5 s.
  at(1.5 + 0.7 * (c.introBlinks - 1) + 0.05);
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), c.introBlinks);
  EXPECT_FLOAT_EQ(board->tickButton()->scaleY(), 1);

  // One tick early. Together with the check at touchOn, this pins the switch to a single tick.
  at(c.touchOn - 1.0 / 60);
  EXPECT_FALSE(board->isTouchEnabled());
  EXPECT_EQ(board->touchOnSteps, 0);
  at(c.touchOn);
  EXPECT_TRUE(board->isTouchEnabled());
  EXPECT_EQ(board->touchOnSteps, 1);
  // Eight more seconds show that neither sound plays again once the intro is over.
  at(c.touchOn + 8);
  EXPECT_EQ(h.plays("Button Blink 01.mp3"), c.shapeBlinks);
  EXPECT_EQ(h.plays("Button Blink 02.mp3"), c.introBlinks);
  // Every used slot and tile has bounced into view.
  for (int i = 1; i <= board->stage().slotCount(); ++i) {
    EXPECT_GT(board->numberTile(i)->scaleX(), 0.5f) << "tile " << i;
    EXPECT_GT(board->dropSlot(i)->scaleX(), 0.5f) << "slot " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Board, Timelines, ::testing::ValuesIn(kTimelines));

TEST_F(Entry, AHexagonBoardParksTheNodesItDoesNotUse) {
  ASSERT_NO_FATAL_FAILURE(build(5));
  for (int i = 1; i <= shape_board::kPoolSize; ++i) {
    // The label hangs on its tile under tag 99 + i, so tile 1 has tag 100. This holds for parked
    // tiles too.
    EXPECT_EQ(board->numberTile(i)->childByTag(99 + i), board->numberLabel(i)) << "tile " << i;
    // Stage 5 has three slots and three tiles; the pool's nodes from 4 on must be parked.
    if (i <= 3) continue;
    expectAt(board->numberTile(i), off_screen::kShapeNode);
    expectAt(board->dropSlot(i), off_screen::kShapeNode);
    EXPECT_EQ(board->numberLabel(i)->string(), "6");
    expectAt(board->fixedNumberLabel(i), off_screen::kShapeLabel);
    EXPECT_EQ(board->fixedNumberLabel(i)->string(), "7");
  }
  expectAt(board->numberTile(3), {973, 216});
  EXPECT_EQ(board->numberLabel(3)->string(), "35");
  EXPECT_EQ(board->fixedNumberLabel(2)->string(), "25");
  expectAt(board->fixedNumberLabel(2), {443, 425});
  EXPECT_EQ(board->targetNumberLabel()->string(), "60");
  // Five shapes, the fifth parked with its badge pair.
  expectAt(board->groupShape(4), {530, 351});
  expectAt(board->groupShape(5), off_screen::kShapeNode);
  expectAt(board->sumBadge(5), off_screen::kShapeNode);
  // The fifth shape exists but is parked, while a number beyond it gives null.
  EXPECT_EQ(board->groupShape(6), nullptr);
}

TEST_F(Entry, TheFirstLeafBoardShowsItsCrossesWithoutTheirBadgeImage) {
  ASSERT_NO_FATAL_FAILURE(build(1));
  // The badge itself is transparent and its child fully opaque, so the child does not take over
  // its parent's opacity.
  EXPECT_EQ(board->crossBadge(1)->opacity(), 0);
  EXPECT_EQ(board->crossBadge(1)->children().front()->opacity(), 255);
  // The order before any check; after a wrong check the cross badges stand at 400.
  EXPECT_EQ(board->crossBadge(1)->zOrder(), 100);
}

TEST_F(Entry, TheLearningRectangleChainStandsTallAtItsOwnPlaces) {
  ASSERT_NO_FATAL_FAILURE(build(3, Mode::Learning));
  // By now the shapes have popped, so their scales are the final ones.
  at(2.0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FLOAT_EQ(board->groupShape(k)->scaleX(), 1.2f) << k;
    EXPECT_FLOAT_EQ(board->groupShape(k)->scaleY(), 1.3f) << k;
  }
  expectAt(board->groupShape(1), {314.203918f, 524.645996f});
  expectAt(board->dropSlot(4), {804.64093f, 137.322357f});
  EXPECT_EQ(board->dropSlot(1)->image(), "Shape_Stage1_shadow.png");
  EXPECT_EQ(board->numberTile(1)->image(), "Path_Stage_1_Anwser_Button.png");
  EXPECT_EQ(board->shortHintBubble()->zOrder(), 0);
  EXPECT_EQ(board->hintTargetLabel()->string(), "= 20");
}

TEST_F(Entry, TheLevelClockCountsSecondsFromTouchOn) {
  ASSERT_NO_FATAL_FAILURE(build(2));
  // Stage 2 turns touch on at 4.0 s, and the clock starts there. After 61 s it reads 1 minute 1
  // second, while the tick hook has run 61 times without wrapping.
  at(4.0 + 59);
  EXPECT_EQ(board->stopwatchMinutes(), 0);
  EXPECT_EQ(board->stopwatchSeconds(), 59);
  at(4.0 + 61);
  EXPECT_EQ(board->stopwatchMinutes(), 1);
  EXPECT_EQ(board->stopwatchSeconds(), 1);
  EXPECT_EQ(board->clockTicks, 61);
}

// Play has stages up to 14 and learning up to 6; a number outside gives an empty layout.
TEST(BoardLayouts, NameOnlyTheStagesOfTheirMode) {
  EXPECT_FALSE(shape_board::boardLayout(Mode::Play, 0));
  EXPECT_FALSE(shape_board::boardLayout(Mode::Play, 15));
  EXPECT_TRUE(shape_board::boardLayout(Mode::Play, 14));
  EXPECT_TRUE(shape_board::boardLayout(Mode::Learning, 6));
  EXPECT_FALSE(shape_board::boardLayout(Mode::Learning, 7));
}

TEST(BoardLayouts, TheLearningStageTakesItsOwnCrossPlaceSlotImageAndMoveTimes) {
  const auto play = shape_board::boardLayout(Mode::Play, 4);
  const auto learning = shape_board::boardLayout(Mode::Learning, 4);
  // Both layouts must exist before they are dereferenced below.
  ASSERT_TRUE(play && learning);
  EXPECT_FLOAT_EQ(play->badges[2].cross.x, 832);
  EXPECT_FLOAT_EQ(learning->badges[2].cross.x, 822);
  EXPECT_DOUBLE_EQ(play->swapSeconds, 0.3);
  EXPECT_DOUBLE_EQ(learning->swapSeconds, 0.15);
  EXPECT_EQ(learning->slotImage, "Shape_Stage1_shadow.png");
  EXPECT_EQ(learning->slots.size(), play->slots.size());
}
