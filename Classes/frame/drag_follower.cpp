/*
 * Follows one touch by its id: began stores the id and the tile, moved finds that touch again in
 * later sets, and ended, once its set holds that touch, or abandon clears both.
 */
#include "frame/drag_follower.h"

#include <utility>

int DragFollower::began(const eng::TouchSet& touches, const Pick& pick) {
  if (touch_) return 0;
  for (const eng::Touch* touch : touches) {
    if (!touch) continue;
    if (const int tile = pick(*touch); tile != 0) {
      touch_ = touch->id;
      tile_ = tile;
      return tile;
    }
  }
  return 0;
}

const eng::Touch* DragFollower::moved(const eng::TouchSet& touches) const {
  if (!touch_) return nullptr;
  for (const eng::Touch* touch : touches) {
    if (touch && touch->id == *touch_) return touch;
  }
  return nullptr;
}

DragFollower::End DragFollower::ended(const eng::TouchSet& touches) {
  if (!touch_) {
    for (const eng::Touch* touch : touches) {
      if (touch) return {EndKind::NoDrag, 0, touch};
    }
    return {};
  }
  const eng::Touch* touch = moved(touches);
  if (!touch) return {};
  touch_.reset();
  // The tile is read and zeroed in one step, so tile() gives 0 once the drop is reported.
  return {EndKind::Drop, std::exchange(tile_, 0), touch};
}

int DragFollower::abandon() {
  touch_.reset();
  return std::exchange(tile_, 0);
}
