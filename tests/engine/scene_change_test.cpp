// A scene whose replacement has been asked for is on its way out: the first request of a tick wins, and the
// leaving scene runs no timers and takes no touch or back key, while its actions go on through the fade.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "eng/action.h"
#include "eng/director.h"
#include "eng/menu.h"
#include "harness.h"
#include "sweep.h"

using namespace eng;

namespace {

struct Screen : Layer {
  std::function<void()> back;
  std::string touches;
  int entered = 0;
  void onEnter() override {
    ++entered;
    Layer::onEnter();
  }
  void onBackKey() override {
    if (back) back();
  }
  void touchesEnded(const TouchSet&) override { touches += 'e'; }
};

struct SceneChange : ::testing::Test {
  test::Harness h;
  Ref<Screen> first{new Screen}, second{new Screen}, third{new Screen};

  void SetUp() override { h.run(Scene::holding(first)); }

  static std::function<void()> replaceWith(Screen* screen, double fade = 0) {
    return [screen, fade] { director().replaceScene(Scene::holding(screen), fade); };
  }
  // A button as big as the window's left or right half that replaces the scene with `next`.
  Menu* addHalfButton(Screen* next, float x, int* hits) {
    auto item = MenuItemImage::create("b.png", "b.png", [this, next, hits](MenuItem*) {
      ++*hits;
      replaceWith(next)();
    });
    item->setContentSize({500, 700});
    item->setPosition(x - 512, 0);  // a menu stands at the window's centre
    Ref<Menu> menu = Menu::create({item});
    first->addChild(menu);
    return menu;
  }
};

}  // namespace

