#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "frame/settings_keys.h"
#include "shape_board/group_sums.h"
#include "shape_board/hint_choice.h"

using namespace shape_test;

namespace {

struct WrongBoard {
  int stage;
  std::vector<int> numbers;   // shown in slots 1..n
  std::set<int> crossBadges;  // the badges that pop, by badge number
  std::set<int> sumBadges;
};

void PrintTo(const WrongBoard& c, std::ostream* os) { *os << "stage " << c.stage; }

const WrongBoard kWrongBoards[] = {
    {1, {4, 3, 6, 5, 5}, {1, 2}, {1, 2}},  // leaf board: G1 11 and G2 9 are wrong
    {2, {2, 3, 5, 8}, {1, 2, 3}, {1, 2, 3}},
    // Hexagon board: G2 and G3 are wrong; G2 shows on sum badge 4, G4 (right) on sum badge 2.
    {5, {35, 15, 20}, {2, 3}, {4, 3}},
};

struct WrongChecks : BoardFixture, ::testing::WithParamInterface<WrongBoard> {};

}  // namespace

TEST_P(WrongChecks, PopTheBadgesOfTheWrongGroupsAndSwitchTheHintOn) {
  const WrongBoard& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(c.stage));
  ASSERT_NO_FATAL_FAILURE(arrange(c.numbers));
  ASSERT_EQ(board->panel()->Hint_Active, 0);
  h.tap(board->tickButton());
  h.advance(0.3);

  EXPECT_EQ(board->wrongSteps, 1);
  EXPECT_EQ(board->rightSteps, 0);
  EXPECT_EQ(board->wrongChecks(), 1);
  EXPECT_FALSE(board->isClosed());
  EXPECT_EQ(board->panel()->Hint_Active, 1);
  EXPECT_FALSE(board->tickMenu()->isEnabled());
  EXPECT_EQ(board->hintTargetLabel()->string(), "= " + std::to_string(board->stage().target));
  for (int k = 1; k <= shape_board::kBadgePairs; ++k) {
    EXPECT_EQ(isOpen(board->crossBadge(k)), c.crossBadges.count(k) == 1) << "cross badge " << k;
    EXPECT_EQ(isOpen(board->sumBadge(k)), c.sumBadges.count(k) == 1) << "sum badge " << k;
    EXPECT_EQ(board->sumBadge(k)->zOrder(), 500);
    EXPECT_EQ(board->crossBadge(k)->zOrder(), 400);
  }
  // Each popped sum badge shows its group's sum.
  const std::vector<int> sums = shape_rules::groupSums(board->stage(), board->occupancy());
  for (int g = 1; g <= static_cast<int>(sums.size()); ++g) {
    EXPECT_EQ(board->sumLabel(board->layout().sumBadgeOfGroup[g - 1])->string(), std::to_string(sums[g - 1]));
  }

  // Picking a tile collapses them again; the board plays on.
  h.drag(board->numberTile(1), {520, 700}, 0.6);
  settle();
  for (int k = 1; k <= shape_board::kBadgePairs; ++k) {
    EXPECT_FALSE(isOpen(board->crossBadge(k))) << "cross badge " << k;
    EXPECT_FALSE(isOpen(board->sumBadge(k))) << "sum badge " << k;
  }
  EXPECT_EQ(board->panel()->Hint_Active, 0);
}

INSTANTIATE_TEST_SUITE_P(Board, WrongChecks, ::testing::ValuesIn(kWrongBoards));

// The tick is only usable on a complete board, but the check itself must not judge one that is not: a
// board with free slots is neither right nor wrong.
TEST_F(BoardFixture, ACheckOfAnIncompleteBoardJudgesNothing) {
  ASSERT_NO_FATAL_FAILURE(start(2));
  ASSERT_NO_FATAL_FAILURE(arrange({8, 2, 3}));  // the solution's first three, slot 4 free
  ASSERT_FALSE(board->occupancy().isComplete());
  const int taps = h.plays("tap.mp3");
  board->Final_Sum();
  h.advance(0.5);
  EXPECT_EQ(h.plays("tap.mp3"), taps);
  EXPECT_EQ(board->wrongChecks(), 0);
  EXPECT_EQ(board->wrongSteps + board->rightSteps, 0);
  EXPECT_FALSE(board->isClosed());
  for (int k = 1; k <= shape_board::kBadgePairs; ++k) {
    if (const eng::Sprite* cross = board->crossBadge(k)) {
      EXPECT_FALSE(isOpen(cross)) << "cross badge " << k;
    }
  }
}

