/*
 * Drives touches and the back key through a running scene and checks who receives them. A layer
 * under test writes one letter per callback into a string, while menu items count their
 * activations, so each test compares a short log or a number. Menus take the touches that begin on
 * one of their usable items, and the layers see the rest. The last test needs no scene and checks
 * only how an item shares its opacity with its images.
 */
#include <gtest/gtest.h>

#include <string>

#include "eng/director.h"
#include "eng/menu.h"
#include "harness.h"

using namespace eng;

namespace {

struct Receiver : Layer {
  std::string seen;
  bool offOnBegin = false;
  void touchesBegan(const TouchSet&) override {
    seen += 'b';
    if (offOnBegin) setTouchEnabled(false);
  }
  void touchesMoved(const TouchSet&) override { seen += 'm'; }
  void touchesEnded(const TouchSet&) override { seen += 'e'; }
  void touchesCancelled(const TouchSet&) override { seen += 'c'; }
};

// The size is forced to 100 by 100 so that the hit area does not depend on the image. The callback
// keeps the raw pointer, so the counter must outlive the item.
Ref<MenuItemImage> button(const char* image, int* hits) {
  auto item = MenuItemImage::create(image, image, [hits](MenuItem*) { ++*hits; });
  item->setContentSize({100, 100});
  return item;
}

struct TouchTest : ::testing::Test {
  // Declared first, so it is built before the scene and layer and destroyed after the fixture's
  // references to them.
  test::Harness h;
  Ref<Scene> scene = Scene::create();
  Ref<Receiver> screen{new Receiver};

  void SetUp() override {
    scene->addChild(screen);
    screen->setTouchEnabled(true);
    h.run(scene);
  }
};

}  // namespace

TEST_F(TouchTest, StandardReceiversGetEveryUnswallowedTouch) {
  Ref<Receiver> panel{new Receiver};
  screen->addChild(panel);
  panel->setTouchEnabled(true);
  // 0.05 seconds is 3 ticks, matching the three moves expected between begin and end.
  h.drag({10, 10}, {50, 50}, 0.05);
  EXPECT_EQ(screen->seen, "bmmme");
  EXPECT_EQ(panel->seen, "bmmme");
}

TEST_F(TouchTest, ALaterSwallowingMenuBeatsAnEarlierOneOfEqualPriority) {
  int tick = 0, backdrop = 0;
  auto tickMenu = Menu::create({button("tick.png", &tick)});
  screen->addChild(tickMenu);
  h.tap({512, 384});
  EXPECT_EQ(tick, 1);
  EXPECT_EQ(screen->seen, "");  // swallowed

  auto full = button("backdrop.png", &backdrop);
  full->setContentSize({1024, 768});
  screen->addChild(Menu::create({full}), 1000);
  h.tap({512, 384});
  EXPECT_EQ(tick, 1);
  EXPECT_EQ(backdrop, 1);
  EXPECT_EQ(screen->seen, "");
}

TEST_F(TouchTest, MenusLetMissesThroughToTheLayers) {
  int hits = 0;
  screen->addChild(Menu::create({button("b.png", &hits)}));
  h.tap({10, 10});
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(screen->seen, "be");
}

TEST_F(TouchTest, MenuHitRules) {
  int hits = 0;
  auto holder = Node::create();
  screen->addChild(holder);
  auto item = button("b.png", &hits);
  auto menu = Menu::create({item});
  holder->addChild(menu);
  // The item spans 50 either way from (512, 384), so (562, 434) is still a hit and 563 a miss. All
  // cases share one menu, so each must undo its change. Opacity 0 does not stop a hit, but being
  // hidden does.
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> undo;
    Vec2 at;
    int expected;
  } cases[] = {
      {"plain", [] {}, [] {}, {512, 384}, 1},
      {"on the edge", [] {}, [] {}, {562, 434}, 1},
      {"just outside", [] {}, [] {}, {563, 384}, 0},
      {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }, {512, 384}, 0},
      {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }, {512, 384}, 0},
      {"ancestor hidden", [&] { holder->setVisible(false); }, [&] { holder->setVisible(true); }, {512, 384}, 0},
      {"item hidden", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }, {512, 384}, 0},
      {"item disabled", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }, {512, 384}, 0},
      {"item at scale 0", [&] { item->setScale(0); }, [&] { item->setScale(1); }, {512, 384}, 0},
      {"item transparent", [&] { item->setOpacity(0); }, [&] { item->setOpacity(255); }, {512, 384}, 1},
  };
  for (auto& c : cases) {
    hits = 0;
    c.set();
    h.tap(c.at);
    EXPECT_EQ(hits, c.expected) << c.what;
    c.undo();
  }
}

