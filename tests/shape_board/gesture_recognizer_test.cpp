/*
 * Feeds touches with explicit millisecond times to the recognizer, so that each limit can be
 * tested on its exact edge without a real clock. A touch runs through touchBegan, perhaps
 * touchMoved, then touchEnded, which returns a swipe or a long tap at once. Other completed
 * touches are counted as taps, and advance() reports the result when the wait that began with the
 * first of them is over. That count lives on in the recognizer, so a test has to let the wait run
 * out before it starts an unrelated case.
 */
#include "shape_board/gesture_recognizer.h"

#include <gtest/gtest.h>

using namespace shape_rules;
using Kind = Gesture::Kind;

namespace {

// A window twice as wide as high, so the two axes have different thresholds: 30 per mille is 60 units
// across and 30 units up.
struct GestureTest : ::testing::Test {
  GestureRecognizer recognizer{2000, 1000};

  // touchMoved carries no position: it only marks the touch as moved. Distance comes from the
  // begin and end points, so the points may differ even when moves is false.
  std::optional<Gesture> stroke(std::int64_t at, DesignPoint from, DesignPoint to, std::int64_t lasting,
                                bool moves = true) {
    recognizer.touchBegan(at, from);
    if (moves) recognizer.touchMoved();
    return recognizer.touchEnded(at + lasting, to);
  }
  // A tap lasts 80 ms, so tap(1000) ends at 1080 and its wait ends at 1330.
  std::optional<Gesture> tap(std::int64_t at, DesignPoint where = {100, 100}) {
    return stroke(at, where, where, 80, false);
  }
};

struct SwipeCase {
  float dx;
  float dy;
  std::int64_t ms;
  std::optional<SwipeDirection> direction;
};

}  // namespace

TEST_F(GestureTest, SwipeThresholdsAndDirections) {
  // The larger of |dx| and |dy| picks the axis, and only that axis's threshold counts. {50, 40} is
  // 25 per mille across, short of 30, and fails although its 40 per mille upwards would have been
  // enough.
  const std::vector<SwipeCase> cases = {
      {60, 0, 100, std::nullopt},  // exactly 30 per mille of the width is not more than it
      {60.5f, 0, 100, SwipeDirection::Right},
      {-60.5f, 0, 100, SwipeDirection::Left},
      {0, 30, 100, std::nullopt},  // exactly 30 per mille of the height
      {0, 30.5f, 100, SwipeDirection::Up},
      {0, -30.5f, 100, SwipeDirection::Down},
      {200, 0, 499, SwipeDirection::Right},
      {200, 0, 500, std::nullopt},    // must end less than 500 ms after it began
      {200, 200, 100, std::nullopt},  // a diagonal with |dx| = |dy| is never a swipe
      {-200, 200, 100, std::nullopt},
      {200, 199, 100, SwipeDirection::Right},
      {199, -200, 100, SwipeDirection::Down},
      {50, 40, 100, std::nullopt},  // mostly across, and not far enough across
  };
  std::int64_t at = 0;
  for (const SwipeCase& c : cases) {
    at += 10000;
    const std::optional<Gesture> gesture = stroke(at, {1000, 500}, {1000 + c.dx, 500 + c.dy}, c.ms);
    recognizer.advance(at + 5000);  // count out the taps the misses leave
    if (!c.direction) {
      EXPECT_FALSE(gesture) << c.dx << "," << c.dy << " in " << c.ms;
      continue;
    }
    ASSERT_TRUE(gesture) << c.dx << "," << c.dy << " in " << c.ms;
    EXPECT_EQ(gesture->kind, Kind::Swipe);
    EXPECT_EQ(gesture->direction, *c.direction) << c.dx << "," << c.dy;
    EXPECT_EQ(recognizer.lastSwipe(), c.direction);
  }
}

