/*
 * Drives a DragFollower through began, moved, ended and abandon and checks which finger owns the
 * drag and what each call reports. began takes the touches that went down and a function that maps
 * a touch to a tile, here tileAt. The follower hands back pointers to the very Touch objects it
 * was given, so each test keeps its touches as locals.
 */
#include "frame/drag_follower.h"

#include <gtest/gtest.h>

using eng::Touch;
using eng::TouchSet;
using EndKind = DragFollower::EndKind;

namespace {

// Touches on a line of tiles: a touch with an x from 1 to 4 lies on that tile, any other x on none.
int tileAt(const Touch& touch) {
  // The cast drops the fraction, so x 4.9 lies on tile 4 and 0.5 on none. Zero means no tile, as
  // it does in what began returns.
  const int x = static_cast<int>(touch.location.x);
  return x >= 1 && x <= 4 ? x : 0;
}

Touch at(int id, float x) {
  Touch touch;
  touch.id = id;
  touch.location = {x, 0};
  return touch;
}

}  // namespace

TEST(DragFollower, FollowsTheTouchThatPickedATileUntilItEnds) {
  DragFollower drag;
  Touch first = at(1, 2);
  EXPECT_EQ(drag.began({&first}, tileAt), 2);
  EXPECT_TRUE(drag.isDragging());
  EXPECT_EQ(drag.tile(), 2);
  EXPECT_EQ(drag.moved({&first}), &first);
  const DragFollower::End end = drag.ended({&first});
  EXPECT_EQ(end.kind, EndKind::Drop);
  EXPECT_EQ(end.tile, 2);
  EXPECT_EQ(end.touch, &first);
  EXPECT_FALSE(drag.isDragging());
  EXPECT_EQ(drag.tile(), 0);
}

TEST(DragFollower, ATouchOnNoTileStartsNoDragAndDoesNotBlockTheNext) {
  DragFollower drag;
  Touch resting = at(1, 9);
  EXPECT_EQ(drag.began({&resting}, tileAt), 0);
  EXPECT_FALSE(drag.isDragging());
  EXPECT_EQ(drag.moved({&resting}), nullptr);
  Touch picking = at(2, 3);
  EXPECT_EQ(drag.began({&picking}, tileAt), 3);
  EXPECT_EQ(drag.ended({&resting}).kind, EndKind::Ignored) << "the resting finger lifts during the drag";
  EXPECT_TRUE(drag.isDragging());
  EXPECT_EQ(drag.ended({&picking}).tile, 3);
  const DragFollower::End idle = drag.ended({&resting});
  EXPECT_EQ(idle.kind, EndKind::NoDrag);
  EXPECT_EQ(idle.touch, &resting);
}

TEST(DragFollower, ASecondFingerIsIgnoredWhileADragIsOn) {
  DragFollower drag;
  Touch first = at(1, 1);
  Touch second = at(2, 4);
  ASSERT_EQ(drag.began({&first}, tileAt), 1);
  // The touch lies on tile 4, yet 0 comes back and the drag stays on tile 1.
  EXPECT_EQ(drag.began({&second}, tileAt), 0);
  EXPECT_EQ(drag.tile(), 1);
  EXPECT_EQ(drag.moved({&second}), nullptr);
  EXPECT_EQ(drag.moved({&second, &first}), &first);
  EXPECT_EQ(drag.ended({&second}).kind, EndKind::Ignored);
  EXPECT_EQ(drag.ended({&second, &first}).tile, 1);
}

TEST(DragFollower, ASetOfNewTouchesIsFollowedByTheFirstThatPicks) {
  DragFollower drag;
  Touch off = at(1, 0);
  Touch on = at(2, 4);
  // The null entry is passed over and x 0 gives no tile, so the third touch picks tile 4.
  EXPECT_EQ(drag.began({nullptr, &off, &on}, tileAt), 4);
  EXPECT_EQ(drag.moved({&on}), &on);
  // An empty set during a drag is Ignored rather than NoDrag, since the drag goes on.
  EXPECT_EQ(drag.ended({}).kind, EndKind::Ignored);
}

TEST(DragFollower, AbandoningHandsBackTheTileOnce) {
  DragFollower drag;
  Touch touch = at(1, 2);
  ASSERT_EQ(drag.began({&touch}, tileAt), 2);
  EXPECT_EQ(drag.abandon(), 2);
  EXPECT_EQ(drag.abandon(), 0);
  EXPECT_EQ(drag.ended({&touch}).kind, EndKind::NoDrag) << "its touch no longer drags anything";
}