TEST_F(TouchTest, AnItemActivatesOnlyIfTheTouchEndsOnIt) {
  int hits = 0;
  auto item = button("b.png", &hits);
  screen->addChild(Menu::create({item}));
  h.drag({512, 384}, {900, 384}, 0.1);
  EXPECT_EQ(hits, 0);
  EXPECT_FALSE(item->isSelected());
  h.drag({900, 384}, {512, 384}, 0.1);  // began off the item: the menu never claimed it
  EXPECT_EQ(hits, 0);
  // Begin and end are different points, but both on the item, so this one counts.
  h.drag({520, 384}, {500, 390}, 0.1);
  EXPECT_EQ(hits, 1);
}

TEST_F(TouchTest, AReceiverCanSwitchItselfOffInsideItsHandler) {
  screen->offOnBegin = true;
  h.tap({10, 10});
  // There is no 'e': once the layer switches itself off, it does not get the end of the touch
  // already under way.
  EXPECT_EQ(screen->seen, "b");
  screen->setTouchEnabled(true);
  h.tap({10, 10});
  EXPECT_EQ(screen->seen, "bb");
}

TEST_F(TouchTest, RemovingTheMenuFromItsOwnCallbackIsSafe) {
  int hits = 0;
  Ref<Menu> menu;
  auto item = MenuItemImage::create("b.png", "b.png", [&](MenuItem* sender) {
    ++hits;
    sender->parent()->removeFromParent();
  });
  menu = Menu::create({item});
  screen->addChild(menu);
  // With both local references gone, the test no longer keeps the menu or the item alive while the
  // callback removes the menu from the tree.
  menu = nullptr;
  item = nullptr;
  h.tap({512, 384});
  h.tap({512, 384});
  EXPECT_EQ(hits, 1);
}

TEST_F(TouchTest, BackKeyReachesEnabledLayersTopmostFirst) {
  struct Back : Layer {
    std::string* log;
    char name;
    Back(std::string* l, char n) : log(l), name(n) {}
    void onBackKey() override { *log += name; }
  };
  std::string log;
  Ref<Back> a{new Back(&log, 'a')}, b{new Back(&log, 'b')};
  screen->addChild(a);
  // The higher order puts b above a, so b hears the key first. It does not use the key up: a hears
  // it too.
  screen->addChild(b, 10);
  a->setBackKeyEnabled(true);
  b->setBackKeyEnabled(true);
  h.back();
  EXPECT_EQ(log, "ba");
  b->setBackKeyEnabled(false);
  h.back();
  EXPECT_EQ(log, "baa");
}

TEST_F(TouchTest, MultiTouchKeepsEachFingerApart) {
  auto& host = h.host();
  host.touchDown(1, {10, 10});
  host.touchDown(2, {20, 20});
  host.advanceTicks(1);
  host.touchMove(2, {30, 30});
  host.touchUp(1, {10, 10});
  host.touchCancel(2, {30, 30});
  host.advanceTicks(1);
  // The letters carry no finger number, so the order tells them apart: two begins, finger 2's
  // move, finger 1's end, finger 2's cancel.
  EXPECT_EQ(screen->seen, "bbmec");
}

TEST(MenuItemImageLook, TheItemsOpacityIsItsImages) {
  test::Harness h;
  int hits = 0;
  auto item = button("b.png", &hits);
  item->setOpacity(125);
  EXPECT_EQ(item->normalImage()->opacity(), 125);
  EXPECT_EQ(item->selectedImage()->opacity(), 125);
  // A replacement image takes on the item's opacity of 125 when it is set.
  item->setNormalImage(Sprite::create("c.png"));
  EXPECT_EQ(item->normalImage()->opacity(), 125);
}
