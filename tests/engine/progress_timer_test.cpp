/*
 * Tests the progress timer in three layers: the pure geometry of bar and sweep, the actions that
 * move the percentage over time, and the triangles drawn from both. The geometry tests call free
 * functions with sizes and midpoints and need no engine. The others share a fixture that runs a
 * scene on a headless host, whose ticks advance the actions, and drawing goes to a
 * RecordingRenderer whose batches are then inspected.
 */
#include "eng/progress_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "eng/director.h"
#include "eng/headless.h"
#include "recording_renderer.h"

using namespace eng;

namespace {

// Compares point by point, so order and starting point count too. The size check returns from this
// helper before the loop could index past the shorter list.
void expectPolygon(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3);
  }
}

// Shoelace area of a fan polygon.
double areaOf(const std::vector<Vec2>& polygon) {
  // Sums the cross product of each edge, the last point joining the first. For (0, 0), (0, 2), (2,
  // 0) the sum is -4 and the area 2; the absolute value makes clockwise polygons count as
  // positive. An empty polygon gives 0.
  double twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += double{a.x} * b.y - double{b.x} * a.y;
  }
  return std::abs(twice) / 2;
}

struct ProgressTimerTest : ::testing::Test {
  // Members are built in this order and destroyed in reverse, so the host outlives the scene and
  // the timer.
  HeadlessHost host;
  Ref<Scene> scene = Scene::create();
  Ref<ProgressTimer> timer = ProgressTimer::create(Sprite::create("bar.png"));

  void SetUp() override {
    // A fatal failure here also skips the test body, which uses the timer unchecked.
    ASSERT_TRUE(timer);
    scene->addChild(timer);
    director().runWithScene(scene);
  }
};

}  // namespace

