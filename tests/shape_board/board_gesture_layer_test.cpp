/*
 * Checks how XTLayer turns raw touches into taps, double taps, long taps and swipes. GestureLog
 * overrides the hooks and records their calls, and the fixture puts it in a running scene and
 * sends it touches through the harness host. Strokes are measured in ticks, because the outcome
 * depends on how long a touch lasts and how much time passes after its release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "shape_board/xt_layer.h"

using eng::Vec2;

namespace {

// Writes down every hook the base layer calls, in order.
class GestureLog : public XTLayer {
 public:
  static eng::Ref<GestureLog> create() {
    eng::Ref<GestureLog> layer(new GestureLog());
    // Touch is switched on here so that the layer receives the touches the tests send.
    layer->setTouchEnabled(true);
    return layer;
  }

  std::vector<std::string> calls;
  // Set by the three tap hooks only; a swipe leaves it alone.
  Vec2 where;
  // The values of the latest swipe, kept until another one overwrites them.
  XTTouchDirection direction = XTTouchDirectionRight;
  float distance = 0;
  float speed = 0;

  void xtTouchesBegan(const eng::TouchSet&) override { calls.push_back("began set"); }
  void xtTouchesEnded(const eng::TouchSet&) override { calls.push_back("ended set"); }
  void xtTouchesCancelled(const eng::TouchSet&) override { calls.push_back("cancelled set"); }
  void xtTouchesBegan(Vec2) override { calls.push_back("began point"); }
  void xtTouchesEnded(Vec2) override { calls.push_back("ended point"); }
  void xtTapGesture(Vec2 p) override { note("tap", p); }
  void xtDoubleTapGesture(Vec2 p) override { note("double tap", p); }
  void xtLongTapGesture(Vec2 p) override { note("long tap", p); }
  void xtSwipeGesture(XTTouchDirection d, float dist, float v) override {
    calls.push_back("swipe");
    direction = d;
    distance = dist;
    speed = v;
  }

  // The gestures alone.
  std::vector<std::string> gestures() const {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      // The raw hooks are logged with the endings " set" and " point", which no gesture name
      // contains.
      if (c.find(" set") == std::string::npos && c.find(" point") == std::string::npos) out.push_back(c);
    }
    return out;
  }

 private:
  void note(const char* what, Vec2 p) {
    calls.push_back(what);
    where = p;
  }
};

using Gestures = std::vector<std::string>;

struct GestureLayer : ::testing::Test {
  test::Harness h;
  GestureLog* layer = nullptr;
  // Each stroke takes a new id, so two strokes are never taken for one touch.
  int nextId = 1;

  void SetUp() override {
    eng::Ref<GestureLog> made = GestureLog::create();
    layer = made;
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    scene->addChild(made);
    h.run(scene);
    h.advanceTicks(1);
  }
  // A touch from `from` to `to`, released `ticks` ticks after it began (moving in between if the points differ).
  void stroke(Vec2 from, Vec2 to, int64_t ticks) {
    // One tick after the press and ticks - 1 more put the release exactly ticks after the start.
    // The final tick lets the layer handle that release.
    const int id = nextId++;
    h.host().touchDown(id, from);
    h.advanceTicks(1);
    // A still touch sends no move at all.
    if (from != to) h.host().touchMove(id, to);
    h.advanceTicks(ticks - 1);
    h.host().touchUp(id, to);
    h.advanceTicks(1);
  }
};

}  // namespace

TEST_F(GestureLayer, ATapIsReportedWhenTheTapWaitEnds) {
  stroke({100, 100}, {100, 100}, 5);
  // The stroke's last tick handles the release. Fourteen more stay silent, and the fifteenth makes
  // 15 / 60 = 0.25 s.
  h.advanceTicks(14);
  EXPECT_EQ(layer->gestures(), Gestures{});
  h.advanceTicks(1);  // 0.25 s after the end
  EXPECT_EQ(layer->gestures(), Gestures{"tap"});
  EXPECT_FLOAT_EQ(layer->where.x, 100);
}

TEST_F(GestureLayer, TwoQuickTapsAreADoubleTapAndThreeAreNothing) {
  // Each stroke takes 3 + 1 = 4 ticks, so the second tap falls well within the 15-tick wait and
  // both are judged together.
  stroke({100, 100}, {100, 100}, 3);
  stroke({100, 100}, {100, 100}, 3);
  h.advance(0.5);
  EXPECT_EQ(layer->gestures(), Gestures{"double tap"});
  layer->calls.clear();
  for (int i = 0; i < 3; ++i) stroke({100, 100}, {100, 100}, 3);
  h.advance(0.5);
  EXPECT_EQ(layer->gestures(), Gestures{});
}

TEST_F(GestureLayer, AHeldTouchIsALongTapAtItsRelease) {
  // A long tap is reported with the release itself, with no tap wait. The half second after it
  // would reveal a late tap.
  stroke({300, 300}, {300, 300}, eng::ticksFor(2.5));
  EXPECT_EQ(layer->gestures(), Gestures{"long tap"});
  h.advance(0.5);
  EXPECT_EQ(layer->gestures(), Gestures{"long tap"}) << "no tap is counted";
}

TEST_F(GestureLayer, AQuickDragIsASwipeTimedInGameMilliseconds) {
  stroke({400, 300}, {500, 300}, eng::ticksFor(0.3));
  ASSERT_EQ(layer->gestures(), Gestures{"swipe"});
  EXPECT_EQ(layer->direction, XTLayer::XTTouchDirectionRight);
  EXPECT_FLOAT_EQ(layer->distance, 100);
  // 100 points in 300 ms, so the speed is in points per millisecond, about 0.333.
  EXPECT_NEAR(layer->speed, 100.0 / 300.0, 1e-6);
  // The hooks run around the decision: the swipe comes before the end hooks.
  EXPECT_EQ(layer->calls, (Gestures{"began point", "began set", "swipe", "ended point", "ended set"}));

  layer->calls.clear();
  // The y value falls from 300 to 200 and counts as down, so y grows upwards.
  stroke({400, 300}, {400, 200}, eng::ticksFor(0.3));
  EXPECT_EQ(layer->direction, XTLayer::XTTouchDirectionDown);
}

TEST_F(GestureLayer, ASlowDragIsNoSwipeAndAMovedTouchNoTap) {
  // The same 100 points as the swipe above, but over 0.6 s. The wait that follows outlasts the
  // 0.25 s tap wait, so a tap would have shown.
  stroke({400, 300}, {500, 300}, eng::ticksFor(0.6));
  h.advance(0.5);
  EXPECT_EQ(layer->gestures(), Gestures{});
}

TEST_F(GestureLayer, ACancelledTouchMakesNoGesture) {
  h.host().touchDown(9, {100, 100});
  h.advanceTicks(1);
  h.host().touchCancel(9, {100, 100});
  h.advanceTicks(1);
  h.advance(0.5);
  // A cancel calls only its set hook: neither end hook runs, and no tap follows.
  EXPECT_EQ(layer->calls, (Gestures{"began point", "began set", "cancelled set"}));
}
