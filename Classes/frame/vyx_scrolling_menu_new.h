#pragma once

#include <vector>

#include "eng/menu.h"

// The menu of the game selection's cards. A card is chosen only by a near-tap, so that dragging the row never
// chooses one: on release the card runs when the finger came back within 15 units of where it began (on the
// side the last move went) and ended inside the centre box, or when the last move was exactly at the start.
// The last move's x is kept from one touch to the next; a touch without moves is judged by it.
class VYXScrollingMenuNew : public eng::Menu {
 public:
  // At the window centre, as every menu.
  static eng::Ref<VYXScrollingMenuNew> create(std::vector<eng::Ref<eng::MenuItem>> items = {});

  bool onTouchBegan(eng::Touch& touch) override;
  void onTouchMoved(eng::Touch& touch) override;
  void onTouchEnded(eng::Touch& touch) override;
  void onTouchCancelled(eng::Touch& touch) override;
  void onExit() override;

  // Whether a release at `end` (window size `win`) chooses the selected card, given where the touch began
  // and where the last move went. Points in design units, origin lower left.
  static bool Is_Near_Tap(float beganX, float movedX, eng::Vec2 end, eng::Size win);

  // What the touches left behind.
  eng::Vec2 Touch_Point;
  float Began_X = 0;
  float Moved_X = 0;
  eng::Vec2 End_Point;
  float End_X = 0;
  eng::Size Win_Size;

 protected:
  VYXScrollingMenuNew() = default;

 private:
  void Select(eng::MenuItem* item);
  void Stop_Tracking();

  bool Tracking = false;
  // Held, so an item removed while a finger is on it is never reached after it is gone.
  eng::Ref<eng::MenuItem> Selected_Item;
};
