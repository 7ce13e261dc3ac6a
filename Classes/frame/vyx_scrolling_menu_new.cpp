/*
 * Follows one finger over the cards, highlights the card under it and activates that card on
 * release if the release counts as a near-tap. A touch must begin on an item to be taken; moves
 * then choose the item again, and release, cancel or leaving the screen ends the tracking and
 * clears the highlight.
 */
#include "frame/vyx_scrolling_menu_new.h"

#include "eng/director.h"

using namespace eng;

namespace {

constexpr float kNearTap = 15;

// The centre box, in fractions of the window: a release outside it chooses nothing after a move.
bool insideBox(Vec2 p, Size win) {
  // In a 1024 by 768 window the box is x 276..758 and y 187..570, edges excluded.
  return win.width * 276 / 1024 < p.x && p.x < win.width * 758 / 1024 && win.height * 187 / 768 < p.y &&
         p.y < win.height * 570 / 768;
}

}  // namespace

Ref<VYXScrollingMenuNew> VYXScrollingMenuNew::create(std::vector<Ref<MenuItem>> items) {
  Ref<VYXScrollingMenuNew> menu(new VYXScrollingMenuNew());
  if (!menu->init(std::move(items))) return nullptr;
  return menu;
}

bool VYXScrollingMenuNew::Is_Near_Tap(float beganX, float movedX, Vec2 end, Size win) {
  float endX = end.x;
  // The difference is signed, so it limits the distance only on the side of the last move. Began
  // 400, moved 420: an end at 410 passes with 10, one at 415 fails with 15.
  if (movedX > beganX) return endX - beganX < kNearTap && insideBox(end, win);
  if (movedX < beganX) return (endX == beganX || beganX - endX < kNearTap) && insideBox(end, win);
  return true;
}

void VYXScrollingMenuNew::Select(MenuItem* item) {
  // Moves within one card stop here, so its selected() is not called again for each of them.
  if (item == Selected_Item.get()) return;
  if (Selected_Item) Selected_Item->unselected();
  Selected_Item = item;
  if (Selected_Item) Selected_Item->selected();
}

bool VYXScrollingMenuNew::onTouchBegan(Touch& touch) {
  // One touch at a time: a second finger must not move the start the first is judged by.
  if (Tracking || !canTakeTouches()) return false;
  MenuItem* item = itemAt(touch.location);
  if (!item) return false;
  Touch_Point = touch.location;
  Began_X = touch.location.x;
  Select(item);
  Tracking = true;
  return true;
}

void VYXScrollingMenuNew::onTouchMoved(Touch& touch) {
  Touch_Point = touch.location;
  Moved_X = touch.location.x;
  // Sliding off the cards clears the highlight but not the tracking, so sliding back onto a card
  // highlights it again.
  if (Tracking) Select(canTakeTouches() ? itemAt(touch.location) : nullptr);
}

void VYXScrollingMenuNew::onTouchEnded(Touch& touch) {
  End_Point = touch.location;
  End_X = touch.location.x;
  Win_Size = director().winSize();
  Tracking = false;
  // The local reference keeps the item alive through activate(), and the member is cleared first
  // so that no highlight remains when the item's action runs.
  Ref<MenuItem> item = std::move(Selected_Item);
  Selected_Item = nullptr;
  if (!item) return;
  item->unselected();
  if (Is_Near_Tap(Began_X, Moved_X, End_Point, Win_Size)) item->activate();
}

void VYXScrollingMenuNew::onTouchCancelled(Touch&) { Stop_Tracking(); }

void VYXScrollingMenuNew::onExit() {
  Stop_Tracking();
  Menu::onExit();
}

void VYXScrollingMenuNew::Stop_Tracking() {
  Tracking = false;
  Select(nullptr);
}