TEST(ProgressBarRect, UncoversThePictureFromTheMidpointAlongTheChangingAxes) {
  const Size size{200, 50};
  struct Case {
    const char* name;
    Vec2 midpoint, rate;
    float percent;
    Rect expected;
  };
  // On each axis the expected share is 1 - rate + rate x percent / 100, and the midpoint divides
  // what stays hidden. From the right at 25 the width is 50 and x is 1 x (200 - 50) = 150. A rate
  // of 0.5 at 0 percent still shows half, 100 of 200.
  const std::vector<Case> cases = {
      {"from the left", {0, 0.5f}, {1, 0}, 25, {0, 0, 50, 50}},
      {"from the right", {1, 0.5f}, {1, 0}, 25, {150, 0, 50, 50}},
      {"from the middle out", {0.5f, 0.5f}, {1, 0}, 50, {50, 0, 100, 50}},
      {"from the bottom", {0.5f, 0}, {0, 1}, 40, {0, 0, 200, 20}},
      {"from the top", {0.5f, 1}, {0, 1}, 40, {0, 30, 200, 20}},
      {"both axes from the centre", {0.5f, 0.5f}, {1, 1}, 50, {50, 12.5f, 100, 25}},
      {"half the change rate", {0, 0}, {0.5f, 0}, 0, {0, 0, 100, 50}},
      {"no change rate shows it all", {0, 0}, {0, 0}, 10, {0, 0, 200, 50}},
      {"empty at 0", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 50}},
      {"full at 100", {0, 0.5f}, {1, 0}, 100, {0, 0, 200, 50}},
      {"above 100 is full", {0, 0.5f}, {1, 0}, 150, {0, 0, 200, 50}},
      {"below 0 is empty", {1, 0.5f}, {1, 0}, -5, {200, 0, 0, 50}},
      {"midpoint outside 0..1 is clamped", {-3, 7}, {1, 1}, 50, {0, 25, 100, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = progressBarRect(size, c.midpoint, c.rate, c.percent);
    EXPECT_FLOAT_EQ(r.origin.x, c.expected.origin.x);
    EXPECT_FLOAT_EQ(r.origin.y, c.expected.origin.y);
    EXPECT_FLOAT_EQ(r.size.width, c.expected.size.width);
    EXPECT_FLOAT_EQ(r.size.height, c.expected.size.height);
  }
}

TEST(ProgressSweepPolygon, SweepsClockwiseFromTwelveOClock) {
  const Size square{100, 100};
  const Vec2 centre{0.5f, 0.5f};
  EXPECT_TRUE(progressSweepPolygon(square, centre, 0).empty());
  // The y axis points up, so twelve o'clock is (50, 100). An eighth of a turn is 45 degrees, which
  // in a square meets the corner exactly.
  expectPolygon(progressSweepPolygon(square, centre, 12.5f), {{50, 50}, {50, 100}, {100, 100}});
  expectPolygon(progressSweepPolygon(square, centre, 25), {{50, 50}, {50, 100}, {100, 100}, {100, 50}});
  expectPolygon(progressSweepPolygon(square, centre, 50),
                {{50, 50}, {50, 100}, {100, 100}, {100, 50}, {100, 0}, {50, 0}});
  // A full sweep repeats the starting point at its end, which closes the fan's last triangle.
  expectPolygon(progressSweepPolygon(square, centre, 100),
                {{50, 50}, {50, 100}, {100, 100}, {100, 50}, {100, 0}, {50, 0}, {0, 0}, {0, 50}, {0, 100}, {50, 100}});
  // A quarter of a wide picture ends where the ray to the right meets its edge.
  expectPolygon(progressSweepPolygon({200, 100}, centre, 25), {{100, 50}, {100, 100}, {200, 100}, {200, 50}});
}

TEST(ProgressSweepPolygon, StaysInsideThePictureForAnyMidpoint) {
  const Size size{120, 80};
  // Midpoints on corners and edges are included because part of the turn then covers no area.
  for (Vec2 midpoint : {Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(1, 1), Vec2(0.2f, 0.9f), Vec2(0.5f, 0), Vec2(1, 0.3f)}) {
    SCOPED_TRACE(testing::Message() << midpoint.x << "," << midpoint.y);
    std::vector<Vec2> full = progressSweepPolygon(size, midpoint, 100);
    // At 100 percent the sweep must cover the whole picture, 9600, wherever the midpoint lies.
    EXPECT_NEAR(areaOf(full), 120 * 80, 1e-2);
    double previous = 0;
    for (float percent : {10.f, 30.f, 55.f, 80.f, 99.f}) {
      std::vector<Vec2> part = progressSweepPolygon(size, midpoint, percent);
      for (Vec2 p : part) {
        EXPECT_GE(p.x, -1e-3);
        EXPECT_LE(p.x, 120 + 1e-3);
        EXPECT_GE(p.y, -1e-3);
        EXPECT_LE(p.y, 80 + 1e-3);
      }
      double area = areaOf(part);
      // The uncovered area may not shrink as the percentage grows; the margin only allows for
      // rounding.
      EXPECT_GE(area, previous - 1e-3);
      previous = area;
    }
  }
  EXPECT_TRUE(progressSweepPolygon({0, 80}, {0.5f, 0.5f}, 50).empty());
}

TEST_F(ProgressTimerTest, KeepsItsSettingsInRange) {
  EXPECT_EQ(timer->type(), ProgressTimer::Type::Radial);
  EXPECT_EQ(timer->contentSize(), timer->sprite()->contentSize());
  timer->setPercentage(140);
  EXPECT_EQ(timer->percentage(), 100);
  timer->setPercentage(-1);
  EXPECT_EQ(timer->percentage(), 0);
  // NaN compares false with every number, so an ordinary range check does not catch it by itself.
  timer->setPercentage(std::nanf(""));
  EXPECT_EQ(timer->percentage(), 0);
  timer->setMidpoint({-1, 2});
  EXPECT_EQ(timer->midpoint(), Vec2(0, 1));
  timer->setBarChangeRate({0.5f, 3});
  EXPECT_EQ(timer->barChangeRate(), Vec2(0.5f, 1));
  EXPECT_FALSE(ProgressTimer::create(nullptr));
}

TEST_F(ProgressTimerTest, ProgressToRunsFromWhereItStandsAndEndsExactly) {
  timer->setPercentage(20);
  timer->runAction(progressTo(1.0, 77.7f));
  // The host runs 60 ticks a second, so 30 ticks are half of the action: 20 + 57.7 / 2 = 48.85.
  host.advanceTicks(30);
  EXPECT_NEAR(timer->percentage(), 20 + (77.7f - 20) / 2, 1e-4);
  host.advanceTicks(29);
  EXPECT_LT(timer->percentage(), 77.7f);
  host.advanceTicks(1);
  // Exact equality on purpose: the last tick must leave the target itself, not a sum with rounding
  // errors.
  EXPECT_EQ(timer->percentage(), 77.7f);
  EXPECT_EQ(timer->numberOfRunningActions(), 0);
}

TEST_F(ProgressTimerTest, ProgressFromToStartsOnItsOwnValue) {
  timer->setPercentage(90);
  timer->runAction(progressFromTo(0.35, 1, 100));
  host.advanceTicks(1);
  // 0.35 seconds are 21 ticks, so the first one gives 1 + 99 / 21, about 5.71. The 90 set before
  // plays no part.
  EXPECT_NEAR(timer->percentage(), 1 + 99 / 21.0, 1e-4);
  host.advanceTicks(20);
  EXPECT_EQ(timer->percentage(), 100);
  EXPECT_EQ(timer->numberOfRunningActions(), 0);

  // Downwards too, and a target outside 0..100 ends on the nearest end.
  timer->runAction(progressFromTo(0.5, 80, -20));
  host.advanceSeconds(0.5);
  EXPECT_EQ(timer->percentage(), 0);
}

TEST_F(ProgressTimerTest, OnANodeThatIsNoTimerTheActionsOnlyTakeTheirTime) {
  Ref<Node> plain = Node::create();
  scene->addChild(plain);
  plain->runAction(progressTo(0.5, 50));
  // Half a second is 30 ticks: the action must still run after 29 and be gone after the next.
  host.advanceTicks(29);
  EXPECT_EQ(plain->numberOfRunningActions(), 1);
  host.advanceTicks(1);
  EXPECT_EQ(plain->numberOfRunningActions(), 0);
}

TEST_F(ProgressTimerTest, ABarDrawsTheUncoveredPartWithMatchingTextureCoordinates) {
  const Size size = timer->contentSize();
  timer->setType(ProgressTimer::Type::Bar);
  timer->setMidpoint({0, 0.5f});
  timer->setBarChangeRate({1, 0});
  timer->setPercentage(25);
  timer->sprite()->setColor({10, 20, 30});
  timer->sprite()->setOpacity(200);

  test::RecordingRenderer renderer;
  timer->draw(renderer, Affine::translation(5, 7));
  ASSERT_EQ(renderer.batches.size(), 1u);
  const auto& batch = renderer.batches[0];
  ASSERT_NE(batch.texture, nullptr);
  EXPECT_EQ(batch.texture->name, "bar.png");
  ASSERT_EQ(batch.vertices.size(), 6u);
  for (const Vertex& v : batch.vertices) {
    // Takes the translation back out, leaving the point in the timer's own space.
    Vec2 local = v.position - Vec2(5, 7);
    EXPECT_GE(local.x, 0);
    EXPECT_LE(local.x, size.width / 4 + 1e-3f);
    EXPECT_FLOAT_EQ(v.uv.x, local.x / size.width);
    // Texture v runs down from the top while local y runs up, hence the 1 minus.
    EXPECT_FLOAT_EQ(v.uv.y, 1 - local.y / size.height);
    EXPECT_EQ(v.color, (Color4{10, 20, 30, 200}));
  }
  EXPECT_NEAR(areaOf(timer->shownPolygon()), size.width * size.height / 4, 1e-2);

  timer->setPercentage(0);
  // The renderer keeps adding batches, so the earlier one is cleared to show that an empty bar
  // draws nothing at all.
  renderer.batches.clear();
  timer->draw(renderer, Affine());
  EXPECT_TRUE(renderer.batches.empty());
}

TEST_F(ProgressTimerTest, ARadialTimerDrawsItsSweepAsAFan) {
  timer->setPercentage(50);
  test::RecordingRenderer renderer;
  timer->draw(renderer, Affine());
  ASSERT_EQ(renderer.batches.size(), 1u);
  // Centre, top, top right, right, bottom right, bottom: four triangles, each starting at the centre.
  const auto& vertices = renderer.batches[0].vertices;
  // A fan of six points has 6 - 2 = 4 triangles of three vertices each.
  ASSERT_EQ(vertices.size(), 12u);
  const Size size = timer->contentSize();
  for (size_t i = 0; i < vertices.size(); i += 3) {
    EXPECT_FLOAT_EQ(vertices[i].position.x, size.width / 2);
    EXPECT_FLOAT_EQ(vertices[i].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(vertices[i].uv.y, 0.5f);
  }
  // Half a turn clockwise from twelve o'clock covers just the right half.
  for (const Vertex& v : vertices) EXPECT_GE(v.position.x, size.width / 2 - 1e-3f);
}
