/*
 * Checks two star rules, one for the learning series and one for the play series, that turn wrong
 * checks, minutes and seconds into 0 to 3 stars. Each rule is tried first on single examples and
 * then over a grid of times and wrong checks, where the expected stars are looked up in printed
 * tables parsed by the helpers here. The last test feeds both rules negative, overflowing and very
 * large input.
 */
#include "path_sums/path_stars.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

using namespace path_rules;

namespace {

// The fields stand in the order a case is read, time first, while a Rule takes the wrong checks
// first; expectCases swaps them.
struct StarCase {
  int minutes;
  int seconds;
  int wrong;
  int stars;
};

// A row of a star table as it is printed: five columns w = 0..4 (4 standing for 4 or more) per band.
std::vector<int> cells(const std::string& printed) {
  // Splits on blanks and drops the band marks, so a learning row becomes 15 numbers in a flat
  // list, five for each band.
  std::istringstream in(printed);
  std::vector<int> out;
  for (std::string cell; in >> cell;) {
    if (cell != "|") out.push_back(std::stoi(cell));
  }
  return out;
}

// Minutes 0, 1 and 2 have their own rows, 3 and 4 share row 3, and 5 or more use row 4.
int minuteRow(int m) { return m <= 2 ? m : (m <= 4 ? 3 : 4); }
int column(int w) { return w < 4 ? w : 4; }

using Rule = int (*)(int wrongChecks, int minutes, int seconds);

void expectCases(Rule rule, const std::vector<StarCase>& cases) {
  for (const StarCase& c : cases) {
    EXPECT_EQ(rule(c.wrong, c.minutes, c.seconds), c.stars) << c.minutes << ":" << c.seconds << " w" << c.wrong;
  }
}

// Every cell of m 0-6, s 0-59, w 0-5 against the table's reading.
template <class Expected>
void expectWholeTable(Rule rule, Expected expected) {
  // Minute 6 and wrong check 5 lie past the last row and column, so the catch-all cells are tested
  // too. ASSERT_EQ leaves the helper at the first mismatch instead of reporting up to 2520 of
  // them.
  for (int m = 0; m <= 6; ++m) {
    for (int s = 0; s <= 59; ++s) {
      for (int w = 0; w <= 5; ++w) ASSERT_EQ(rule(w, m, s), expected(m, s, w)) << m << ":" << s << " w" << w;
    }
  }
}

}  // namespace

TEST(PathStars, ExamplesOfTheLearningRule) {
  expectCases(pathStars, {
                             {0, 20, 0, 3},
                             {0, 40, 1, 3},
                             {1, 30, 0, 1},
                             {1, 50, 0, 2},
                             {5, 10, 0, 3},
                             // More wrong checks can give more stars: minute 0, w 3 gives 1 where w 2 gives 0.
                             {0, 30, 2, 0},
                             {0, 30, 3, 1},
                             // The first rule wins whatever the minutes.
                             {9, 40, 1, 3},
                             {0, 41, 1, 0},
                             {0, 21, 0, 2},
                         });
}

TEST(PathStars, LearningRuleOverItsWholeTable) {
  // The table as printed, minute rows 0, 1, 2, 3-4, 5+, bands s 0-20 | 21-40 | 41-59.
  const std::vector<std::vector<int>> table = {
      cells("3 3 0 1 0 | 2 3 0 1 0 | 2 0 0 1 0"), cells("3 3 2 1 0 | 1 3 0 1 0 | 2 0 0 1 0"),
      cells("3 3 0 0 0 | 2 3 0 0 0 | 2 0 0 0 0"), cells("3 3 0 0 0 | 1 3 0 0 0 | 1 0 0 0 0"),
      cells("3 3 0 0 0 | 0 3 0 0 0 | 0 0 0 0 0"),
  };
  expectWholeTable(pathStars, [&](int m, int s, int w) {
    // The band picks a block of five cells and the wrong checks a cell in it. At 0:30 with three
    // wrong checks the index is 1 * 5 + 3 = 8, which holds 1 star.
    const int band = s <= 20 ? 0 : (s <= 40 ? 1 : 2);
    const bool quick = (s <= 20 && w == 0) || (s <= 40 && w == 1);
    return quick ? 3 : table[minuteRow(m)][band * 5 + column(w)];
  });
}

TEST(PathStars, ExamplesOfThePlayRule) {
  expectCases(playStars, {
                             {0, 38, 1, 3},
                             {2, 45, 0, 2},
                             {1, 45, 0, 1},
                             {5, 20, 0, 3},
                             // The panel clock at 0:38 is the puzzle counter at 0:41.
                             {0, 41, 0, 2},
                             {0, 40, 4, 1},
                             {0, 41, 4, 0},
                         });
}

TEST(PathStars, PlayRuleOverItsWholeTable) {
  const std::vector<int> within40 = cells("3 3 2 1 1");
  const std::vector<std::vector<int>> after40 = {cells("2 1 1 1 0"), cells("1 1 1 1 0"), cells("2 0 0 0 0"),
                                                 cells("1 0 0 0 0"), cells("0 0 0 0 0")};
  // Up to 40 seconds the minutes play no part, so 5:20 without a wrong check still gives 3 stars.
  // From 41 seconds on the minute row decides.
  expectWholeTable(
      playStars, [&](int m, int s, int w) { return s <= 40 ? within40[column(w)] : after40[minuteRow(m)][column(w)]; });
}

TEST(PathStars, UnsoundInputIsMadeSound) {
  for (Rule rule : {&pathStars, &playStars}) {
    EXPECT_EQ(rule(-3, 0, 10), rule(0, 0, 10));
    // The carry changes the result of both rules: seconds left at 100 would fall in the last band
    // of minute 0, 2 stars under either rule, while 1:40 gives 1 star for learning and 3 for play.
    EXPECT_EQ(rule(0, 0, 100), rule(0, 1, 40));  // 100 s is 1:40
    EXPECT_EQ(rule(0, -1, 0), rule(0, 0, 0));
    EXPECT_EQ(rule(INT_MAX, INT_MAX, 59), 0);
  }
}
