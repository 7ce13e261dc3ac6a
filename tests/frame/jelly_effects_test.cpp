/*
 * Runs the jelly effects on one node and samples its scale, rotation and position at chosen
 * moments of simulated time. The fixture puts the node into a running scene first, because its
 * actions advance only with the harness's ticks.
 */
#include "frame/jelly_effects.h"

#include <gtest/gtest.h>

#include "eng/director.h"
#include "harness.h"

using namespace eng;

namespace {

struct JellyTest : ::testing::Test {
  test::Harness h;
  Ref<Scene> scene = Scene::create();
  Ref<Node> node = Node::create();
  void SetUp() override {
    scene->addChild(node);
    h.run(scene);
  }
  void expectScale(float x, float y) {
    EXPECT_FLOAT_EQ(node->scaleX(), x);
    EXPECT_FLOAT_EQ(node->scaleY(), y);
  }
};

}  // namespace

TEST_F(JellyTest, BounceFromZeroPopsInAfterItsDelay) {
  // With a delay of 0.5 s and steps of 0.1 s, the step ends fall at 0.6, 0.7 and 0.8 s, which is
  // where the scale is read.
  node->setScale(0);
  JellyEffects::BouncingJelly_Circle(node, 0.1f, 0.5f);
  h.advance(0.5);
  expectScale(0, 0);
  h.advance(0.1);
  expectScale(1.2f, 0.9f);
  h.advance(0.1);
  expectScale(0.85f, 1.0f);
  h.advance(0.1);
  expectScale(1, 1);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(JellyTest, BounceVariantsEndOnTheirOwnScales) {
  using Bounce = void (*)(Node*, float, float);
  struct Case {
    const char* name;
    Bounce fn;
    float end;
    double lasts;
  } cases[] = {{"square", JellyEffects::BouncingJelly_Square, 1.0f, 0.3},
               {"labels", ShapeJellyEffects::BouncingJelly_Labels, 0.7f, 0.3},
               {"hexagon", ShapeJellyEffects::BouncingJelly_Hexagon, 0.8f, 0.3},
               {"rectangle", ShapeJellyEffects::BouncingJelly_Rectangle, 1.0f, 0.5}};
  for (const Case& c : cases) {
    node->setScale(0);
    node->setPosition(40, 40);
    c.fn(node, 0.1f, 0);
    // Stops one tick short of the end, so the two counts pin the duration to a single tick: 0.3 s
    // is 18 ticks, with the action still there after 17 and gone after 18.
    h.advance(c.lasts - 1.0 / 60);
    EXPECT_EQ(node->numberOfRunningActions(), 1) << c.name;
    h.advanceTicks(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0) << c.name;
    expectScale(c.end, c.end);
    EXPECT_EQ(node->position(), Vec2(40, 40)) << c.name;
  }
}

TEST_F(JellyTest, WobbleIgnoresItsDelay) {
  // A delay of 3 s that was obeyed would leave the scale at 1 for all of this test.
  JellyEffects::ShakingJelly_Square(node, 0.1f, 3);
  h.advance(0.1);
  expectScale(1.2f, 1.2f);
  h.advance(0.1);
  expectScale(1.0f, 1.2f);
  h.advance(0.3);
  expectScale(1, 1);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(JellyTest, EndlessHopRocksAndComesBackEveryCycle) {
  node->setPosition(100, 100);
  JellyEffects::Jumping_Circle(node, 0.3f, 2);
  // The wait of 2 s plus half of a 0.3 s hop.
  h.advance(2.15);  // in the middle of the first hop
  EXPECT_GT(node->position().y, 100);
  h.advance(0.15);
  EXPECT_FLOAT_EQ(node->rotation(), -5);
  expectScale(1.0f, 1.1f);
  h.advance(0.3);
  EXPECT_FLOAT_EQ(node->rotation(), 5);
  expectScale(1.1f, 1.0f);
  EXPECT_EQ(node->position(), Vec2(100, 100));
  // A cycle is the 2 s wait and two 0.3 s hops, 2.6 s in all, so the node must show the same pose
  // as at the end of the first one.
  h.advance(2.6);  // one more whole cycle
  EXPECT_EQ(node->position(), Vec2(100, 100));
  EXPECT_FLOAT_EQ(node->rotation(), 5);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
}
