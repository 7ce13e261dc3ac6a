/*
 * Holds the worked examples as constants and hands them out through lookups by game, stage or
 * language. Repeated layouts are written once: ringChain() and rectangleGrid() join shared shape
 * and point tables with a list of texts, and subtraction() fills its grid in a loop. The constants
 * are built in the order they are written, so the shared tables must stay above the examples that
 * copy them. exampleFor() returns pointers to these constants, which callers must not free.
 */
#include "help/instruction_examples.h"

namespace instruction {

namespace {

using S = Shape;

const std::vector<Point> kRingBadges{{355, 293}, {512, 173}, {665, 293}};
const std::vector<Point> kRingPluses{{404, 243}, {487, 243}, {534, 243}, {617, 243}};
// With `moves` false the empty points are never read; the rings stay where the popup built them.
const std::vector<ShapePlace> kRings{
    {S::Ring0, false, {}}, {S::Ring1, false, {}}, {S::Ring2, false, {}}, {S::RoundRing, false, {}}};
const std::vector<ShapePlace> kFourRectangles{{S::Rectangle0, true, {508, 240}},
                                              {S::Rectangle1, true, {449, 286}},
                                              {S::Rectangle2, true, {568, 196}},
                                              {S::Rectangle3, true, {566, 286}}};
const std::vector<Point> kRectangleBadges{{390, 242}, {449, 196}, {509, 153}, {624, 271}};

// A pair that makes 10 in a square and a leaf; the pair changes every second.
const Example kStage1{"10!",
                      {{S::Square, true, {512, 233}}, {S::Leaf, true, {466, 267}}},
                      {},
                      nullptr,
                      {},
                      {},
                      {},
                      {},
                      3,
                      45,
                      {{3, {553, 211}, "9"}, {4, {467, 272}, "1"}},
                      {3, 4},
                      {{{"2", "8"}, {"4", "6"}, {"3", "7"}, {"9", "1"}}}};

// Three rings round a chain of numbers: each ring adds up to the target on its badge.
Example ringChain(const char* title, const char* target, float fontSize, std::vector<const char*> texts) {
  const Point at[] = {{371, 239}, {464, 239}, {512, 239}, {559, 239}, {654, 239}};
  std::vector<Number> numbers;
  // Pool numbers 0 to 2 show the target on the three badges, so the chain takes 3 to 7.
  for (int i = 0; i < 5; ++i) numbers.push_back({3 + i, at[i], texts[i]});
  return {title, kRings, kRingBadges, target, {}, kRingPluses, {}, {}, 3, fontSize, numbers, {}, {}};
}

// The second and fourth numbers lie where two rings overlap and count in both: 8 + 2, 2 + 7 + 1
// and 1 + 9 each make 10.
const Example kStage2 = ringChain("10!", "10", 50, {"8", "2", "7", "1", "9"});
// The rings hold 40 + 10, 10 + 10 + 30 and 30 + 20.
const Example kStage4 = ringChain("50!", "50", 40, {"40", "10", "10", "30", "20"});

// The rectangles step down to the right and share the 6 and the 12: 14 + 6, 6 + 2 + 12 and 12 + 8
// each make 20.
const Example kStage3{
    "20!",
    {kFourRectangles[0], kFourRectangles[1], kFourRectangles[2]},
    {kRectangleBadges[0], kRectangleBadges[1], kRectangleBadges[2]},
    "20",
    {},
    {},
    {},
    {},
    3,
    40,
    {{3, {418, 299}, "14"}, {4, {477, 259}, "6"}, {5, {477, 217}, "2"}, {6, {537, 215}, "12"}, {7, {602, 173}, "8"}},
    {},
    {}};

// Four overlapping rectangles, each adding up to the target on its badge.
Example rectangleGrid(const char* title, const char* target, std::vector<const char*> texts) {
  const Point at[] = {{418, 300}, {477, 259}, {532, 259}, {595, 300}, {534, 216}, {597, 170}};
  std::vector<Number> numbers;
  // Four badges use up pool numbers 0 to 3, so these start at 4.
  for (int i = 0; i < 6; ++i) numbers.push_back({4 + i, at[i], texts[i]});
  return {title, kFourRectangles, kRectangleBadges, target, {}, {}, {}, {}, 4, 40, numbers, {}, {}};
}

// The middle rectangle holds 25 + 20 + 15, and each of those is also in one outer rectangle: 35 +
// 25, 20 + 40 and 15 + 45. A changed number must keep both of its sums at 60.
const Example kStage5 = rectangleGrid("60!", "60", {"35", "25", "20", "40", "15", "45"});
// The outer sums are 35 + 5, 15 + 25 and 20 + 20, the middle one 5 + 15 + 20.
const Example kStage6 = rectangleGrid("40!", "40", {"35", "5", "15", "25", "20", "20"});

// 100 + 400 = 500 across, 100 + ? = 300 down.
const Example kZuzaViva{nullptr,
                        {{S::HorizontalLine, false, {}}, {S::VerticalLine, false, {}}},
                        {},
                        nullptr,
                        {{407, 365}, {492, 365}, {574, 365}, {407, 293}, {407, 222}},
                        {{448, 364}, {404, 327}},
                        {},
                        {{532, 364}, {403, 259}},
                        0,
                        0,
                        {{0, {407, 364}, "100"},
                         {1, {493, 364}, "400"},
                         {2, {573, 364}, "500"},
                         {3, {406, 293}, "?"},
                         {4, {406, 222}, "300"}},
                        {0, 1, 2, 3, 4},
                        {{{"200", "600", "800", "?", "300"},
                          {"300", "400", "700", "?", "500"},
                          {"400", "100", "500", "?", "700"},
                          {"100", "400", "500", "?", "300"}}}};

// A column subtraction in a three by three grid; "?" marks the missing digits.
Example subtraction() {
  const float columns[] = {430, 500, 574};
  const float boxRows[] = {338, 285, 225};
  const float numberRows[] = {335, 280, 220};
  const char* texts[] = {"5", "4", "3", "?", "?", "2", "4", "2", "?"};
  Example example{nullptr, {}, {}, nullptr, {}, {}, {{386, 284}}, {{385, 228}}, 0, 0, {}, {}, {}};
  // Cells run row by row: i = 5 is column 2 of row 1, so its box is at (574, 285) and its number
  // "2" at (574, 280).
  for (int i = 0; i < 9; ++i) {
    example.boxes.push_back({columns[i % 3], boxRows[i / 3]});
    example.numbers.push_back({i, {columns[i % 3], numberRows[i / 3]}, texts[i]});
    example.cycling.push_back(i);
  }
  // Each set lists nine texts in the order of `cycling`. The last one equals `texts` and stands
  // for 543 - 122 = 421, with the unknown digits left as "?".
  example.sets = {{{"9", "7", "3", "?", "4", "2", "2", "?", "1"},
                   {"?", "5", "2", "8", "?", "2", "1", "1", "?"},
                   {"6", "8", "4", "?", "1", "?", "4", "?", "1"},
                   {"5", "4", "3", "?", "?", "2", "4", "2", "?"}}};
  return example;
}

const Example kDoruduRedi = subtraction();

}  // namespace

// The stage counts only for game 1, where 1..6 become indices 0..5 and 0 or 7 gives null. Games 2
// and 3 return their example at any stage.
const Example* exampleFor(int game, int stage) {
  static const Example* const kShapeStages[] = {&kStage1, &kStage2, &kStage3, &kStage4, &kStage5, &kStage6};
  switch (game) {
    case 1: return stage >= 1 && stage <= 6 ? kShapeStages[stage - 1] : nullptr;
    case 2: return &kZuzaViva;
    case 3: return &kDoruduRedi;
    default: return nullptr;
  }
}

// Only game 1 sets remindsTarget, so only there do the places from titlePlacesFor() come into use.
Texts textsFor(int game) {
  switch (game) {
    case 1: return {"10!", true, 1, 0, true, nullptr, true};
    case 2:
      return {"Add across each glimbery path",
              false,
              0.6f,
              20,
              false,
              "Start where there is only one number missing",
              false};
    case 3: return {"Subtract down each path", false, 1, 0, false, "", false};
    default: return {nullptr, true, 1, 0, true, nullptr, false};
  }
}

// The table has one row for each language from 0 to 10 and the range check repeats that limit, so
// a further language needs both a row and a higher limit. Language 4, for instance, puts the title
// number at x 615, while language 11 falls back to 540.
TitlePlaces titlePlacesFor(int language) {
  static const TitlePlaces kByLanguage[] = {{626, 450, 540}, {766, 475, 565}, {792, 475, 565}, {766, 470, 560},
                                            {752, 475, 615}, {630, 475, 565}, {690, 475, 565}, {782, 475, 595},
                                            {680, 475, 565}, {702, 475, 565}, {752, 475, 565}};
  if (language < 0 || language > 10) return {752, 450, 540};
  return kByLanguage[language];
}

}  // namespace instruction
