#pragma once

#include <vector>

#include "eng/layer.h"
#include "eng/menu.h"

class VYXScrollingMenuNew;

// A horizontal row of items, one page per item, half a window apart: the row follows a drag that starts
// inside the touch rectangle and, on release, turns to the next or previous page past a sixth of the window
// width, else snaps back. The item at the centre is drawn full size, the others at 0.8. The items sit in a
// VYXScrollingMenuNew, which chooses one only on a near-tap.
//
// It hears every touch before the menus (priority -150) without swallowing, so the menu gets the same
// touches. Drags are ignored while multi_lang_open or LevelScreen_Scroll_Enable is set.
class PageScrollLayer : public eng::TargetedLayer {
 public:
  static constexpr int kTouchPriority = -150;

  // Nothing when the build fails. `touchRect` is in the parent's coordinates.
  static eng::Ref<PageScrollLayer> create(std::vector<eng::Ref<eng::MenuItem>> items, eng::Rect touchRect);

  // Slides the row to a page (1-based) in 0.3 s.
  void moveToPage(int page);
  void moveToNextPage();
  void moveToPreviousPage();

  // Off: the pager takes no touches at all (the screen is leaving).
  void setPagerTouchEnabled(bool on) { Touch_On = on; }

  bool onTouchBegan(eng::Touch& touch) override;
  void onTouchMoved(eng::Touch& touch) override;
  void onTouchEnded(eng::Touch& touch) override;
  void onTouchCancelled(eng::Touch& touch) override;

  enum DragState { Drag_None = 0, Drag_Active = 1, Drag_Released = 2 };

  int Current_Page = 1;
  int Page_Count = 0;
  int Page_Width = 0;
  DragState Drag_State = Drag_None;
  VYXScrollingMenuNew* Menu = nullptr;
  std::vector<eng::MenuItem*> Items;

 protected:
  PageScrollLayer() = default;
  bool init(std::vector<eng::Ref<eng::MenuItem>> items, eng::Rect touchRect);

 private:
  void update();
  // Where the row rests on a page.
  int Resting_X(int page) const;
  void Slide_To(int page);
  float Parent_X(const eng::Touch& touch) const;

  eng::Rect Touch_Rect;
  int Drag_Start_X = 0;
  int Drag_Touch = 0;  // the touch a drag follows; other fingers are ignored until it ends
  bool Touch_On = true;
};
