/*
 * Drives two touch controls with simulated fingers. The PagerTest cases open the game selection
 * and check how drags turn its pages, through the pager's position, its current page, the card
 * scales and the sounds played. The ScrollingMenu cases put a single card in a menu of its own and
 * count how often a touch chooses it. Touch events are separated by ticks, and slides need time to
 * finish before a resting position can be checked.
 */
#include "frame/page_scroll_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "eng/director.h"
#include "frame/level_screen.h"
#include "frame/vyx_scrolling_menu_new.h"
#include "front_screens_fixture.h"

using namespace eng;
using front_test::running;

namespace {

constexpr char kPageSound[] = "play button.mp3";
// Inside the pager's touch rectangle and on the card of the current page.
constexpr Vec2 kDragStart{600, 300};

// The game selection once its cards and pager are ready and the row has slid in.
struct PagerTest : front_test::FrontTest {
  void SetUp() override {
    FrontTest::SetUp();
    enter();
  }

  // A fresh game selection, in place of the one running if any.
  void enter() {
    // With a scene already running, the new one takes over on the next tick. Without that tick the
    // lookup below would still meet the old screen.
    bool replacing = h.scene() != nullptr;
    h.run(LevelScreen::scene());
    if (replacing) h.advanceTicks(1);
    screen = running<LevelScreen>(h);
    pager = screen->Pager;
    // The row slides in for one second, so 1.1 s leaves it at rest before a test touches it.
    h.advance(1.1);
  }

  void dragBy(float dx) {
    h.drag(kDragStart, {kDragStart.x + dx, kDragStart.y}, 0.2);
    h.advance(0.4);  // the page move takes 0.3 s
  }

  std::vector<float> cardScales() const {
    std::vector<float> scales;
    for (MenuItemImage* card : screen->Cards) scales.push_back(card->scaleX());
    return scales;
  }

  test::Harness h;
  LevelScreen* screen = nullptr;
  PageScrollLayer* pager = nullptr;
};

}  // namespace

TEST_F(PagerTest, RestsOnPageOneWithItsCardFullSize) {
  EXPECT_EQ(pager->Current_Page, 1);
  EXPECT_EQ(pager->Page_Count, 3);
  EXPECT_EQ(pager->position(), Vec2(0, 0));
  EXPECT_EQ(cardScales(), (std::vector<float>{1.0f, 0.8f, 0.8f}));
}

// The fixture's own pager belongs to the scene being replaced, so the test reads the pager of the
// new screen. One tick in, the row is still more than 1000 units to the left; after a further
// second it rests at exactly 0.
TEST_F(PagerTest, RowSlidesInFromTheLeftInOneSecond) {
  h.run(LevelScreen::scene());
  h.advanceTicks(1);
  PageScrollLayer* fresh = running<LevelScreen>(h)->Pager;
  EXPECT_LT(fresh->position().x, -1000);
  h.advance(0.5);
  EXPECT_LT(fresh->position().x, 0);
  h.advance(0.5);
  EXPECT_EQ(fresh->position().x, 0);
}

