#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"

using namespace shape_test;

namespace {

struct StageCase {
  Mode mode;
  int stage;
};

std::string nameOf(const ::testing::TestParamInfo<StageCase>& info) {
  return std::string(info.param.mode == Mode::Play ? "Play" : "Learning") + std::to_string(info.param.stage);
}

std::vector<StageCase> everyBoard() {
  std::vector<StageCase> cases;
  for (int stage = 1; stage <= shape_rules::kStageCount; ++stage) cases.push_back({Mode::Play, stage});
  for (int view = 1; view <= 6; ++view) cases.push_back({Mode::Learning, view});
  return cases;
}

struct EveryBoard : BoardFixture, ::testing::WithParamInterface<StageCase> {};

}  // namespace

// Each board is played as a child would: every tile dragged from the tray onto its slot, then the tick.
TEST_P(EveryBoard, IsSolvedByDraggingTheSolutionAndPressingTheTick) {
  ASSERT_NO_FATAL_FAILURE(start(GetParam().stage, GetParam().mode));
  const shape_rules::Stage& stage = board->stage();
  const std::vector<int>& solution = stage.solutions.front();
  for (int slot = 1; slot <= stage.slotCount(); ++slot) {
    EXPECT_FALSE(board->tickMenu()->isEnabled()) << "before slot " << slot;
    ASSERT_NO_FATAL_FAILURE(put(slot, solution[slot - 1]));
  }
  EXPECT_TRUE(board->tickMenu()->isEnabled());
  for (int g = 1; g <= static_cast<int>(stage.groups.size()); ++g) {
    const int badge = board->layout().sumBadgeOfGroup[g - 1];
    EXPECT_EQ(board->sumLabel(badge)->string(), std::to_string(stage.target)) << "group " << g;
  }

  h.tap(board->tickButton());
  EXPECT_EQ(board->rightSteps, 1);
  EXPECT_EQ(board->wrongSteps, 0);
  EXPECT_TRUE(board->isClosed());
  EXPECT_FALSE(board->isTouchEnabled());
  EXPECT_FALSE(board->tickMenu()->isEnabled());
  const bool circles = stage.layout == shape_rules::Layout::CircleChain;
  EXPECT_EQ(board->greenRing(3) != nullptr, circles);
  EXPECT_EQ(board->greenRing(4), nullptr);
  h.advance(1.0);
  if (circles) {
    EXPECT_FLOAT_EQ(board->greenRing(1)->percentage(), 100);
  }
  // The tiles hop in their slots until the scene is left.
  for (int tile = 1; tile <= stage.slotCount(); ++tile) {
    EXPECT_GT(board->numberTile(tile)->numberOfRunningActions(), 0) << "tile " << tile;
  }
}

// The same board played in a hurry: each tile flicked over in 0.3 s and let go a little off its slot, the
// next one picked while the last still wobbles.
TEST_P(EveryBoard, IsSolvedByQuickDragsLetGoOffCentre) {
  ASSERT_NO_FATAL_FAILURE(start(GetParam().stage, GetParam().mode));
  const shape_rules::Stage& stage = board->stage();
  const std::vector<int>& solution = stage.solutions.front();
  const eng::Vec2 misses[] = {{8, -8}, {-8, 8}, {-8, -8}, {8, 8}, {0, 8}};
  for (int slot = 1; slot <= stage.slotCount(); ++slot) {
    int tile = 0;
    for (int t = 1; t <= stage.slotCount() && !tile; ++t) {
      if (stage.tileNumber(t) == solution[slot - 1] && !board->occupancy().slotOf(t)) tile = t;
    }
    ASSERT_NE(tile, 0);
    const eng::Vec2 aim = releaseOver(slot), miss = misses[slot - 1];
    h.drag(board->numberTile(tile), {aim.x + miss.x, aim.y + miss.y}, 0.3);
    h.advance(0.5);
    ASSERT_EQ(board->occupancy().tileIn(slot), tile) << "slot " << slot;
  }
  h.tap(board->tickButton());
  EXPECT_EQ(board->rightSteps, 1);
  EXPECT_EQ(board->wrongSteps, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, EveryBoard, ::testing::ValuesIn(everyBoard()), nameOf);