TEST(GestureExamples, AHundredUnitsRightInThreeHundredMilliseconds) {
  GestureRecognizer recognizer(1024, 768);
  recognizer.touchBegan(1000, {300, 400});
  recognizer.touchMoved();
  const std::optional<Gesture> swipe = recognizer.touchEnded(1300, {400, 400});
  ASSERT_TRUE(swipe);
  EXPECT_EQ(swipe->kind, Kind::Swipe);
  EXPECT_EQ(swipe->direction, SwipeDirection::Right);
  EXPECT_FLOAT_EQ(swipe->distance, 100);
  // 100 units in 300 ms: speed is in units per millisecond.
  EXPECT_NEAR(swipe->speed, 0.3333f, 0.0001f);
  EXPECT_FALSE(recognizer.tapWaitEndsAt());

  // The same drag taking 600 ms is no swipe; it is counted as a tap.
  recognizer.touchBegan(5000, {300, 400});
  recognizer.touchMoved();
  EXPECT_FALSE(recognizer.touchEnded(5600, {400, 400}));
  // The wait runs 250 ms from the release: 5600 + 250.
  EXPECT_EQ(recognizer.tapWaitEndsAt(), 5850);
}

TEST_F(GestureTest, LongTapFromTwoSecondsAtRelease) {
  EXPECT_FALSE(stroke(0, {10, 10}, {10, 10}, 1999, false));  // a tap
  // The 1999 ms touch counted as a tap; its wait ends at 2249 and is cleared here, so the last
  // check sees only the long taps.
  recognizer.advance(5000);
  const std::optional<Gesture> exact = stroke(10000, {10, 10}, {12, 11}, 2000, false);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->kind, Kind::LongTap);
  // The gesture reports where the finger was lifted, not where it came down.
  EXPECT_FLOAT_EQ(exact->point.x, 12);
  const std::optional<Gesture> held = stroke(20000, {10, 10}, {10, 10}, 2500, false);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->kind, Kind::LongTap);
  EXPECT_FALSE(recognizer.tapWaitEndsAt());  // no tap is counted
}

TEST_F(GestureTest, ASlowDragThatIsNoSwipeEndsAsALongTap) {
  // 800 units is far enough for a swipe, but 3000 ms is too slow, so the long tap rule applies,
  // and having moved does not rule it out.
  const std::optional<Gesture> gesture = stroke(0, {100, 100}, {900, 100}, 3000);
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->kind, Kind::LongTap);
}

TEST_F(GestureTest, ASingleTapIsReportedWhenTheWaitEnds) {
  EXPECT_FALSE(tap(1000, {40, 50}));
  EXPECT_EQ(recognizer.tapWaitEndsAt(), 1080 + 250);
  // The end of the wait is inclusive: nothing at 1329, the tap at 1330.
  EXPECT_FALSE(recognizer.advance(1329));
  const std::optional<Gesture> gesture = recognizer.advance(1330);
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->kind, Kind::Tap);
  EXPECT_FLOAT_EQ(gesture->point.x, 40);
  EXPECT_FLOAT_EQ(gesture->point.y, 50);
  EXPECT_FALSE(recognizer.advance(5000));  // once per wait
}

TEST_F(GestureTest, TwoQuickTapsAreOneDoubleTapThreeAreNothing) {
  tap(1000);
  tap(1150, {70, 80});
  EXPECT_FALSE(recognizer.advance(1329));
  // The second tap neither reports at once nor extends the wait, which still ends 250 ms after the
  // first tap. The point is that of the later tap.
  const std::optional<Gesture> twice = recognizer.advance(1330);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->kind, Kind::DoubleTap);
  EXPECT_FLOAT_EQ(twice->point.x, 70);

  tap(3000);
  tap(3100);
  tap(3200);
  // All three taps end by 3280, before the wait is over at 3330, so the count is 3 and no gesture
  // fits.
  EXPECT_FALSE(recognizer.advance(4000));

  tap(6000);  // the count starts afresh
  const std::optional<Gesture> once = recognizer.advance(6330);
  ASSERT_TRUE(once);
  EXPECT_EQ(once->kind, Kind::Tap);
}