// A sixth of the window width (170 units) is the most a drag may travel and still snap back.
TEST_F(PagerTest, TurnsPastASixthOfTheWidthWithinTheBounds) {
  // A width of 1024 gives a sixth of about 170.67, so 170 and 171 are the nearest whole distances
  // on either side of the limit. Each drag in a case starts from the page the one before it left.
  struct Case {
    const char* name;
    std::vector<float> drags;
    int page;
    int pageSounds;
  } cases[] = {
      {"170 to the left snaps back", {-170}, 1, 0},
      {"171 to the left turns to page 2", {-171}, 2, 1},
      {"170 to the right on page 2 snaps back", {-171, 170}, 2, 1},
      {"171 to the right on page 2 turns back", {-171, 171}, 1, 2},
      {"to the right on page 1 stays", {300}, 1, 0},
      {"to the left on the last page stays", {-300, -300, -300}, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets fresh globals and a fresh screen on page 1, and the recorded sounds are
    // cleared last so that only the drags are counted.
    game_state::reset();
    enter();
    h.audio().clearCalls();
    for (float dx : c.drags) dragBy(dx);
    EXPECT_EQ(pager->Current_Page, c.page);
    // Pages lie 512 units apart: page 1 rests at 0, page 2 at -512 and page 3 at -1024.
    EXPECT_EQ(pager->position(), Vec2(-512.0f * static_cast<float>(c.page - 1), 0));
    // One sound for each page turned, none for a drag that snaps back. Three drags to the left
    // from page 1 give 2 sounds, because the third finds no page 4.
    EXPECT_EQ(h.plays(kPageSound), c.pageSounds);
    std::vector<float> scales(3, 0.8f);
    scales[c.page - 1] = 1.0f;
    EXPECT_EQ(cardScales(), scales);
    EXPECT_EQ(screen->Picked_Game, 0);  // a drag never chooses a card
  }
}

TEST_F(PagerTest, RowFollowsTheFingerAtSmallScaleAndSnapsBack) {
  h.host().touchDown(1, kDragStart);
  h.advanceTicks(1);
  h.host().touchMove(1, {kDragStart.x - 100, kDragStart.y});
  h.advanceTicks(2);
  EXPECT_EQ(pager->position().x, -100);
  // While the finger is down no card is full size, not even that of the current page.
  EXPECT_EQ(cardScales(), (std::vector<float>{0.8f, 0.8f, 0.8f}));
  h.host().touchUp(1, {kDragStart.x - 100, kDragStart.y});
  // Released 100 units from the start, short of the limit, the row needs 0.3 s to return: it is
  // still moving after 0.2 s and at rest after 0.4 s.
  h.advance(0.2);
  EXPECT_LT(pager->position().x, 0);  // still sliding back
  h.advance(0.2);
  EXPECT_EQ(pager->position().x, 0);
  EXPECT_EQ(cardScales(), (std::vector<float>{1.0f, 0.8f, 0.8f}));
}

// Every case drags 300 units to the left, which would turn the page if the pager took the touch.
// The last case leaves both flags off, so only its starting point, at y 560, can be the cause.
TEST_F(PagerTest, DragsAreIgnoredWhileBlockedOrStartedOutsideTheRectangle) {
  struct Case {
    const char* name;
    bool languageOpen;
    bool scrollBlocked;
    Vec2 start;
  } cases[] = {
      {"language popup open", true, false, kDragStart},
      {"game selection still entering", false, true, kDragStart},
      {"above the rectangle", false, false, {600, 560}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    multi_lang_open = c.languageOpen;
    // Despite its name, this flag holds the pager still when it is true.
    LevelScreen_Scroll_Enable = c.scrollBlocked;
    h.host().touchDown(1, c.start);
    h.advanceTicks(1);
    h.host().touchMove(1, {c.start.x - 300, c.start.y});
    h.advanceTicks(2);
    EXPECT_EQ(pager->position().x, 0);
    h.host().touchUp(1, {c.start.x - 300, c.start.y});
    h.advance(0.4);
    EXPECT_EQ(pager->Current_Page, 1);
    EXPECT_EQ(pager->position().x, 0);
  }
}

TEST_F(PagerTest, ADragFollowsTheFingerThatStartedIt) {
  h.host().touchDown(1, kDragStart);
  h.advanceTicks(1);
  h.host().touchDown(2, {100, 100});
  h.advanceTicks(1);
  // The second finger travels 800 units to the right, yet the row must show only the 50 units of
  // the first.
  h.host().touchMove(2, {900, 100});
  h.host().touchMove(1, {kDragStart.x - 50, kDragStart.y});
  h.advanceTicks(1);
  EXPECT_EQ(pager->position().x, -50);
  h.host().touchUp(2, {900, 100});
  h.advanceTicks(1);
  // The point of release decides the page, not the last move: the finger had moved only 50 units
  // but lifts 200 from its start, past the limit of 170, so page 2 follows.
  h.host().touchUp(1, {kDragStart.x - 200, kDragStart.y});
  h.advance(0.4);
  EXPECT_EQ(pager->Current_Page, 2);
}

TEST_F(PagerTest, ACancelledDragSnapsBack) {
  h.host().touchDown(1, kDragStart);
  h.advanceTicks(1);
  h.host().touchMove(1, {kDragStart.x - 300, kDragStart.y});
  h.advanceTicks(1);
  // A release at this point would turn the page, since 300 is past the limit; a cancel must not.
  h.host().touchCancel(1, {kDragStart.x - 300, kDragStart.y});
  h.advance(0.4);
  EXPECT_EQ(pager->Current_Page, 1);
  EXPECT_EQ(pager->position().x, 0);
}

namespace {

// One finger: down, the moves (a tick apart), up.
struct Gesture {
  // The end is kept apart from the moves because a finger may lift at a point it never reported as
  // a move, and the menu treats the two differently.
  Vec2 began;
  std::vector<Vec2> moves;
  Vec2 end;
};

// A lone scrolling menu with one card centred at (512, 334), 400 x 440: it spans x 312..712 and y 114..554,
// wider than the centre box (x 276..758 is wider, y 187..570 is not).
struct ScrollingMenuScene {
  ScrollingMenuScene() {
    Ref<Scene> scene = Scene::create();
    Ref<Layer> layer = Layer::create();
    scene->addChild(layer);
    // The callback holds the address of this struct, so the struct must stay where it was built.
    card = MenuItemImage::create("Level_1.png", "Level_1.png", [this](MenuItem*) { ++chosen; });
    // Relative to the middle of the screen at (512, 384), which puts the card's centre at y 334.
    card->setPosition(0, -50);
    Ref<VYXScrollingMenuNew> made = VYXScrollingMenuNew::create({card});
    menu = made;
    layer->addChild(made);
    h.run(scene);
  }

  void play(const Gesture& g) {
    // A new id for each gesture, so the menu sees separate touches and not one that goes on.
    int id = nextId++;
    h.host().touchDown(id, g.began);
    h.advanceTicks(1);
    for (Vec2 m : g.moves) {
      h.host().touchMove(id, m);
      h.advanceTicks(1);
    }
    h.host().touchUp(id, g.end);
    h.advanceTicks(1);
  }

  test::Harness h;
  Ref<MenuItemImage> card;
  VYXScrollingMenuNew* menu = nullptr;
  int chosen = 0;
  int nextId = 1;
};

}  // namespace

// The point (500, 150) lies on the card, whose y starts at 114, but below the centre box, whose y
// starts at 187. A tap there chooses nothing by itself, yet it does after an earlier touch whose
// last move ended at x 500, because the menu keeps that x between touches. For the same reason
// each case builds a new scene.
TEST(ScrollingMenu, ACardIsChosenOnlyByANearTap) {
  struct Case {
    const char* name;
    std::vector<Gesture> before;  // earlier touches, which choose nothing but leave their moved x behind
    Gesture touch;
    bool chosen;
  } cases[] = {
      {"tap in the box, no move ever", {}, {{500, 300}, {}, {500, 300}}, true},
      {"tap in the box after a move beyond it",
       {{{400, 300}, {{600, 300}}, {600, 300}}},
       {{500, 300}, {}, {500, 300}},
       true},
      {"tap outside the box", {}, {{500, 150}, {}, {500, 150}}, false},
      {"tap outside the box where the last move was",
       {{{600, 300}, {{500, 300}}, {500, 300}}},
       {{500, 150}, {}, {500, 150}},
       true},
      {"10 to the right", {}, {{500, 300}, {{510, 300}}, {510, 300}}, true},
      {"20 to the right", {}, {{500, 300}, {{520, 300}}, {520, 300}}, false},
      {"10 to the left", {}, {{500, 300}, {{490, 300}}, {490, 300}}, true},
      {"20 to the left", {}, {{500, 300}, {{480, 300}}, {480, 300}}, false},
      {"10 to the right, ending below the box", {}, {{500, 200}, {{510, 180}}, {510, 180}}, false},
      {"last move back at the start, ending anywhere on the card",
       {},
       {{500, 300}, {{600, 300}, {500, 300}}, {500, 150}},
       true},
      {"moved left, released to the right", {}, {{500, 300}, {{480, 300}}, {540, 300}}, true},
      {"slid off the card", {}, {{500, 300}, {{800, 300}}, {800, 300}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollingMenuScene s;
    for (const Gesture& g : c.before) s.play(g);
    // The earlier touches must not have chosen anything, or the count below would not belong to
    // the touch under test.
    ASSERT_EQ(s.chosen, 0);
    s.play(c.touch);
    EXPECT_EQ(s.chosen, c.chosen ? 1 : 0);
    // Chosen or not, the card must lose its highlight once the finger is up.
    EXPECT_FALSE(s.card->isSelected());
  }
}

TEST(ScrollingMenu, ACancelledTouchChoosesNothing) {
  ScrollingMenuScene s;
  s.h.host().touchDown(1, {500, 300});
  s.h.advanceTicks(1);
  EXPECT_TRUE(s.card->isSelected());
  s.h.host().touchCancel(1, {500, 300});
  s.h.advanceTicks(1);
  EXPECT_FALSE(s.card->isSelected());
  EXPECT_EQ(s.chosen, 0);
  s.play({{500, 300}, {}, {500, 300}});  // waiting again
  EXPECT_EQ(s.chosen, 1);
}
