/*
 * Pins the places, timings and draw order that boardLayout returns for the time challenge and the
 * lightning run. layoutOf fetches the layout of a mode and stage, and the expect helpers compare
 * its points in order. The time challenge is checked against literal values. The lightning run is
 * checked partly against the play layout of the same stage, except for the places on stages 1 and
 * 7, which share one literal set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shape_board/board_layout.h"

using eng::Vec2;
using shape_board::BoardLayout;
using shape_board::boardLayout;

namespace {

// Shared by both modes' tests: stage 1 is laid out on these places in the time challenge and in
// the lightning run, so a change here affects the expectations of both.
const std::vector<Vec2> kStage7Slots = {{239, 556}, {623, 556}, {236, 288}, {623, 288}, {708, 232}};
const std::vector<Vec2> kStage7Trays = {{858, 493}, {938, 457}, {876, 388}, {956, 351}, {893, 270}};

// The size check comes first because the loop indexes both lists by the length of want. A failed
// ASSERT leaves only this helper, and the calling test goes on. The index is printed from 1, to
// match the slot numbering.
void expectPoints(const std::vector<Vec2>& got, const std::vector<Vec2>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].x, want[i].x) << what << " " << i + 1;
    EXPECT_FLOAT_EQ(got[i].y, want[i].y) << what << " " << i + 1;
  }
}

void expectPoint(Vec2 got, Vec2 want, const char* what) { expectPoints({got}, {want}, what); }

// In each wanted pair the first point is the sum badge and the second the cross badge; the list
// runs in group order, so entry 0 is group 1.
void expectBadges(const BoardLayout& layout, const std::vector<std::pair<Vec2, Vec2>>& want) {
  ASSERT_EQ(layout.badges.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    expectPoint(layout.badges[k].sum, want[k].first, "sum badge");
    expectPoint(layout.badges[k].cross, want[k].second, "cross badge");
  }
}

// ASSERT macros need a function that returns void, so a missing layout is recorded with EXPECT and
// an empty one is returned in its place. Comparisons after that fail as well, and the first
// message names the stage.
BoardLayout layoutOf(Mode mode, int stage) {
  const std::optional<BoardLayout> layout = boardLayout(mode, stage);
  EXPECT_TRUE(layout) << "stage " << stage;
  return layout.value_or(BoardLayout{});
}

}  // namespace

// The stage numbers just outside each range, 0 and 7 or 0 and 15, must give no layout at all
// rather than that of a neighbouring stage.
TEST(ChallengeLayouts, TheTimeChallengeHasTheFirstSixStagesTheLightningRunAllFourteen) {
  for (int stage = 1; stage <= 6; ++stage) EXPECT_TRUE(boardLayout(Mode::TimeChallenge, stage)) << stage;
  EXPECT_FALSE(boardLayout(Mode::TimeChallenge, 0));
  EXPECT_FALSE(boardLayout(Mode::TimeChallenge, 7));
  for (int stage = 1; stage <= 14; ++stage) EXPECT_TRUE(boardLayout(Mode::Lightning, stage)) << stage;
  EXPECT_FALSE(boardLayout(Mode::Lightning, 0));
  EXPECT_FALSE(boardLayout(Mode::Lightning, 15));
}

TEST(ChallengeLayouts, TimeChallengeMovesTheTargetBoardAndTheTickAndDropsFaster) {
  // Indexed by stage - 1: stage 1 waits 4.5 s, stages 2 to 4 wait 4.0 s and the hexagon stages 5
  // and 6 wait 5.0 s.
  const double touchOn[] = {4.5, 4.0, 4.0, 4.0, 5.0, 5.0};
  for (int stage = 1; stage <= 6; ++stage) {
    const BoardLayout layout = layoutOf(Mode::TimeChallenge, stage);
    expectPoint(layout.targetBoard, {480, 800}, "target board");
    EXPECT_FLOAT_EQ(layout.targetLabelOffsetY, -5) << stage;
    expectPoint(layout.tickMenu, {605, 704}, "tick menu");
    // Half the 0.3 s that the lightning run is held to below, as is the bumped tile's way home.
    EXPECT_DOUBLE_EQ(layout.swapSeconds, 0.15) << stage;
    EXPECT_DOUBLE_EQ(layout.bumpedHomeSeconds, 0.15) << stage;
    EXPECT_DOUBLE_EQ(layout.bumpInSeconds, 0.3) << stage;
    EXPECT_TRUE(layout.hexagonJellyOnFreeDrop) << stage;
    EXPECT_DOUBLE_EQ(layout.touchOnDelay, touchOn[stage - 1]) << stage;
    EXPECT_EQ(layout.introBlinks, stage == 1 ? 5 : 4) << stage;
    EXPECT_EQ(layout.sumLabelZ, 100) << stage;
    EXPECT_TRUE(layout.crossBadgeFirst) << stage;  // the sum badge is drawn over it
    EXPECT_EQ(layout.hintBubbleZ, 200) << stage;
  }
}

TEST(ChallengeLayouts, TimeChallengeStageDifferences) {
  const BoardLayout leaf = layoutOf(Mode::TimeChallenge, 1);
  expectPoints(leaf.slots, kStage7Slots, "stage 1 slots");
  expectPoints(leaf.trays, kStage7Trays, "stage 1 trays");
  EXPECT_FLOAT_EQ(leaf.numberLabelPoint.heightDivisor, 2);
  EXPECT_FLOAT_EQ(leaf.numberLabelPoint.offsetY, 0);
  EXPECT_EQ(leaf.crossBadgeOpacity, 255);
  EXPECT_EQ(leaf.crossBadgeZ, 0);
  EXPECT_EQ(leaf.sumBadgeZ, 100);
  EXPECT_FLOAT_EQ(leaf.crossLabelPoint.offsetY, 10);
  EXPECT_FLOAT_EQ(leaf.sumLabelPoint.offsetY, 0);
  EXPECT_EQ(leaf.stage->target, 10);  // stage 1's numbers on stage 7's places
  EXPECT_EQ(leaf.stage->tiles, (std::vector<int>{6, 3, 4, 5, 5}));
  // Groups 1 and 2 have the same badge places as in the lightning run; groups 3 and 4 do not.
  // Group 3's sum badge is at 284, 388 here and at 411, 395 there, so the two lists can't be
  // merged.
  expectBadges(
      leaf, {{{281, 664}, {317, 696}}, {{671, 661}, {704, 695}}, {{284, 388}, {319, 422}}, {{679, 388}, {712, 417}}});

  for (int stage : {2, 4}) {
    const BoardLayout chain = layoutOf(Mode::TimeChallenge, stage);
    expectPoint(chain.badges[2].cross, {822, 311}, "group 3 cross badge");
    EXPECT_EQ(chain.sumBadgeZ, 100) << stage;
    EXPECT_EQ(chain.crossBadgeZ, 0) << stage;
  }
  const BoardLayout rectangles = layoutOf(Mode::TimeChallenge, 3);
  expectPoint(rectangles.badges[2].cross, {835, 411}, "rectangle group 3 cross badge");
  EXPECT_EQ(rectangles.sumBadgeZ, 100);
  EXPECT_EQ(rectangles.crossBadgeZ, 0);

  // Entry 0 is for stage 5 and entry 1 for stage 6, hence the index stage - 5. Against the places
  // in the hint table, 690 and 696, the bubbles move 60 and 64 to the right and keep their height.
  const Vec2 secondBubble[] = {{750, 606}, {760, 616}};
  for (int stage : {5, 6}) {
    const BoardLayout hexagon = layoutOf(Mode::TimeChallenge, stage);
    EXPECT_FLOAT_EQ(hexagon.numberLabelPoint.offsetY, 10) << stage;
    EXPECT_EQ(hexagon.sumBadgeZ, 100) << stage;
    // On stages 1 to 4 the cross badge is at 0, below the sum badge's 100. Here both are at 100,
    // so z order no longer separates them and crossBadgeFirst has to, which the test above expects
    // for these stages too.
    EXPECT_EQ(hexagon.crossBadgeZ, 100) << stage;
    // Stops the test when the list is empty, since the next lines read its first entry.
    ASSERT_EQ(hexagon.movedHints.size(), 1u) << stage;
    EXPECT_EQ(hexagon.movedHints[0].group, 2);
    expectPoint(hexagon.movedHints[0].at, secondBubble[stage - 5], "group 2 bubble");
  }
  // The other four stages must not move a bubble, so their hints stay where the table puts them.
  for (int stage = 1; stage <= 4; ++stage) EXPECT_TRUE(layoutOf(Mode::TimeChallenge, stage).movedHints.empty());
}

TEST(ChallengeLayouts, LightningLaysStageOneOutOnStageSevensLeafAndMovesTheLowerBadges) {
  const std::vector<std::pair<Vec2, Vec2>> leafBadges = {
      {{281, 664}, {317, 696}}, {{671, 661}, {704, 695}}, {{411, 395}, {448, 426}}, {{795, 395}, {827, 426}}};
  for (int stage : {1, 7}) {
    const BoardLayout leaf = layoutOf(Mode::Lightning, stage);
    expectPoints(leaf.slots, kStage7Slots, "slots");
    expectPoints(leaf.trays, kStage7Trays, "trays");
    expectBadges(leaf, leafBadges);
    expectPoints(leaf.shapes, {{289, 529}, {672, 529}, {289, 258}, {672, 258}}, "squares");
    // The reverse of the time challenge, where the flag is set on all six stages.
    EXPECT_FALSE(leaf.crossBadgeFirst) << stage;
    EXPECT_EQ(leaf.sumBadgeZ, 0) << stage;
    EXPECT_EQ(leaf.crossBadgeZ, 0) << stage;
    EXPECT_EQ(leaf.crossBadgeOpacity, 255) << stage;
    EXPECT_FLOAT_EQ(leaf.numberLabelPoint.heightDivisor, 2) << stage;
    EXPECT_FLOAT_EQ(leaf.numberLabelPoint.offsetY, 0) << stage;
    EXPECT_FLOAT_EQ(leaf.sumLabelPoint.offsetY, 0) << stage;
    EXPECT_FLOAT_EQ(leaf.crossLabelPoint.offsetY, 10) << stage;
  }
  // The places alone would also fit stage 7's whole board; the tiles show that stage 1 keeps its
  // own numbers.
  EXPECT_EQ(layoutOf(Mode::Lightning, 1).stage->tiles, (std::vector<int>{6, 3, 4, 5, 5}));
}

TEST(ChallengeLayouts, LightningKeepsThePlayBoardOfEveryOtherStageAndMovesOnlyTheTargetLabel) {
  for (int stage = 1; stage <= 14; ++stage) {
    const BoardLayout lightning = layoutOf(Mode::Lightning, stage);
    const BoardLayout play = layoutOf(Mode::Play, stage);
    EXPECT_FLOAT_EQ(lightning.targetLabelOffsetY, -5) << stage;
    expectPoint(lightning.targetBoard, play.targetBoard, "target board");
    expectPoint(lightning.tickMenu, play.tickMenu, "tick menu");
    // Stated as a number instead of being read from the play layout, so a change to both modes at
    // once would still be noticed.
    EXPECT_DOUBLE_EQ(lightning.swapSeconds, 0.3) << stage;
    EXPECT_DOUBLE_EQ(lightning.bumpedHomeSeconds, 0.3) << stage;
    EXPECT_DOUBLE_EQ(lightning.touchOnDelay, play.touchOnDelay) << stage;
    EXPECT_TRUE(lightning.movedHints.empty()) << stage;
    // Stages 1 and 7 have their own places, checked in the test above. The skip stands after the
    // target, tick and timing checks, so those still cover all fourteen stages.
    if (stage == 1 || stage == 7) continue;
    expectPoints(lightning.slots, play.slots, "slots");
    expectPoints(lightning.trays, play.trays, "trays");
    // Guards the loop below, which indexes the lightning badges by the number of play badges.
    ASSERT_EQ(lightning.badges.size(), play.badges.size()) << stage;
    for (size_t k = 0; k < play.badges.size(); ++k) {
      expectPoint(lightning.badges[k].sum, play.badges[k].sum, "sum badge");
      expectPoint(lightning.badges[k].cross, play.badges[k].cross, "cross badge");
    }
    EXPECT_EQ(lightning.sumBadgeZ, play.sumBadgeZ) << stage;
    EXPECT_EQ(lightning.crossBadgeFirst, play.crossBadgeFirst) << stage;
  }
}
