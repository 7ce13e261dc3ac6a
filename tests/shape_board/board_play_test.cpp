#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"

using namespace shape_test;
using shape_board::BoardMode;

namespace {

struct StageCase {
  BoardMode mode;
  int stage;
};

std::string nameOf(const ::testing::TestParamInfo<StageCase>& info) {
  return std::string(info.param.mode == BoardMode::Play ? "Play" : "Learning") + std::to_string(info.param.stage);
}

std::vector<StageCase> everyBoard() {
  std::vector<StageCase> cases;
  for (int stage = 1; stage <= shape_rules::kStageCount; ++stage) cases.push_back({BoardMode::Play, stage});
  for (int view = 1; view <= 6; ++view) cases.push_back({BoardMode::Learning, view});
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

INSTANTIATE_TEST_SUITE_P(Boards, EveryBoard, ::testing::ValuesIn(everyBoard()), nameOf);
