/*
 * Builds the left panel for its four types and compares it with a table of expected parts. One
 * table, kTypes, serves three tests: the structure right after the build, the pop-in scales as
 * ticks pass, and the moment the clock appears. The expected scales come from popInScale, a small
 * model of the bounce that is worked out apart from the panel. Two further tests cover the clock's
 * first reading and a type that is not in the table.
 */
#include <cmath>

#include "left_panel_fixture.h"

using namespace eng;
using panel_test::LeftPanelTest;
using panel_test::RunKeys;

namespace {

using SpriteMember = Sprite* LeftPanel::*;
using LabelMember = BitmapLabel* LeftPanel::*;

// Negative, so it cannot be mistaken for a real delay.
constexpr double kNone = -1;
// The bounce's delays are floats, so a step may begin a hair before its tick.
constexpr float kSlack = 1e-4f;

// The member pointer names a field without tying it to one panel, so the same row can be applied
// to the panel of whichever build came last.
struct Button {
  const char* name;
  SpriteMember member;
  const char* image;
  float top;  // slot: the top edge under the pause button
  int z;
  double popIn;  // start delay of the pop-in, kNone: never shown
};

struct Icon {
  SpriteMember member;
  const char* image;
  float scale;
};

struct Text {
  LabelMember member;
  const char* text;
};

// What one panel type must look like. Members in absent must be null, whereas a button with kNone
// does exist but stays at scale 0.
struct TypeCase {
  int type;
  std::vector<Button> buttons;
  std::vector<SpriteMember> absent;
  std::vector<Icon> icons;
  std::vector<Text> texts;
  const char* starLog;  // the "Star = %d" line, or null
  bool clockShown;
};

// The run keys every case is built with: 1:07, 5 stars, level 2, 3 hearts.
const RunKeys kKeys{1, 7, 5, 2, 3};

// Slots lie 96 apart: 673, 577 and 481. The shown buttons start 0.2 s after one another from 0.3 s
// on. A hidden button may share the slot of a shown one, as the stars do with help in type 1 and
// the hint does with the level in type 4. The texts follow from kKeys, and the "Star" log line of
// type 3 carries the 3 hearts, not the 5 stars.
const TypeCase kTypes[] = {
    {1,
     {{"help", &LeftPanel::Help_Button, "CS_Help.png", 673, 2, 0.3},
      {"stars", &LeftPanel::First_Counter, "CS_btn_Blank.png", 673, 3, kNone},
      {"level", &LeftPanel::Level_Counter, "CS_btn_Blank.png", 577, 2, kNone},
      {"hint", &LeftPanel::Hint_Button, "CS_Hint_Off.png", 577, 1, 0.5}},
     {&LeftPanel::Lives_Counter},
     {{&LeftPanel::First_Icon, "CS_lightning_small.png", 1.3f}},
     {{&LeftPanel::First_Label, "x 5"}, {&LeftPanel::Level_Label, "2/3"}},
     "Star = 5",
     false},
    {2,
     {{"stars", &LeftPanel::First_Counter, "CS_btn_Blank.png", 673, 3, 0.3},
      {"level", &LeftPanel::Level_Counter, "CS_btn_Blank.png", 577, 2, 0.5},
      {"hint", &LeftPanel::Hint_Button, "CS_Hint_Off.png", 481, 1, 0.7}},
     {&LeftPanel::Help_Button, &LeftPanel::Lives_Counter},
     {{&LeftPanel::First_Icon, "CS_lightning_small.png", 1.3f}},
     {{&LeftPanel::First_Label, "x 5"}, {&LeftPanel::Level_Label, "2/3"}},
     "Star = 5",
     true},
    {3,
     {{"hearts", &LeftPanel::First_Counter, "CS_btn_Blank.png", 673, 1, 0.3},
      {"level", &LeftPanel::Level_Counter, "CS_btn_Blank.png", 577, 1, 0.5},
      {"hint", &LeftPanel::Hint_Button, "CS_Hint_Off.png", 481, 1, 0.7}},
     {&LeftPanel::Help_Button, &LeftPanel::Lives_Counter},
     {{&LeftPanel::First_Icon, "CS_Heart.png", 1.3f}},
     {{&LeftPanel::First_Label, "x 3"}, {&LeftPanel::Level_Label, "2/14"}},
     "Star = 3",
     true},
    {4,
     {{"stars", &LeftPanel::First_Counter, "CS_btn_Blank.png", 673, 1, 0.3},
      {"hearts", &LeftPanel::Lives_Counter, "CS_btn_Blank.png", 577, 1, 0.5},
      {"level", &LeftPanel::Level_Counter, "CS_btn_Blank.png", 481, 1, 0.7},
      {"hint", &LeftPanel::Hint_Button, "CS_Hint_Off.png", 481, 1, kNone}},
     {&LeftPanel::Help_Button},
     {{&LeftPanel::First_Icon, "CS_lightning_small.png", 1.3f}, {&LeftPanel::Lives_Icon, "CS_Heart.png", 1.0f}},
     {{&LeftPanel::First_Label, "x 5"}, {&LeftPanel::Lives_Label, "x 3"}, {&LeftPanel::Level_Label, "2"}},
     "Star = 5",
     true},
};

// A 0.1 s bounce from scale 0: 1.2 x 0.9, 0.85 x 1.0, then 1.0, after its delay.
Vec2 popInScale(double popIn, int64_t tick) {
  // Has to come before the arithmetic: at tick 6 a delay of -1 would give (6 + 60) / 6 = 11 steps
  // and so full size.
  if (popIn == kNone) return {0, 0};
  // Counts finished steps of 6 ticks (0.1 s) since the delay ran out. For a delay of 0.3 s, or 18
  // ticks, tick 18 gives 0, tick 24 gives 1, tick 30 gives 2 and tick 36 gives 3, the final size.
  // Rounding keeps a product a hair under 18 from being cut to 17.
  int64_t steps = (tick - std::lround(popIn * 60)) / 6;
  if (steps <= 0) return {0, 0};
  if (steps == 1) return {1.2f, 0.9f};
  if (steps == 2) return {0.85f, 1.0f};
  return {1, 1};
}

}  // namespace

