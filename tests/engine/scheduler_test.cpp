/*
 * Drives a headless engine tick by tick and checks in which ticks scheduled callbacks run, at
 * sixty ticks to the second. Tests of exact timing compare a shared list of tick numbers that
 * record() fills; the others count or mark their calls in local variables. The tests move time by
 * advancing the host, so a timer's due tick follows from the tick in which it was scheduled. The
 * fixture runs a scene with one node before each test, because a node's timers count only once it
 * has entered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/headless.h"

using namespace eng;

namespace {

// Members are built in this order and destroyed in reverse, so the host is there before the nodes
// and outlives them.
struct SchedulerTest : ::testing::Test {
  HeadlessHost host;
  Ref<Scene> scene = Scene::create();
  Ref<Node> node = Node::create();
  std::vector<int64_t> calls;

  void SetUp() override {
    scene->addChild(node);
    director().runWithScene(scene);
  }
  // Reads the tick number when the timer fires, not when it is scheduled, so `calls` holds
  // absolute ticks since the host started.
  std::function<void()> record() {
    return [this] { calls.push_back(director().ticks()); };
  }
};

}  // namespace

TEST_F(SchedulerTest, RepeatingFirstCallComesOneIntervalAfterScheduling) {
  node->schedule("tick", record(), 1.0);
  host.advanceSeconds(3.5);
  EXPECT_EQ(calls, (std::vector<int64_t>{60, 120, 180}));
}

// A delay never falls in the tick that is already over: 0.0 s and 0.01 s (0.6 of a tick) both give
// the next one. The expected tick is relative to `start`, as the cases run one after another on
// the same clock.
TEST_F(SchedulerTest, DelaysAreCountedInWholeTicks) {
  struct Case {
    double delay;
    int64_t tick;
  } cases[] = {{0.0, 1}, {0.25, 15}, {1.0, 60}, {0.3, 18}, {0.01, 1}, {2.5, 150}};
  for (const Case& c : cases) {
    calls.clear();
    int64_t start = director().ticks();
    node->scheduleOnce("once", record(), c.delay);
    host.advanceSeconds(3);
    ASSERT_EQ(calls.size(), 1u) << c.delay;
    EXPECT_EQ(calls[0] - start, c.tick) << c.delay;
  }
}

// A time too long to count in ticks is simply never reached.
TEST_F(SchedulerTest, AnEndlessDelayNeverFalls) {
  node->scheduleOnce("never", record(), 1e300);
  node->schedule("rarely", record(), 1e300);
  host.advanceSeconds(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerTest, EveryTickAndLimitedCalls) {
  node->scheduleEveryTick("frame", record());
  host.advanceTicks(3);
  EXPECT_EQ(calls, (std::vector<int64_t>{1, 2, 3}));
  node->unschedule("frame");
  calls.clear();
  // The last argument limits the total number of calls, the first included. Scheduled at tick 3
  // with an interval of 30 ticks, they fall at 33, 63 and 93.
  node->schedule("three", record(), 0.5, 3);
  host.advanceSeconds(5);
  EXPECT_EQ(calls, (std::vector<int64_t>{33, 63, 93}));
}

// The delay replaces the interval before the first call only: 30 ticks, then 60 more each time.
TEST_F(SchedulerTest, DelayBeforeTheFirstCallOfARepeatingTimer) {
  node->schedule("d", record(), 1.0, kRepeatForever, 0.5);
  host.advanceSeconds(2.6);
  EXPECT_EQ(calls, (std::vector<int64_t>{30, 90, 150}));
}

TEST_F(SchedulerTest, SchedulingAgainNeverDuplicates) {
  node->schedule("tick", record(), 1.0);
  host.advanceSeconds(0.5);
  // Scheduling a running key again leaves its phase alone: the call still comes at tick 60, where
  // a restart at tick 30 would move it to 90.
  node->schedule("tick", record(), 1.0);
  node->schedule("tick", record(), 1.0);
  host.advanceSeconds(1.6);
  EXPECT_EQ(calls, (std::vector<int64_t>{60, 120}));
}

TEST_F(SchedulerTest, MemberFunctionsAreKeyedByMethod) {
  struct Counter : Node {
    int a = 0, b = 0;
    void tickA() { ++a; }
    void tickB() { ++b; }
  };
  Ref<Counter> c(new Counter);
  scene->addChild(c);
  c->schedule(&Counter::tickA, 1.0);
  c->schedule(&Counter::tickA, 1.0);
  c->schedule(&Counter::tickB, 1.0);
  EXPECT_TRUE(c->isScheduled(&Counter::tickA));
  host.advanceSeconds(2);
  EXPECT_EQ(c->a, 2);
  EXPECT_EQ(c->b, 2);
  c->unschedule(&Counter::tickA);
  host.advanceSeconds(1);
  EXPECT_EQ(c->a, 2);
  EXPECT_EQ(c->b, 3);
}

// Both timers are due at tick 60 and "self" was scheduled first, so it removes "other" before its
// turn in the same tick.
TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
  int self = 0, other = 0;
  node->schedule(
      "self",
      [&] {
        ++self;
        node->unschedule("self");
        node->unschedule("other");
      },
      1.0);
  node->schedule(
      "other", [&] { ++other; }, 1.0);
  host.advanceSeconds(3);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(other, 0);
}

// The order holds across nodes: "a" belongs to another node, yet it runs between the two timers of
// `node`.
TEST_F(SchedulerTest, SameTickRunsInSchedulingOrder) {
  std::string order;
  node->scheduleOnce(
      "c", [&] { order += 'c'; }, 1.0);
  Ref<Node> other = Node::create();
  scene->addChild(other);
  other->scheduleOnce(
      "a", [&] { order += 'a'; }, 1.0);
  node->scheduleOnce(
      "b", [&] { order += 'b'; }, 1.0);
  host.advanceSeconds(1);
  EXPECT_EQ(order, "cab");
}

TEST_F(SchedulerTest, TimersWaitForTheNodeToEnterAndPauseWithIt) {
  Ref<Node> later = Node::create();
  later->scheduleOnce("x", record(), 1.0);
  // These 120 ticks don't count towards the delay, since the node is not in the scene yet.
  host.advanceSeconds(2);
  EXPECT_TRUE(calls.empty());
  scene->addChild(later);  // enters at tick 120: due at 180
  host.advanceSeconds(0.5);
  later->pause();
  host.advanceSeconds(5);
  EXPECT_TRUE(calls.empty());
  later->resume();  // 30 ticks were left
  host.advanceSeconds(1);
  EXPECT_EQ(calls, (std::vector<int64_t>{150 + 300 + 30}));
}

// A callback that pauses another node (a pause popup opening) holds that node's timers due in the same
// tick, and its resume gives them back the time they had left.
TEST_F(SchedulerTest, ANodePausedEarlierInTheTickDoesNotRunItsDueTimers) {
  Ref<Node> paused = Node::create();
  scene->addChild(paused);
  host.advanceTicks(1);
  int runs = 0;
  node->scheduleOnce(
      "pauser", [&] { paused->pause(); }, 1.0);
  paused->schedule(
      "due", [&] { ++runs; }, 1.0);
  // "pauser" was scheduled first, so it runs first in the tick where both fall due.
  host.advanceSeconds(1);
  EXPECT_EQ(runs, 0);
  host.advanceSeconds(2);
  EXPECT_EQ(runs, 0);
  paused->resume();
  // The held timer had no time left, so it runs in the first tick after the resume instead of
  // waiting another interval.
  host.advanceTicks(1);
  EXPECT_EQ(runs, 1);
}

// An interval of 0.1 s is 6 ticks, so the calls at ticks 6 and 12 come before the removal. The
// count of zero shows that the timer is gone, not just silent.
TEST_F(SchedulerTest, TimersEndWithTheirNode) {
  int n = 0;
  node->schedule(
      "t", [&] { ++n; }, 0.1);
  host.advanceSeconds(0.2);
  node->removeFromParent();
  host.advanceSeconds(1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, GlobalTimerOutlivesTheScene) {
  bool fired = false;
  director().scheduler().scheduleGlobal(
      "reset", [&] { fired = true; }, 2.5);
  director().replaceScene(Scene::create());
  // At 2.4 s the clock is at tick 144, six short of the 150 the timer was given.
  host.advanceSeconds(2.4);
  EXPECT_FALSE(fired);
  host.advanceSeconds(0.1);
  EXPECT_TRUE(fired);
}
