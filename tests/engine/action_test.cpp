/*
 * Drives actions on a node tick by tick and compares the node's state with values worked out
 * beforehand. The fixture puts the node into a running scene; a test starts an action with
 * runAction, which changes nothing until the next tick, and then advances the headless host. The
 * clock runs at 60 ticks a second, so 0.1 s is 6 ticks. Where a test asks for an exact float, an
 * action that ends merely close to its target fails.
 */
#include "eng/action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/headless.h"

using namespace eng;

namespace {

// The host is declared first, so it is there before the scene and the node are made and goes after
// them.
struct ActionTest : ::testing::Test {
  HeadlessHost host;
  Ref<Scene> scene = Scene::create();
  Ref<Node> node = Node::create();

  void SetUp() override {
    scene->addChild(node);
    director().runWithScene(scene);
  }
};

}  // namespace

TEST_F(ActionTest, BounceAfterDelayEndsExactlyOnTime) {
  int64_t endTick = 0;
  // The delay is 30 ticks and each scale 6, so the callback runs at 30 + 3 * 6 = 48, in the same
  // tick that ends the last scale.
  node->runAction(sequence({delay(0.5), scaleTo(0.1, 1.2f, 0.9f), scaleTo(0.1, 0.85f, 1.0f), scaleTo(0.1, 1.0f),
                            callFunc([&] { endTick = director().ticks(); })}));
  host.advanceTicks(30);
  EXPECT_EQ(node->scaleX(), 1.0f);  // still in the delay
  host.advanceTicks(6);
  EXPECT_EQ(node->scaleX(), 1.2f);
  EXPECT_EQ(node->scaleY(), 0.9f);
  host.advanceTicks(12);
  EXPECT_EQ(endTick, 48);
  EXPECT_EQ(node->scaleX(), 1.0f);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, ToActionsEndExactlyOnTheirTargets) {
  node->setPosition(3.3f, 7.7f);
  node->runAction(spawn({moveTo(0.35, {123.456f, -9.87f}), rotateTo(0.2, -5.5f), fadeTo(0.15, 125),
                         easeBackOut(scaleTo(0.3, 0.33f, 0.0f))}));
  // After 12 ticks the turn is done; after 24 so is the longest part, the move of 21 ticks.
  host.advanceSeconds(0.2);
  EXPECT_EQ(node->rotation(), -5.5f);
  host.advanceSeconds(0.2);
  EXPECT_EQ(node->position(), Vec2(123.456f, -9.87f));
  EXPECT_EQ(node->opacity(), 125);
  EXPECT_EQ(node->scaleX(), 0.33f);
  EXPECT_EQ(node->scaleY(), 0.0f);
}

TEST_F(ActionTest, ProgressIsElapsedOverDuration) {
  node->runAction(moveBy(1.0, {60, 0}));
  host.advanceTicks(15);
  EXPECT_FLOAT_EQ(node->position().x, 15);
  node->stopAllActions();
  host.advanceTicks(15);
  EXPECT_FLOAT_EQ(node->position().x, 15);
}

TEST_F(ActionTest, ZeroDurationAndInstantsChainInOneTick) {
  std::string log;
  node->runAction(sequence({scaleTo(0, 2.0f), callFunc([&] { log += 'a'; }), hide(), callFunc([&] { log += 'b'; }),
                            delay(0.1), callFunc([&] { log += 'c'; })}));
  EXPECT_EQ(log, "");
  host.advanceTicks(1);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(node->scale(), 2.0f);
  EXPECT_FALSE(node->isVisible());
  // The delay began within the first tick, so five more complete its 6.
  host.advanceTicks(5);
  EXPECT_EQ(log, "abc");
}

TEST_F(ActionTest, ActionsWaitForANodeThatIsNotRunning) {
  Ref<Node> later = Node::create();
  later->runAction(moveTo(0.5, {100, 0}));
  host.advanceSeconds(1);
  EXPECT_EQ(later->position().x, 0);
  scene->addChild(later);
  host.advanceSeconds(0.25);
  EXPECT_FLOAT_EQ(later->position().x, 50);
  later->pause();
  host.advanceSeconds(1);
  EXPECT_FLOAT_EQ(later->position().x, 50);
  later->resume();
  host.advanceSeconds(0.25);
  EXPECT_EQ(later->position().x, 100);
}