TEST_F(LeftPanelTest, EachTypeBuildsItsButtonsInTheirSlots) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.type);
    // Created before the build to catch its log line, and anew for each type, so that the "Star =
    // 5" of one type cannot satisfy the check of the next.
    test::CapturedLog log;
    build(c.type, kKeys);
    EXPECT_EQ(panel->PanelType, c.type);
    EXPECT_TRUE(panel->Pause_Button && panel->Lost_Overlay && panel->Big_Heart && panel->Star_Burst);
    for (const Button& b : c.buttons) {
      Sprite* button = panel->*b.member;
      ASSERT_TRUE(button) << b.name;
      EXPECT_EQ(button->parent(), panel->Button_Layer) << b.name;
      EXPECT_EQ(button->image(), b.image) << b.name;
      EXPECT_EQ(button->position(), Vec2(47, b.top)) << b.name;
      // With the anchor in the middle of the top edge, the y of the position is the top edge
      // itself, which is how the table gives the slots.
      EXPECT_EQ(button->anchorPoint(), Vec2(0.5f, 1)) << b.name;
      EXPECT_EQ(button->zOrder(), b.z) << b.name;
    }
    for (SpriteMember member : c.absent) EXPECT_FALSE(panel->*member);
    for (const Icon& icon : c.icons) {
      ASSERT_TRUE(panel->*icon.member);
      EXPECT_EQ((panel->*icon.member)->image(), icon.image);
      EXPECT_FLOAT_EQ((panel->*icon.member)->scale(), icon.scale);
    }
    for (const Text& t : c.texts) {
      ASSERT_TRUE(panel->*t.member);
      EXPECT_EQ((panel->*t.member)->string(), t.text);
    }
    EXPECT_EQ(panel->Hint_Button->opacity(), 150);
    EXPECT_EQ(panel->Hint_Active, 0);
    EXPECT_TRUE(log.has(LogLevel::Debug, c.starLog));
  }
}

TEST_F(LeftPanelTest, ButtonsPopInOneAfterAnother) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.type);
    build(c.type, kKeys);
    // Samples only where steps end, because popInScale knows nothing of the scales in between. The
    // latest pop-in starts at 0.7 s and is done at tick 60, so the samples up to 90 also show that
    // the sizes stay put.
    for (int64_t tick = 6; tick <= 90; tick += 6) {
      h.advanceTicks(6);
      Vec2 pause = popInScale(0.1, tick);
      EXPECT_NEAR(panel->Pause_Button->scaleX(), pause.x, kSlack) << "pause at tick " << tick;
      EXPECT_NEAR(panel->Pause_Button->scaleY(), pause.y, kSlack) << "pause at tick " << tick;
      for (const Button& b : c.buttons) {
        Vec2 want = popInScale(b.popIn, tick);
        EXPECT_NEAR((panel->*b.member)->scaleX(), want.x, kSlack) << b.name << " at tick " << tick;
        EXPECT_NEAR((panel->*b.member)->scaleY(), want.y, kSlack) << b.name << " at tick " << tick;
      }
    }
  }
}

TEST_F(LeftPanelTest, ClockShowsAtNineTenthsOfASecondExceptOnTheLearningPanel) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.type);
    build(c.type, kKeys);
    std::vector<Node*> clock{panel->Clock_Panel, panel->Clock_Icon, panel->Minutes_Label, panel->Seconds_Label};
    // 0.9 s is 54 ticks, so the clock must be hidden at 53 and shown at 54. The 2 s that follow
    // would reveal a clock that turns up late on the learning panel.
    h.advanceTicks(53);
    for (Node* node : clock) EXPECT_FALSE(node->isVisible());
    h.advanceTicks(1);
    for (Node* node : clock) EXPECT_EQ(node->isVisible(), c.clockShown);
    h.advance(2);
    for (Node* node : clock) EXPECT_EQ(node->isVisible(), c.clockShown);
  }
}

TEST_F(LeftPanelTest, ClockStartsFromTheStoreExceptOnThePlayPanel) {
  // Type 3 has 2:35 in the store and still reads zero, with a single digit for the seconds, while
  // the others show the stored time with two.
  struct Case {
    int type;
    RunKeys keys;
    const char* shown;
  } cases[] = {{1, {1, 7}, "1 :07"}, {2, {2, 35}, "2 :35"}, {3, {2, 35}, "0 :0"}, {4, {1, 0}, "1 :00"}};
  for (const Case& c : cases) {
    build(c.type, c.keys);
    EXPECT_EQ(clock(), c.shown) << c.type;
  }
}

TEST_F(LeftPanelTest, TypeOutsideTheModesBuildsNothingMore) {
  build(7, kKeys);
  h.advance(2);
  EXPECT_EQ(panel->PanelType, 7);
  // For the types in the table the pause button has its full size after 0.4 s, so a scale of 0
  // after 2 s means that not even its pop-in was started.
  EXPECT_FLOAT_EQ(panel->Pause_Button->scale(), 0);
  EXPECT_FALSE(panel->First_Counter || panel->Level_Counter || panel->Hint_Button || panel->Help_Button);
  EXPECT_FALSE(panel->Clock_Panel->isVisible());
}
