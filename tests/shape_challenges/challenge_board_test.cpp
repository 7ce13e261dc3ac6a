#include <gtest/gtest.h>

#include "frame/settings_keys.h"
#include "shape_board/board_fixture.h"

using namespace shape_test;

namespace {

struct ChallengeBoard : BoardFixture {
  // Asks for a hint as the side panel's hint button does and lets the poll serve it.
  void askForHint() {
    h.settings().setBool(keys::kTimeChallengeHintOn, true);
    h.advance(0.3);
  }
};

}  // namespace

TEST_F(ChallengeBoard, TimeChallengeSumsShowOverTheirBadges) {
  ASSERT_NO_FATAL_FAILURE(start(2, Mode::TimeChallenge));
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(board->sumLabel(k)->zOrder(), 100) << k;
    EXPECT_EQ(board->sumBadge(k)->zOrder(), 100) << k;
    EXPECT_EQ(board->crossBadge(k)->zOrder(), 0) << k;
  }
  expectAt(board->crossBadge(3), {822, 311});
}

// The second group's bubble of the time challenge's hexagon boards opens further right than the table's.
TEST_F(ChallengeBoard, TimeChallengeHexagonBubbleOfTheSecondGroupStandsFurtherRight) {
  struct Case {
    int stage;
    std::vector<int> slots;  // G1 right, G2 wrong
    eng::Vec2 at;
  } cases[] = {{5, {35, 15, 20}, {750, 606}}, {6, {5, 20, 15}, {760, 616}}};
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(start(c.stage, Mode::TimeChallenge));
    ASSERT_NO_FATAL_FAILURE(arrange(c.slots));
    askForHint();
    EXPECT_TRUE(isOpen(board->shortHintBubble())) << c.stage;
    expectAt(board->shortHintBubble(), c.at, "short bubble");
  }
}

// The board of the play series keeps the table's place.
TEST_F(ChallengeBoard, PlayHexagonBubbleOfTheSecondGroupKeepsTheTablesPlace) {
  ASSERT_NO_FATAL_FAILURE(start(5, Mode::Play));
  ASSERT_NO_FATAL_FAILURE(arrange({35, 15, 20}));
  askForHint();
  EXPECT_TRUE(isOpen(board->shortHintBubble()));
  expectAt(board->shortHintBubble(), {690, 606}, "short bubble");
}