TEST_F(ActionTest, SeveralActionsApplyInStartOrder) {
  node->runAction(moveTo(0.5, {100, 0}));
  node->runAction(moveTo(0.5, {0, 100}));  // started later, so it wins each tick
  host.advanceSeconds(0.5);
  EXPECT_EQ(node->position(), Vec2(0, 100));
}

TEST_F(ActionTest, RepeatAndRepeatForever) {
  int n = 0;
  node->runAction(repeat(sequence({delay(0.1), callFunc([&] { ++n; })}), 5));
  host.advanceSeconds(2);
  EXPECT_EQ(n, 5);
  int m = 0;
  // One pass takes 12 ticks, so 120 ticks hold exactly 10 of them. The earlier repeat has ended by
  // itself, which leaves one running action.
  node->runAction(repeatForever(sequence({scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), callFunc([&] { ++m; })})));
  host.advanceSeconds(2);
  EXPECT_EQ(m, 10);
  EXPECT_EQ(node->scale(), 1.0f);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(ActionTest, HugeRepeatCountOfAnInstantBodyRunsOncePerTick) {
  int n = 0;
  // The count is the largest 32-bit value. Running all of it in one tick would hold up the game,
  // so ten ticks must give ten calls.
  node->runAction(repeat(callFunc([&] { ++n; }), 4294967295u));
  host.advanceTicks(10);
  EXPECT_EQ(n, 10);
}

TEST_F(ActionTest, JumpsReturnToTheLineAndEndOnTarget) {
  node->setPosition(10, 10);
  // Two hops in 30 ticks are 15 each, so the first peaks at tick 7.5, 20 above the start; tick 8
  // is close enough for the tolerance.
  node->runAction(jumpBy(0.5, {0, 0}, 20, 2));
  host.advanceTicks(8);  // a quarter: top of the first hop
  EXPECT_NEAR(node->position().y, 30, 0.5);
  host.advanceTicks(7);  // half: back on the line
  EXPECT_NEAR(node->position().y, 10, 0.5);
  host.advanceTicks(15);
  EXPECT_EQ(node->position(), Vec2(10, 10));
  node->runAction(jumpTo(0.5, {0, 0}, 20, 2));
  host.advanceSeconds(0.5);
  EXPECT_EQ(node->position(), Vec2(0, 0));
}

TEST_F(ActionTest, EasesStartAndEndOnTheirEnds) {
  using Maker = ActionRef (*)(ActionRef);
  // easeOut also needs a rate, so a lambda without captures supplies it and still fits the
  // function pointer type.
  const Maker eases[] = {easeBackIn, easeBackOut, easeBounceOut, easeSineOut,
                         [](ActionRef a) { return easeOut(a, 1.0); }};
  for (Maker ease : eases) {
    node->setPosition(0, 0);
    node->runAction(ease(moveTo(0.3, {77.7f, 0})));
    host.advanceSeconds(0.3);
    EXPECT_EQ(node->position().x, 77.7f);
  }
  // Back-out overshoots on the way, back-in dips below the start.
  node->setPosition(0, 0);
  node->runAction(easeBackOut(moveTo(1.0, {100, 0})));
  float most = 0;
  for (int i = 0; i < 60; ++i) {
    host.advanceTicks(1);
    most = std::max(most, node->position().x);
  }
  EXPECT_GT(most, 100);
  node->setPosition(0, 0);
  node->runAction(easeBackIn(moveTo(1.0, {100, 0})));
  host.advanceTicks(10);
  EXPECT_LT(node->position().x, 0);
}

TEST_F(ActionTest, CallbackWithNodeAndDatum) {
  Node* got = nullptr;
  int datum = 0;
  node->runAction(sequence({delay(0.1), callFuncWith([&](Node* n, int d) { got = n, datum = d; }, 2)}));
  host.advanceSeconds(0.1);
  EXPECT_EQ(got, node.get());
  EXPECT_EQ(datum, 2);
}
