/*
 * Moves a whole row of menu items sideways by moving this layer, one page for each half window. A
 * touch that begins in the rectangle starts a drag, moves shift the layer with the finger, and the
 * release picks the page to slide to. Drag_State and Drag_Touch tie these steps to one finger,
 * while a tick handler resizes the items from their place on screen.
 */
#include "frame/page_scroll_layer.h"

#include <cmath>

#include "eng/action.h"
#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/vyx_scrolling_menu_new.h"

using namespace eng;

namespace {

constexpr double kPageMove = 0.3;
constexpr double kSlideIn = 1.0;
constexpr float kSlideInFrom = -1500;
constexpr float kItemY = -50;
constexpr float kSideScale = 0.8f;

int truncated(double x) { return static_cast<int>(std::trunc(x)); }

}  // namespace

Ref<PageScrollLayer> PageScrollLayer::create(std::vector<Ref<MenuItem>> items, Rect touchRect) {
  Ref<PageScrollLayer> pager(new PageScrollLayer());
  if (!pager->init(std::move(items), touchRect)) return nullptr;
  return pager;
}

bool PageScrollLayer::init(std::vector<Ref<MenuItem>> items, Rect touchRect) {
  Current_Page = 1;
  Page_Width = static_cast<int>(director().winSize().width);
  Touch_Rect = touchRect;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) return false;
    // With a width of 1024 the items stand at 0, 512 and 1024. Rounding down here matches the
    // truncation in Resting_X, so item and layer cancel to exactly 0 even for an odd width.
    items[i]->setPosition(std::floor(Page_Width * static_cast<double>(i) / 2), kItemY);
    items[i]->setAnchorPoint({0.5f, 0.5f});
    Items.push_back(items[i]);
  }
  Ref<VYXScrollingMenuNew> menu = VYXScrollingMenuNew::create(std::move(items));
  if (!menu) return false;
  Menu = menu;
  addChild(menu);
  Page_Count = static_cast<int>(Items.size());

  setTargetedTouch(kTouchPriority, false);
  scheduleEveryTick(&PageScrollLayer::update);
  setPosition(kSlideInFrom * POSX, 0);
  runAction(moveTo(kSlideIn, {0, 0}));
  return true;
}

// Page 3 at width 1024 rests at 2 x 1024 / -2 = -1024.
int PageScrollLayer::Resting_X(int page) const { return truncated((page - 1) * Page_Width / -2.0); }

// Current_Page changes at once, before the slide ends. The page is not checked here, so callers
// must keep it within 1..Page_Count, as onTouchEnded does.
void PageScrollLayer::Slide_To(int page) {
  runAction(moveTo(kPageMove, {static_cast<float>(Resting_X(page)), 0}));
  Current_Page = page;
}

void PageScrollLayer::moveToPage(int page) { Slide_To(page); }

void PageScrollLayer::moveToNextPage() {
  director().audio().playEffect("play button.mp3");
  Slide_To(Current_Page + 1);
}

void PageScrollLayer::moveToPreviousPage() {
  director().audio().playEffect("play button.mp3");
  Slide_To(Current_Page - 1);
}

void PageScrollLayer::update() {
  // An item's place in the row lands exactly on the window's left edge when its page rests (the menu shows
  // it centred); only then is it full size.
  for (MenuItem* item : Items) {
    float x = convertToWorldSpace(item->position()).x;
    item->setScale(x == 0 ? POSSCALE : kSideScale * POSSCALE);
  }
}

// Measured in the parent's space because this layer moves during a drag, and its own coordinates
// would shift under the finger.
float PageScrollLayer::Parent_X(const Touch& touch) const {
  return parent() ? parent()->convertToNodeSpace(touch.location).x : touch.location.x;
}

bool PageScrollLayer::onTouchBegan(Touch& touch) {
  if (!Touch_On) return false;
  if (Drag_State == Drag_Active) return false;
  Vec2 point = parent() ? parent()->convertToNodeSpace(touch.location) : touch.location;
  // A touch that fails this test is still accepted, but the later handlers ignore it because no
  // drag is active.
  if (Touch_Rect.containsPoint(point) && !multi_lang_open && !LevelScreen_Scroll_Enable) {
    Drag_State = Drag_Active;
    Drag_Touch = touch.id;
  }
  Drag_Start_X = truncated(point.x);
  return true;
}

void PageScrollLayer::onTouchMoved(Touch& touch) {
  if (!Touch_On || Drag_State != Drag_Active || touch.id != Drag_Touch) return;
  // Finger travel plus the page's resting place: on page 2 at width 1024, a drag from 600 to 500
  // gives -100 - 512 = -612.
  setPosition(Parent_X(touch) - Drag_Start_X + truncated((1 - Current_Page) * Page_Width / 2.0), 0);
}

void PageScrollLayer::onTouchEnded(Touch& touch) {
  if (!Touch_On || Drag_State != Drag_Active || touch.id != Drag_Touch) return;
  int travelled = truncated(Parent_X(touch)) - Drag_Start_X;
  // At width 1024 this is 170, so 171 turns the page and 170 slides back.
  int threshold = Page_Width / 6;
  if (travelled < -threshold && Current_Page < Page_Count)
    moveToNextPage();
  else if (travelled > threshold && Current_Page > 1)
    moveToPreviousPage();
  else
    moveToPage(Current_Page);
  // Without this, onTouchBegan would refuse every later touch.
  Drag_State = Drag_Released;
}

void PageScrollLayer::onTouchCancelled(Touch& touch) {
  // A drag cut short turns no page.
  if (!Touch_On || Drag_State != Drag_Active || touch.id != Drag_Touch) return;
  moveToPage(Current_Page);
  Drag_State = Drag_Released;
}
