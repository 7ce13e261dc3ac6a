/*
 * Plays the animated demonstration on the help page and checks where its tiles are, and how they
 * are scaled, at chosen moments of the loop. open() selects a page by its code and restarts the
 * clock at zero; advanceTo() then moves to absolute times on that clock, and expectFlights() walks
 * a list of such times. Times may therefore only go forward within one page. The page code is
 * global state, which the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.h"
#include "harness.h"
#include "help/help_screen.h"

namespace {

struct Point {
  float x, y;
};

// A flying tile's place at a moment of the loop (seconds since the page was built).
struct Sample {
  double at;
  size_t tile;
  Point expected;
};

struct DemoTest : ::testing::Test {
  test::Harness h;
  // Seconds on the current page's clock; open() sets it back to 0 and advanceTo() moves it on.
  double now = 0;
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }
  HelpScreen* open(int code) {
    Which_HelpScreen_Selected = code;
    // The first scene starts at once, but one that replaces a running scene takes over at the end
    // of a tick. Without that extra tick h.layer() would still give the old page.
    const bool replacing = h.scene() != nullptr;
    h.run(HelpScreen::scene());
    if (replacing) h.advanceTicks(1);
    now = 0;
    return dynamic_cast<HelpScreen*>(h.layer());
  }
  void advanceTo(double t) {
    // Converts both absolute times and subtracts the tick counts, so rounding does not add up over
    // many short steps. At 60 ticks a second, going from 1.2 s to 1.7 s is 102 - 72 = 30 ticks. A
    // t before now would ask for a negative count.
    h.advanceTicks(eng::ticksFor(t) - eng::ticksFor(now));
    now = t;
  }
  // Samples in time order.
  void expectFlights(HelpScreen* help, const std::vector<Sample>& samples) {
    for (const Sample& s : samples) {
      advanceTo(s.at);
      SCOPED_TRACE(testing::Message() << "tile " << s.tile << " at " << s.at << " s");
      // Guards the indexing below. A failure leaves this helper, not the test that called it.
      ASSERT_LT(s.tile, help->Demo.tiles.size());
      EXPECT_NEAR(help->Demo.tiles[s.tile]->position().x, s.expected.x, 0.01);
      EXPECT_NEAR(help->Demo.tiles[s.tile]->position().y, s.expected.y, 0.01);
    }
  }
};

// p + (q - p) * f
Point between(Point p, Point q, float f) { return {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f}; }

}  // namespace

TEST_F(DemoTest, ShapeSumsTilesFlyIntoTheCirclesOnAFiveSevenCycle) {
  HelpScreen* help = open(1);
  ASSERT_TRUE(help);
  const Point first{383, 512}, firstPlace{432, 378}, third{678, 512}, thirdPlace{631, 378}, fixed{534, 378};
  // Flights last 1 s at even speed: the first tile leaves at 1.2 s, so at 1.7 s it is halfway, at
  // (407.5, 445). The third flies from 2.45 s to 3.45 s. The loop is 5.7 s long, so the next start
  // is at 6.9 s, and at 6.95 s the first tile has covered 0.05 of its way.
  expectFlights(help, {{1.2, 0, first},
                       {1.2, 2, third},
                       {1.7, 0, between(first, firstPlace, 0.5f)},
                       {2.2, 0, firstPlace},
                       {2.2, 2, third},
                       {3.45, 0, firstPlace},
                       {3.45, 2, thirdPlace},
                       {4.7, 1, fixed},
                       {5.65, 0, firstPlace},
                       {5.65, 2, thirdPlace},
                       // Both jump back together, and the first leaves again 1.2 s later.
                       {5.7, 0, first},
                       {5.7, 2, third},
                       {6.9, 0, first},
                       {6.95, 0, between(first, firstPlace, 0.05f)},
                       {6.95, 1, fixed},
                       {5.7 + 3.45, 0, firstPlace},
                       {5.7 + 3.45, 2, thirdPlace}});
  for (eng::Sprite* circle : help->Demo.pictures) EXPECT_EQ(circle->position().y, 378);
}

TEST_F(DemoTest, ZuzaVivaGridIsCompleteFromThreeFortyFiveToFiveSeven) {
  HelpScreen* help = open(7);
  ASSERT_TRUE(help);
  const Point eight{627, 332}, eightPlace{404, 522}, ten{683, 279}, tenPlace{549, 412};
  // The four places are the corners of a grid with x 404 and 549 and y 522 and 412. Tiles 1 and 2
  // stand there already; the 8 and the 10 fly into the free corners. At 2.95 s the 10 is halfway,
  // at (616, 345.5).
  expectFlights(help, {{1.2, 0, eight},
                       {2.2, 0, eightPlace},
                       {2.45, 3, ten},
                       {2.95, 3, between(ten, tenPlace, 0.5f)},
                       {3.45, 0, eightPlace},
                       {3.45, 3, tenPlace},
                       {3.45, 1, {549, 522}},
                       {3.45, 2, {404, 412}},
                       {5.65, 3, tenPlace},
                       {5.7, 0, eight},
                       {5.7, 3, ten}});
  // The 8 draws above the other tiles; the 10 keeps their order.
  EXPECT_EQ(help->Demo.tiles[0]->zOrder(), 2);
  EXPECT_EQ(help->Demo.tiles[3]->zOrder(), 0);
  EXPECT_EQ(help->Demo.texts.size(), 4u);
}

TEST_F(DemoTest, DoruduRediCompletesTheSubtractionUntilSixNinetyFive) {
  HelpScreen* help = open(10);
  ASSERT_TRUE(help);
  const Point four{368, 544}, fourPlace{547, 476}, two{691, 545}, twoPlace{489, 420}, five{358, 278},
      fivePlace{606, 420};
  // Three flights start 1.25 s apart, at 1.2, 2.45 and 3.7 s, one more than on the other pages,
  // which makes the loop 1.25 s longer: 5.7 + 1.25 = 6.95 s. Tiles 3 and 4 do not fly.
  expectFlights(help, {{2.2, 0, fourPlace},
                       {2.45, 1, two},
                       {3.45, 1, twoPlace},
                       {3.7, 2, five},
                       {4.7, 0, fourPlace},
                       {4.7, 1, twoPlace},
                       {4.7, 2, fivePlace},
                       {4.7, 3, {489, 350}},
                       {4.7, 4, {547, 350}},
                       {6.9, 2, fivePlace},
                       {6.95, 0, four},
                       {6.95, 1, two},
                       {6.95, 2, five},
                       {6.95 + 1.2, 0, four},
                       {6.95 + 2.2, 0, fourPlace}});
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(help->Demo.tiles[i]->zOrder(), 2);
  EXPECT_EQ(help->Demo.tiles[3]->zOrder(), 0);
}

TEST_F(DemoTest, TilesPopInFromFlatAndSquashOnArrival) {
  HelpScreen* help = open(2);
  ASSERT_TRUE(help);
  // The middle tile does not fly, so its scale shows the entry alone, without a squash on landing.
  eng::Sprite* tile = help->Demo.tiles[1];
  EXPECT_FLOAT_EQ(tile->scaleX(), 1);  // Shape Sums tiles start flat only upright
  EXPECT_FLOAT_EQ(tile->scaleY(), 0);
  advanceTo(0.9);  // after 0.6 s the first of three 0.3 s steps
  EXPECT_NEAR(tile->scaleX(), 1.2, 0.001);
  EXPECT_NEAR(tile->scaleY(), 0.9, 0.001);
  advanceTo(1.5);
  EXPECT_NEAR(tile->scaleX(), 1, 0.001);
  EXPECT_NEAR(tile->scaleY(), 1, 0.001);
  advanceTo(2.25);  // the first flying tile has landed: its squash swells it first
  EXPECT_NEAR(help->Demo.tiles[0]->scaleX(), 1.2, 0.001);
  EXPECT_NEAR(help->Demo.tiles[0]->scaleY(), 1.2, 0.001);
  advanceTo(2.45);
  EXPECT_NEAR(help->Demo.tiles[0]->scaleX(), 1, 0.001);
  EXPECT_NEAR(help->Demo.tiles[0]->scaleY(), 1, 0.001);

  // The target plate grows from flat and dips on every loop.
  eng::Sprite* plate = help->Demo.targetPlate;
  ASSERT_TRUE(plate);
  const double loop = 0.9;
  // Three loop lengths are let pass first, so the samples fall at 3.2 s and 3.4 s, 0.2 s apart on
  // either side of the dip.
  advanceTo(loop * 3 + 0.5);
  EXPECT_NEAR(plate->scaleY(), 0.6, 0.001);
  advanceTo(loop * 3 + 0.7);
  EXPECT_NEAR(plate->scaleY(), 0.55, 0.001);
}

TEST_F(DemoTest, AllFourModesOfAGameShowTheSameDemonstration) {
  for (int game = 0; game < 3; ++game) {
    std::vector<std::vector<Point>> seen;
    for (int mode = 1; mode <= 4; ++mode) {
      // Codes run in blocks of four modes per game: game 0 has 1 to 4, game 1 has 5 to 8 and game
      // 2 has 9 to 12.
      HelpScreen* help = open(4 * game + mode);
      ASSERT_TRUE(help);
      // At 3.0 s the second flight, from 2.45 s to 3.45 s, is under way, so a mode with other
      // timing would differ as well as one with other places.
      advanceTo(3.0);
      std::vector<Point> places;
      for (eng::Sprite* tile : help->Demo.tiles) places.push_back({tile->position().x, tile->position().y});
      seen.push_back(places);
    }
    for (const auto& places : seen) {
      // Mode 1 is the reference for the other three. The sizes must match before the tiles are
      // compared index by index.
      ASSERT_EQ(places.size(), seen[0].size());
      for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].x, seen[0][i].x);
        EXPECT_EQ(places[i].y, seen[0][i].y);
      }
    }
  }
}