TEST_F(GestureTest, ATapWhoseTouchMovedIsNoTapButStillCountsTowardsADoubleTap) {
  // 10 units is 5 per mille, too short for a swipe. The touch is counted, but its moved flag
  // withholds the single tap.
  EXPECT_FALSE(stroke(1000, {100, 100}, {110, 100}, 80));
  EXPECT_FALSE(recognizer.advance(1330));

  stroke(2000, {100, 100}, {110, 100}, 80);
  tap(2100);
  const std::optional<Gesture> gesture = recognizer.advance(2330);
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->kind, Kind::DoubleTap);
}

TEST_F(GestureTest, ASwipeDuringTheWaitNeitherCancelsItNorCounts) {
  tap(1000);
  ASSERT_TRUE(stroke(1100, {100, 100}, {400, 100}, 50));
  tap(1200);
  // Had the swipe counted, the total would be 3 and nothing would come. Had it cancelled the wait,
  // the tap ending at 1280 would have begun a new one lasting until 1530.
  const std::optional<Gesture> gesture = recognizer.advance(1330);
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->kind, Kind::DoubleTap);
}

// The wait reads the moved flag of the latest touch.
TEST_F(GestureTest, AMovedTouchDuringTheWaitSpoilsTheSingleTap) {
  tap(1000);
  ASSERT_TRUE(stroke(1100, {100, 100}, {400, 100}, 50));
  EXPECT_FALSE(recognizer.advance(1330));
}

TEST_F(GestureTest, AnEndWithoutABeginIsNoGesture) {
  EXPECT_FALSE(recognizer.touchEnded(9000, {500, 500}));
  EXPECT_FALSE(recognizer.tapWaitEndsAt());
  tap(10000);
  EXPECT_FALSE(recognizer.touchEnded(10100, {500, 500}));  // the touch already ended
  // If the stray end at 10100 had counted, this would be a double tap.
  const std::optional<Gesture> gesture = recognizer.advance(10330);
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->kind, Kind::Tap);
}

TEST(GestureWindow, AZeroSizedWindowHasNoSwipes) {
  GestureRecognizer recognizer(0, 0);
  recognizer.touchBegan(0, {0, 0});
  recognizer.touchMoved();
  // 300 units exceeds any share of a zero width, so a bare comparison with the threshold would
  // wrongly see a swipe.
  EXPECT_FALSE(recognizer.touchEnded(100, {300, 0}));
}

TEST(GestureWindow, ASwipeWithinOneMillisecondHasAFiniteSpeed) {
  GestureRecognizer recognizer(1000, 1000);
  recognizer.touchBegan(50, {0, 0});
  const std::optional<Gesture> swipe = recognizer.touchEnded(50, {100, 0});
  ASSERT_TRUE(swipe);
  // No time passed, so the duration is taken as 1 ms, giving 100 / 1. The swipe is also found
  // without touchMoved.
  EXPECT_FLOAT_EQ(swipe->speed, 100);
}

TEST(GestureSettingsData, AScreenMayPassItsOwnThresholds) {
  GestureSettings settings;
  settings.swipeMinPerMille = 100;
  settings.longTapMinMs = 1000;
  settings.tapWaitMs = 400;
  GestureRecognizer recognizer(1000, 1000, settings);
  recognizer.touchBegan(0, {0, 0});
  // The default of 30 per mille would have made this a swipe; here it is a tap, whose wait ends at
  // 100 + 400.
  EXPECT_FALSE(recognizer.touchEnded(100, {90, 0}));  // 90 per mille is short of 100
  EXPECT_EQ(recognizer.tapWaitEndsAt(), 500);
  recognizer.advance(500);
  recognizer.touchBegan(1000, {0, 0});
  const std::optional<Gesture> gesture = recognizer.touchEnded(2000, {0, 0});
  ASSERT_TRUE(gesture);
  EXPECT_EQ(gesture->kind, Kind::LongTap);
}
