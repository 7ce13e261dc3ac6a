/*
 * Pins the small equation a hint shows for a board, as tables of puzzle, box numbers, line and
 * rule set. Each case goes through one helper that compares the two terms and the result as text.
 * The result is the sum of the hinted line, s1 for row 1 and s3 for column 1, while the terms
 * depend on the given box, on where the tiles lie and on whether the learning or the bank rules
 * apply.
 */
#include "path_sums/hint_equation.h"

#include <gtest/gtest.h>

#include "path_sums/learning_puzzles.h"

using namespace path_rules;

namespace {

struct HintCase {
  const char* what;
  PathPuzzle puzzle;
  BoxNumbers numbers;
  HintLine line;
  HintRules rules;
  std::optional<std::string> first;
  std::optional<std::string> second;
  std::string result;
};

// Boards of the play series that the grid tables are pinned on.
const PathPuzzle kGivenB2{kGrid, {700, 550, 400, 850}, {250, 150, 400, 450}, 3, 2, 0.5f, 0.6f};
// With three tiles the last number of the second list belongs to the given box, here 450 in b4.
// The solution 325, 300, 375, 450 meets the sums in the order row 1, row 2, column 1, column 2:
// 625, 825, 700, 750.
const PathPuzzle kGivenB4{kGrid, {625, 825, 700, 750}, {325, 300, 375, 450}, 3, 4, 0.5f, 0.6f};
const PathPuzzle kGivenB1{kGrid, {90, 120, 90, 120}, {50, 50, 70, 40}, 3, 1, 0.5f, 0.6f};
// No box is given, so all four numbers are tiles: 25 + 35 = 60, 55 + 15 = 70, 25 + 55 = 80, 35 +
// 15 = 50.
const PathPuzzle kFourTiles{kGrid, {60, 70, 80, 50}, {25, 35, 55, 15}, 4, 0, 0.6f, 0.8f};
const PathPuzzle kGivenB3{kGrid, {90, 120, 90, 120}, {50, 50, 70, 40}, 3, 3, 0.5f, 0.6f};

// An empty optional means the hint supplies no text for that term, which is different from
// supplying "?".
const std::optional<std::string> kKept;

void expectHints(const std::vector<HintCase>& cases) {
  for (const HintCase& c : cases) {
    const HintEquation e = hintEquation(c.puzzle, c.numbers, c.line, c.rules);
    EXPECT_EQ(e.first, c.first) << c.what;
    EXPECT_EQ(e.second, c.second) << c.what;
    EXPECT_EQ(e.result, c.result) << c.what;
  }
}

}  // namespace

// The first term stays empty here. The second is t1 when b1 holds t1 and t2 otherwise, so 55 in b1
// of level 1 gives "30".
TEST(HintEquation, TwoRowBoardShowsTheTileOfRowOne) {
  const PathPuzzle& level1 = *learningPuzzle(1);  // t1 20, t2 30, s1 50
  const PathPuzzle& level5 = *learningPuzzle(5);  // t1 400, t2 200, s1 600
  expectHints({
      {"b1 holds t1", level1, {20, 55, 30, 15}, HintLine::Row1, HintRules::Learning, kKept, "20", "50"},
      {"b1 holds another", level1, {55, 20, 30, 15}, HintLine::Row1, HintRules::Learning, kKept, "30", "50"},
      {"the same with the bank's rules",
       level5,
       {450, 200, 400, 50},
       HintLine::Row1,
       HintRules::Bank,
       kKept,
       "200",
       "600"},
  });
}

// A given b1 or a row-1 tile already lying in row 1 is shown in its own box, and the other term is
// "?". With neither t1 nor t2 in row 1, both terms stay empty.
TEST(HintEquation, LearningGridRules) {
  const PathPuzzle& level2 = *learningPuzzle(2);  // b1 given 40; s1 50, s3 70
  const PathPuzzle& level3 = *learningPuzzle(3);  // b4 given 45; t 35, 20, 30; s1 55, s3 65
  expectHints({
      {"given b1, row", level2, {40, 30, 10, 30}, HintLine::Row1, HintRules::Learning, "40", "?", "50"},
      {"given b1, column", level2, {40, 10, 10, 30}, HintLine::Column1, HintRules::Learning, "40", "?", "70"},
      {"b2 holds t1", level3, {20, 35, 30, 45}, HintLine::Row1, HintRules::Learning, "?", "35", "55"},
      {"b2 holds t2", level3, {30, 20, 35, 45}, HintLine::Row1, HintRules::Learning, "?", "20", "55"},
      {"b1 holds t1", level3, {35, 30, 20, 45}, HintLine::Row1, HintRules::Learning, "35", "?", "55"},
      {"b1 holds t2", level3, {20, 30, 35, 45}, HintLine::Row1, HintRules::Learning, "20", "?", "55"},
      {"column without a given b1", level3, {20, 35, 30, 45}, HintLine::Column1, HintRules::Learning, "?", "30", "65"},
      {"row 1 holds neither t1 nor t2",
       kFourTiles,
       {55, 15, 25, 35},
       HintLine::Row1,
       HintRules::Learning,
       kKept,
       kKept,
       "60"},
  });
}

// The bank rules part from the learning rules on the board 55, 15, 25, 35: row 1 holds neither of
// its tiles, yet t1 is shown as "25" instead of leaving both terms empty. A given b3 leaves them
// empty for row and column alike.
TEST(HintEquation, BankGridRules) {
  expectHints({
      {"given b2, row", kGivenB2, {150, 450, 250, 400}, HintLine::Row1, HintRules::Bank, "?", "450", "700"},
      {"given b2, column", kGivenB2, {250, 450, 400, 150}, HintLine::Column1, HintRules::Bank, "250", "?", "400"},
      {"given b4, column", kGivenB4, {325, 300, 450, 450}, HintLine::Column1, HintRules::Bank, "?", "375", "700"},
      {"given b1, row", kGivenB1, {40, 70, 50, 50}, HintLine::Row1, HintRules::Bank, "40", "?", "90"},
      {"given b1, column", kGivenB1, {40, 50, 70, 50}, HintLine::Column1, HintRules::Bank, "40", "?", "90"},
      {"b2 holds t1", kFourTiles, {35, 25, 55, 15}, HintLine::Row1, HintRules::Bank, "?", "25", "60"},
      {"b1 holds t2", kFourTiles, {35, 15, 55, 25}, HintLine::Row1, HintRules::Bank, "35", "?", "60"},
      {"otherwise t1", kFourTiles, {55, 15, 25, 35}, HintLine::Row1, HintRules::Bank, "25", "?", "60"},
      {"no given box, column", kFourTiles, {55, 15, 25, 35}, HintLine::Column1, HintRules::Bank, "?", "55", "80"},
      {"given b3, row", kGivenB3, {50, 50, 40, 70}, HintLine::Row1, HintRules::Bank, kKept, kKept, "90"},
      {"given b3, column", kGivenB3, {50, 50, 40, 70}, HintLine::Column1, HintRules::Bank, kKept, kKept, "90"},
  });
}