TEST_F(BoardFixture, WrongChecksAreCountedAndARightCheckFollows) {
  ASSERT_NO_FATAL_FAILURE(start(2));
  ASSERT_NO_FATAL_FAILURE(arrange({2, 3, 5, 8}));
  h.tap(board->tickButton());
  settle();
  // Rearranged into the solution 8, 2, 3, 5 by real drags: tile 4 (8) bumps tile 1 (2) home, and so on.
  dropOn(4, 1);
  dropOn(1, 2);
  dropOn(2, 3);
  dropOn(3, 4);
  ASSERT_TRUE(board->tickMenu()->isEnabled());
  h.tap(board->tickButton());
  EXPECT_EQ(board->wrongChecks(), 1);
  EXPECT_EQ(board->rightSteps, 1);
  EXPECT_TRUE(board->isClosed());
}

namespace {

struct HintCase {
  int stage;
  std::vector<int> numbers;
  bool shortForm;  // else the equation bubble
  eng::Vec2 position;
  const char* text;
  float width;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << "stage " << c.stage << " " << c.text; }

const HintCase kHints[] = {
    {2, {2, 3, 5, 8}, true, {227, 665}, "8", 2.0f},  // G1 and G2 wrong: G1's short form
    {12, {20, 34, 14}, true, {696, 616}, "41", 2.0f},
    {13, {30, 20, 15, 25}, false, {870, 580}, "25 + 20 = 45", 2.0f},  // all wrong: the last, narrow
    {3, {6, 14, 2, 8}, false, {362, 190}, "2 + 6 + 12 = 20", 3.5f},   // G1 right, G2 wrong
};

struct Hints : BoardFixture, ::testing::WithParamInterface<HintCase> {};

}  // namespace

TEST_P(Hints, TheHintButtonOpensTheBubbleTheRulesChoose) {
  const HintCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(c.stage));
  ASSERT_NO_FATAL_FAILURE(arrange(c.numbers));
  h.tap(board->tickButton());
  settle();
  ASSERT_EQ(board->panel()->Hint_Active, 1);
  const std::optional<shape_rules::Hint> chosen = shape_rules::chooseHint(board->stage(), board->occupancy());
  ASSERT_TRUE(chosen);

  h.tap(board->panel()->Hint_Button);
  h.advance(0.3);
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn)) << "the poll serves the request once";
  EXPECT_EQ(board->panel()->Hint_Active, 0);
  for (int k = 1; k <= shape_board::kBadgePairs; ++k) EXPECT_FALSE(isOpen(board->crossBadge(k))) << k;

  eng::Sprite* open = c.shortForm ? board->shortHintBubble() : board->equationHintBubble();
  eng::Sprite* closed = c.shortForm ? board->equationHintBubble() : board->shortHintBubble();
  const std::string shown = c.shortForm ? board->hintAddendLabel()->string() : board->equationLabel()->string();
  EXPECT_EQ(shown, c.text);
  EXPECT_EQ(shown, chosen->text);
  expectAt(open, c.position);
  EXPECT_FLOAT_EQ(open->position().x, chosen->position.x);
  EXPECT_FLOAT_EQ(open->scaleX(), c.width);
  EXPECT_FLOAT_EQ(open->scaleY(), 1.5f);
  EXPECT_FLOAT_EQ(closed->scaleY(), 0);
  if (c.shortForm) {
    EXPECT_EQ(board->hintTargetLabel()->string(), "= " + std::to_string(board->stage().target));
  }

  // The next pick collapses the bubble.
  h.drag(board->numberTile(1), {520, 700}, 0.6);
  settle();
  EXPECT_FLOAT_EQ(open->scaleY(), 0);
}

INSTANTIATE_TEST_SUITE_P(Board, Hints, ::testing::ValuesIn(kHints));