TEST_F(SceneChange, TheFirstReplaceAskedForInATickWins) {
  struct Case {
    const char* what;
    std::function<void(SceneChange&)> ask;
  } const cases[] = {
      {"twice in one callback",
       [](SceneChange& t) {
         t.first->scheduleOnce(
             "go",
             [&t] {
               replaceWith(t.second)();
               replaceWith(t.third)();
             },
             0.5);
         t.h.advance(0.5);
       }},
      {"by two timers of one tick",
       [](SceneChange& t) {
         t.first->scheduleOnce("a", replaceWith(t.second), 0.5);
         t.first->scheduleOnce("b", replaceWith(t.third), 0.5);
         t.h.advance(0.5);
       }},
      {"by the back key, then a timer of the same tick",
       [](SceneChange& t) {
         t.first->setBackKeyEnabled(true);
         t.first->back = replaceWith(t.second);
         t.first->scheduleOnce("go", replaceWith(t.third), 0.5);
         t.h.backInTick(ticksFor(0.5));
       }},
      {"from outside a tick",
       [](SceneChange& t) {
         replaceWith(t.second, 1.0)();
         replaceWith(t.third)();
         t.h.advanceTicks(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    first = new Screen;
    second = new Screen;
    third = new Screen;
    director().replaceScene(Scene::holding(first));
    h.advanceTicks(1);
    ASSERT_EQ(h.layer(), first.get());
    c.ask(*this);
    h.advance(1.5);
    EXPECT_EQ(h.layer(), second.get());
    EXPECT_EQ(second->entered, 1);
    EXPECT_EQ(third->entered, 0);
  }
}

TEST_F(SceneChange, ALeavingSceneRunsNoMoreTimersButItsActionsAndTheGlobalTimersGoOn) {
  int firstTicks = 0, secondTicks = 0, globalCalls = 0;
  first->scheduleOnce("go", replaceWith(second, 1.0), 0.5);
  // Due in the very tick of the request, after it: it must not run.
  first->scheduleEveryTick("count", [&] { ++firstTicks; });
  second->scheduleEveryTick("count", [&] { ++secondTicks; });
  director().scheduler().scheduleGlobal(
      "voices", [&] { ++globalCalls; }, 0.75);
  Ref<Node> mover = Node::create();
  first->addChild(mover);
  mover->runAction(moveTo(1.5, {300, 0}));

  h.advanceTicks(ticksFor(0.5) - 1);
  const int beforeTheRequest = firstTicks;
  EXPECT_EQ(beforeTheRequest, ticksFor(0.5) - 1);
  h.advanceTicks(1);  // the request; the fade starts at the end of this tick
  EXPECT_EQ(firstTicks, beforeTheRequest);
  ASSERT_TRUE(director().isFading());

  h.advance(0.5);
  EXPECT_EQ(firstTicks, beforeTheRequest);
  EXPECT_GE(secondTicks, ticksFor(0.5) - 1);
  EXPECT_EQ(globalCalls, 1);
  // The outgoing scene still moves, two thirds of the way at 1.0 s.
  EXPECT_NEAR(mover->position().x, 200, 4);
  EXPECT_EQ(director().sceneToDraw(), second->parent());
  h.advance(0.6);
  EXPECT_FALSE(director().isFading());
  EXPECT_EQ(firstTicks, beforeTheRequest);
}

TEST_F(SceneChange, ALeavingSceneTakesNoMoreTouchOrBackKey) {
  // Two fingers lift off two buttons in one tick: the first one leaves, the second does nothing.
  int left = 0, right = 0;
  addHalfButton(second, 256, &left);
  addHalfButton(third, 768, &right);
  h.host().touchDown(1, {256, 384});
  h.host().touchDown(2, {768, 384});
  h.advanceTicks(1);
  h.host().touchUp(1, {256, 384});
  h.host().touchUp(2, {768, 384});
  h.host().backKey();
  first->setBackKeyEnabled(true);
  bool backAsked = false;
  first->back = [&] { backAsked = true; };
  h.advanceTicks(1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  EXPECT_FALSE(backAsked);
  EXPECT_EQ(h.layer(), second.get());
  EXPECT_EQ(third->entered, 0);
}

TEST_F(SceneChange, AReplaceInTheMiddleOfOneTouchOrBackKeyReachesNoOneAfterIt) {
  // Two receivers get the same touch; the first to get its end leaves.
  struct Leaving : Screen {
    Screen* next = nullptr;
    void touchesEnded(const TouchSet& t) override {
      Screen::touchesEnded(t);
      director().replaceScene(Scene::holding(next));
    }
  };
  Ref<Leaving> panel{new Leaving};
  panel->next = second;
  first->addChild(panel);
  panel->setTouchEnabled(true);
  first->setTouchEnabled(true);
  h.tap({10, 10});
  EXPECT_EQ(panel->touches, "e");
  EXPECT_EQ(first->touches, "");

  // The topmost back-key layer leaves; the one under it is not asked.
  Ref<Screen> under{new Screen}, top{new Screen};
  second->addChild(under);
  second->addChild(top, 10);
  bool underAsked = false;
  under->back = [&] { underAsked = true; };
  top->back = replaceWith(third);
  under->setBackKeyEnabled(true);
  top->setBackKeyEnabled(true);
  h.back();
  EXPECT_FALSE(underAsked);
  EXPECT_EQ(h.layer(), third.get());
}

// The back key at every tick around a timer's replace: before and in its tick the back key leaves and the
// timer never runs; after it, the timer's screen is there and takes the back key.
struct BackAroundATimer : SceneChange, test::TickSweep {};

TEST_P(BackAroundATimer, OneOfThemLeavesAndTheOtherNeverRuns) {
  bool timerRan = false;
  int firstBacks = 0, thirdBacks = 0;
  first->setBackKeyEnabled(true);
  first->back = [&] {
    ++firstBacks;
    replaceWith(second)();
  };
  third->setBackKeyEnabled(true);
  third->back = [&] { ++thirdBacks; };
  first->scheduleOnce(
      "go",
      [&] {
        timerRan = true;
        replaceWith(third)();
      },
      1.0);
  h.backInTick(ticksFor(1.0) + offset());
  h.advance(0.5);
  if (inputFirst()) {
    EXPECT_EQ(h.layer(), second.get());
    EXPECT_FALSE(timerRan);
    EXPECT_EQ(firstBacks, 1);
    EXPECT_EQ(third->entered, 0);
  } else {
    EXPECT_EQ(h.layer(), third.get());
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(firstBacks, 0);
    EXPECT_EQ(thirdBacks, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ticks, BackAroundATimer, test::ticksAroundChange(), test::sweepName);
