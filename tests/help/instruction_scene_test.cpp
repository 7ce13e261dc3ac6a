/*
 * Checks the instruction popup of the learning panel: its words, its layout for each game, Shape
 * Sums stage and language, its ticking examples and the way it holds touches while open. Most
 * tests build it over an empty level through open(), which sets the globals that choose the
 * content before the popup is created. The numbers start flat and open at the first one-second
 * tick; in some layouts each tick also brings the next set of examples. The last two tests use the
 * real panel and a real level to show that nothing underneath reacts until the popup is closed.
 */
#include "help/instruction_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "frame/button_sound.h"
#include "frame/game_state.h"
#include "frame/left_panel_fixture.h"
#include "frame/pause_screen.h"
#include "harness.h"
#include "shape_board/shapes_stage_1.h"

namespace {

struct InstructionTest : ::testing::Test {
  test::Harness h;
  void SetUp() override { game_state::reset(); }
  void TearDown() override { game_state::reset(); }
  // The popup over an empty level scene, as the learning panel adds it.
  Instruction_Scene* open(int game, int stage = 1, int language = 10) {
    which_main_view = game;
    shape_which_stage = stage;
    LanguageID = language;
    // The popup is attached before the scene runs, so it enters together with the level and its
    // ticks count from the moment the scene starts.
    eng::Ref<eng::Scene> scene = eng::Scene::create();
    eng::Ref<eng::Layer> level = eng::Layer::create();
    scene->addChild(level);
    eng::Ref<Instruction_Scene> popup = Instruction_Scene::create();
    // The callers check the pointer with ASSERT_TRUE, so a failed creation ends the test there.
    if (!popup) return nullptr;
    level->addChild(popup, 50000000);
    const bool replacing = h.scene() != nullptr;
    h.run(scene);
    // Needed from the second popup in a test on: a replaced scene hands over at the end of a tick,
    // and the time measured by the test should start with the new one.
    if (replacing) h.advanceTicks(1);
    return popup;
  }
};

void expectAt(const eng::Node* node, float x, float y) {
  ASSERT_TRUE(node);
  EXPECT_FLOAT_EQ(node->position().x, x);
  EXPECT_FLOAT_EQ(node->position().y, y);
}

// Returns the strings in the order of the indices given, so the result can be compared with a
// written-out set.
std::vector<std::string> texts(const Instruction_Scene& popup, std::vector<int> indices) {
  std::vector<std::string> out;
  for (int i : indices) out.push_back(popup.Example_Numbers[i]->string());
  return out;
}

}  // namespace

TEST_F(InstructionTest, EachGameHasItsOwnWords) {
  struct Case {
    int game;
    const char* title;
    bool make;
    float titleScale, titleY;
    const char* line1;
    const char* reminder;
    const char* reminderNumber;
  } cases[] = {
      {1, "10!", true, 1, 411, "The number in each shape", "Remember the pairs of numbers that make   ", "10!"},
      {2, "Add across each glimbery path", false, 0.6f, 431, "", "Start where there is only one number missing", "  "},
      {3, "Subtract down each path", false, 1, 411, "", "", "  "},
      {0, " 10!", true, 1, 411, "The number in each shape", "Remember the pairs of numbers that make   ", "  "},
      {4, " 10!", true, 1, 411, "The number in each shape", "Remember the pairs of numbers that make   ", "  "},
  };
  // Games 0 and 4 match none of the three and share a fallback: the Shape Sums wording, but a
  // title with a leading space and a blank reminder number. Games 2 and 3 hide the Make label,
  // though it keeps its text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Instruction_Scene* popup = open(c.game);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Title_Number->string(), c.title);
    EXPECT_EQ(popup->Make_Label->string(), " Make  ");
    EXPECT_EQ(popup->Make_Label->isVisible(), c.make);
    EXPECT_FLOAT_EQ(popup->Title_Number->scale(), c.titleScale);
    EXPECT_FLOAT_EQ(popup->Title_Number->position().y, c.titleY);
    EXPECT_EQ(popup->Text_Line_1->string(), c.line1);
    // The second line goes with the first: a game without the first has no second either.
    EXPECT_EQ(popup->Text_Line_2->string(), std::string(c.line1).empty() ? "" : "should add up to the special number");
    EXPECT_EQ(popup->Reminder_Line->string(), c.reminder);
    EXPECT_EQ(popup->Reminder_Number->string(), c.reminderNumber);
    expectAt(popup->Reminder_Line, 512, 110);
    // This line is built for game 3 alone; elsewhere the pointer is null, hence the guard below.
    EXPECT_EQ(popup->Subtraction_Line != nullptr, c.game == 3);
    if (popup->Subtraction_Line) {
      expectAt(popup->Subtraction_Line, 500, 250);
      EXPECT_EQ(popup->Subtraction_Line->zOrder(), 5000);
    }
    for (eng::Label* label : {popup->Title_Number, popup->Reminder_Line, popup->Example_Numbers[0]})
      EXPECT_EQ(label->color(), (eng::Color3{0, 0, 0}));
    expectAt(popup->Panel, 512, 384);
    expectAt(popup->Header, 492, 595);
    expectAt(popup->Close_Menu, 830, 130);
  }
}

TEST_F(InstructionTest, ShapeSumsTitlesFollowTheLanguage) {
  // Title and Make label stand 90 apart in most languages, for example 565 - 475. Languages 4 and
  // 7 need more room, 140 and 120. The values 11 and -1 lie outside the known languages and fall
  // back to one common layout.
  struct Case {
    int language;
    float reminderX, makeX, titleX;
  } cases[] = {{0, 626, 450, 540},  {1, 766, 475, 565},  {2, 792, 475, 565}, {3, 766, 470, 560}, {4, 752, 475, 615},
               {5, 630, 475, 565},  {6, 690, 475, 565},  {7, 782, 475, 595}, {8, 680, 475, 565}, {9, 702, 475, 565},
               {10, 752, 475, 565}, {11, 752, 450, 540}, {-1, 752, 450, 540}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Stage 3 makes the target 20, so the reminder must show it in each language.
    Instruction_Scene* popup = open(1, 3, c.language);
    ASSERT_TRUE(popup);
    expectAt(popup->Reminder_Number, c.reminderX, 110);
    expectAt(popup->Make_Label, c.makeX, 411);
    expectAt(popup->Title_Number, c.titleX, 411);
    EXPECT_EQ(popup->Reminder_Number->string(), "20!");
  }
  // The other games keep their places in every language.
  Instruction_Scene* path = open(2, 1, 4);
  ASSERT_TRUE(path);
  // Language 4 would put a Shape Sums title at x 615; here it stays at 540.
  expectAt(path->Title_Number, 540, 431);
  expectAt(path->Reminder_Number, 752, 110);
}

TEST_F(InstructionTest, ShapeSumsExamplesFollowTheStage) {
  struct Shown {
    const eng::Node* node;
    float x, y;
  };
  // One expected entry of Example_Numbers: its index, its place and its text.
  struct Number {
    int index;
    float x, y;
    const char* text;
  };
  // The targets on the badges take the first Example_Numbers, as many as there are badges, at size
  // 25. From sizedFrom on, the numbers have the stage's own font size. In stage 5, for instance,
  // indices 0 to 3 read "60" and the example itself starts at 4.
  struct Case {
    int stage;
    const char* title;
    int badges;
    const char* target;
    int sizedFrom;
    float fontSize;
    std::vector<Number> numbers;
  } cases[] = {
      {1, "10!", 0, "", 3, 45, {{3, 553, 211, "9"}, {4, 467, 272, "1"}}},
      {2,
       "10!",
       3,
       "10",
       3,
       50,
       {{3, 371, 239, "8"}, {4, 464, 239, "2"}, {5, 512, 239, "7"}, {6, 559, 239, "1"}, {7, 654, 239, "9"}}},
      {3,
       "20!",
       3,
       "20",
       3,
       40,
       {{3, 418, 299, "14"}, {4, 477, 259, "6"}, {5, 477, 217, "2"}, {6, 537, 215, "12"}, {7, 602, 173, "8"}}},
      {4,
       "50!",
       3,
       "50",
       3,
       40,
       {{3, 371, 239, "40"}, {4, 464, 239, "10"}, {5, 512, 239, "10"}, {6, 559, 239, "30"}, {7, 654, 239, "20"}}},
      {5,
       "60!",
       4,
       "60",
       4,
       40,
       {{4, 418, 300, "35"},
        {5, 477, 259, "25"},
        {6, 532, 259, "20"},
        {7, 595, 300, "40"},
        {8, 534, 216, "15"},
        {9, 597, 170, "45"}}},
      {6,
       "40!",
       4,
       "40",
       4,
       40,
       {{4, 418, 300, "35"},
        {5, 477, 259, "5"},
        {6, 532, 259, "15"},
        {7, 595, 300, "25"},
        {8, 534, 216, "20"},
        {9, 597, 170, "20"}}},
      {0, "10!", 0, "", 0, 25, {}},
      {7, "10!", 0, "", 0, 25, {}},
  };
  const float ringBadges[][2] = {{355, 293}, {512, 173}, {665, 293}};
  const float rectangleBadges[][2] = {{390, 242}, {449, 196}, {509, 153}, {624, 271}};
  // Neighbouring groups share a number, and each group adds up to the target. Stage 2 has 8 + 2, 2
  // + 7 + 1 and 1 + 9, each 10. Stage 5 has 35 + 25, 25 + 20 + 15, 20 + 40 and 15 + 45, each 60.
  // Whoever changes one number has to keep both groups it belongs to right.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Instruction_Scene* popup = open(1, c.stage);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Title_Number->string(), c.title);
    EXPECT_EQ(popup->Reminder_Number->string(), c.title);
    const bool rings = c.stage == 2 || c.stage == 4;
    const bool rectangles = c.stage == 3 || c.stage == 5 || c.stage == 6;
    for (const eng::Node* ring : {popup->Rings[0], popup->Rings[1], popup->Rings[2], popup->Round_Ring})
      EXPECT_EQ(ring->isVisible(), rings);
    // Stage 3 uses three rectangles, stages 5 and 6 all four.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->Rectangles[i]->isVisible(), rectangles && (i < 3 || c.stage != 3));
    if (rectangles) {
      expectAt(popup->Rectangles[0], 508, 240);
      expectAt(popup->Rectangles[1], 449, 286);
      expectAt(popup->Rectangles[2], 568, 196);
    }
    if (c.stage == 1) {
      expectAt(popup->Square, 512, 233);
      expectAt(popup->Leaf, 466, 267);
    } else {
      expectAt(popup->Square, 5120, 240);  // shown but far off
      expectAt(popup->Leaf, 5120, 240);
    }
    for (int i = 0; i < c.badges; ++i) {
      // Stage 3 uses the first three rectangle places and stages 5 and 6 the fourth too.
      const float* at = rings ? ringBadges[i] : rectangleBadges[i];
      expectAt(popup->Target_Badges[i], at[0], at[1]);
      expectAt(popup->Example_Numbers[i], at[0], at[1]);
      EXPECT_EQ(popup->Example_Numbers[i]->string(), c.target);
      EXPECT_FLOAT_EQ(popup->Example_Numbers[i]->fontSize(), 25);
    }
    // The first badge that the stage does not use stays parked far to the right of the page.
    expectAt(popup->Target_Badges[c.badges], 4940, 363);
    for (const Number& n : c.numbers) {
      expectAt(popup->Example_Numbers[n.index], n.x, n.y);
      EXPECT_EQ(popup->Example_Numbers[n.index]->string(), n.text);
    }
    // Runs to the last of the 20 numbers, so the ones without text are covered too.
    for (int i = c.sizedFrom; i < 20; ++i) EXPECT_FLOAT_EQ(popup->Example_Numbers[i]->fontSize(), c.fontSize);
    if (rings) {
      expectAt(popup->Plus_Labels[0], 404, 243);
      expectAt(popup->Plus_Labels[3], 617, 243);
    }
    // The fifth plus sign is not used by any of these stages and stays far off the page.
    expectAt(popup->Plus_Labels[4], 5120, 150);
    // Every number is flat until the first tick.
    for (const eng::Label* number : popup->Example_Numbers) EXPECT_FLOAT_EQ(number->scaleY(), 0);
  }
}

TEST_F(InstructionTest, ZuzaVivaAndDoruduRediLayOutTheirGrids) {
  Instruction_Scene* path = open(2);
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->Horizontal_Line->isVisible());
  EXPECT_TRUE(path->Vertical_Line->isVisible());
  expectAt(path->Vertical_Line, 404, 272);
  EXPECT_FLOAT_EQ(path->Vertical_Line->rotation(), -90);
  expectAt(path->Example_Boxes[0], 407, 365);
  expectAt(path->Example_Boxes[4], 407, 222);
  // Five boxes make up this layout; the sixth is parked off the page.
  expectAt(path->Example_Boxes[5], 4940, 363);
  expectAt(path->Plus_Labels[1], 404, 327);
  expectAt(path->Equals_Labels[0], 532, 364);
  expectAt(path->Example_Numbers[1], 493, 364);
  expectAt(path->Example_Numbers[3], 406, 293);
  // The numbers make one sum across and one down that share the first box: 100 + 400 = 500, and
  // 100 + ? = 300, where 200 is to be found.
  EXPECT_EQ(texts(*path, {0, 1, 2, 3, 4}), (std::vector<std::string>{"100", "400", "500", "?", "300"}));
  EXPECT_FLOAT_EQ(path->Example_Numbers[4]->fontSize(), 25);
  EXPECT_FALSE(path->Rings[0]->isVisible());

  Instruction_Scene* subtraction = open(3);
  ASSERT_TRUE(subtraction);
  EXPECT_FALSE(subtraction->Horizontal_Line->isVisible());
  expectAt(subtraction->Example_Boxes[0], 430, 338);
  expectAt(subtraction->Example_Boxes[4], 500, 285);
  expectAt(subtraction->Example_Boxes[8], 574, 225);
  expectAt(subtraction->Example_Numbers[5], 574, 280);
  expectAt(subtraction->Example_Numbers[6], 430, 220);
  expectAt(subtraction->Minus_Labels[0], 386, 284);
  expectAt(subtraction->Equals_Labels[0], 385, 228);
  // The nine texts run row by row and are read down the columns: 5 - ? = 4, 4 - ? = 2 and 3 - 2 =
  // ?. Index 4 is therefore the middle of the grid and index 8 its lower right corner.
  EXPECT_EQ(texts(*subtraction, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
            (std::vector<std::string>{"5", "4", "3", "?", "?", "2", "4", "2", "?"}));
}

TEST_F(InstructionTest, CyclingExamplesShowANewSetEverySecond) {
  struct Case {
    int game;
    std::vector<int> numbers;
    std::vector<std::vector<std::string>> sets;  // 1 to 4
  } cases[] = {
      {1, {3, 4}, {{"2", "8"}, {"4", "6"}, {"3", "7"}, {"9", "1"}}},
      {2,
       {0, 1, 2, 3, 4},
       {{"200", "600", "800", "?", "300"},
        {"300", "400", "700", "?", "500"},
        {"400", "100", "500", "?", "700"},
        {"100", "400", "500", "?", "300"}}},
      {3,
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       {{"9", "7", "3", "?", "4", "2", "2", "?", "1"},
        {"?", "5", "2", "8", "?", "2", "1", "1", "?"},
        {"6", "8", "4", "?", "1", "?", "4", "?", "1"},
        {"5", "4", "3", "?", "?", "2", "4", "2", "?"}}},
  };
  // Each set has to keep the sums true with its question marks filled in: in the second set of
  // game 2, 300 + 400 = 700 across and 300 + ? = 500 down. In the first set of game 3, 9 - ? = 2,
  // 7 - 4 = ? and 3 - 2 = 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Instruction_Scene* popup = open(c.game);
    ASSERT_TRUE(popup);
    const std::vector<std::string> built = texts(*popup, c.numbers);
    EXPECT_EQ(built, c.sets[3]);  // the build shows set 4, still flat
    h.advance(0.95);
    EXPECT_EQ(texts(*popup, c.numbers), built);
    EXPECT_FLOAT_EQ(popup->Example_Numbers[c.numbers[0]]->scaleY(), 0);
    for (int second = 1; second <= 9; ++second) {
      // 0.95 s is 57 ticks, so 3 more reach the first full second exactly; after that 60 ticks
      // make a second.
      h.advanceTicks(second == 1 ? 3 : 60);  // to 1.0 s, then every second
      SCOPED_TRACE(second);
      // Second 1 shows set 1, second 4 set 4 and second 5 set 1 again. The counter is already back
      // at 0 when set 4 appears. Nine seconds cover two full rounds and the start of a third.
      EXPECT_EQ(texts(*popup, c.numbers), c.sets[(second - 1) % 4]);
      EXPECT_EQ(popup->Cycle_Counter, second % 4);
      EXPECT_FLOAT_EQ(popup->Example_Numbers[c.numbers[0]]->scaleY(), 0.9f);
      // The last number belongs to none of the sets, yet the tick opens it as well.
      EXPECT_FLOAT_EQ(popup->Example_Numbers[19]->scaleX(), 0.9f);
    }
  }
}

TEST_F(InstructionTest, OtherShapeSumsStagesStandStill) {
  // A ring stage, a rectangle stage and a stage without a layout stand for those that do not
  // cycle.
  for (int stage : {2, 5, 0}) {
    SCOPED_TRACE(stage);
    Instruction_Scene* popup = open(1, stage);
    ASSERT_TRUE(popup);
    const std::vector<std::string> built = texts(*popup, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    h.advance(6);
    EXPECT_EQ(texts(*popup, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), built);
    // The tick still opens the numbers here; only the texts stay as built.
    EXPECT_FLOAT_EQ(popup->Example_Numbers[3]->scaleY(), 0.9f);
    // Without sets to go round, the counter is not wrapped at 4 and simply counts the six seconds.
    EXPECT_EQ(popup->Cycle_Counter, 6);
  }
}

TEST_F(InstructionTest, CloseWorksWhileTheNumbersAreFlatAndEndsTheTicks) {
  Instruction_Scene* popup = open(2);
  ASSERT_TRUE(popup);
  // Closing takes the popup out of the tree, which may hold the last other reference. This one
  // keeps it alive, so its fields can still be read afterwards.
  eng::Ref<Instruction_Scene> held(popup);
  // Fetched before the close, since the popup has no parent after it.
  eng::Node* level = popup->parent();
  h.advance(0.3);
  h.tap(popup->Close_Item);
  EXPECT_EQ(popup->parent(), nullptr);
  EXPECT_TRUE(level->children().empty());
  const std::vector<std::string> shown = texts(*popup, {0, 1, 2});
  // The first tick would have come 1 s after opening, well within this wait. A counter still at 0
  // and unchanged texts show that the ticks ended with the close.
  h.advance(3);
  EXPECT_EQ(texts(*popup, {0, 1, 2}), shown);
  EXPECT_EQ(popup->Cycle_Counter, 0);
  EXPECT_EQ(h.plays(kButtonSound), 1);
}

TEST_F(InstructionTest, TheCloseButtonSquashesTowardsItsBottomEdge) {
  Instruction_Scene* popup = open(1);
  ASSERT_TRUE(popup);
  // With the anchor on the bottom edge, a change of height moves just the top edge. Down to 0.7
  // and back to 1.0 takes 0.2 s each way, so 0.6 s looks like 0.2 s.
  EXPECT_EQ(popup->Close_Item->anchorPoint(), (eng::Vec2{0.5f, 0}));
  h.advance(0.2);
  EXPECT_NEAR(popup->Close_Item->scaleY(), 0.7, 0.001);
  EXPECT_NEAR(popup->Close_Item->scaleX(), 1.0, 0.001);
  h.advance(0.2);
  EXPECT_NEAR(popup->Close_Item->scaleY(), 1.0, 0.001);
  h.advance(0.2);
  EXPECT_NEAR(popup->Close_Item->scaleY(), 0.7, 0.001);
}

namespace {

struct LearningPanelTest : panel_test::LeftPanelTest {};

}  // namespace

TEST_F(LearningPanelTest, HelpOpensOnePopupThatHoldsEveryTouchUntilClosed) {
  which_main_view = 1;
  shape_which_stage = 1;
  build(LeftPanel::Panel_Learn);
  h.advance(1.1);
  h.tap(panel->Help_Button);
  auto* popup = panel_test::childOf<Instruction_Scene>(panel);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->zOrder(), 50000000);
  // Neither the panel's help nor its pause reaches the panel while the popup is open.
  h.tap(panel->Help_Button);
  // Both buttons work when the panel is free, so the absence of a second popup and of a pause
  // screen comes from the open popup. The tap on pause after closing proves it for that button.
  h.tap(panel->Pause_Button);
  h.drag({600, 400}, {700, 300}, 0.2);
  h.advance(0.5);
  int popups = 0;
  // Counts through all the children, because childOf gives back a single popup and would not
  // reveal a second.
  for (const auto& child : panel->children()) popups += dynamic_cast<Instruction_Scene*>(child.get()) != nullptr;
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(panel_test::childOf<PauseScreen>(panel), nullptr);
  h.tap(popup->Close_Item);
  h.advance(0.1);
  EXPECT_EQ(panel_test::childOf<Instruction_Scene>(panel), nullptr);
  h.tap(panel->Pause_Button);
  EXPECT_TRUE(panel_test::childOf<PauseScreen>(panel));
}

TEST(InstructionOverALevel, TheLevelBelowTakesNoDragUntilItCloses) {
  test::Harness h;
  // There is no fixture here, so the test resets the globals itself, before it sets the ones that
  // choose the level.
  game_state::reset();
  which_main_view = 1;
  OpenSixOrFourTeenLevelScreen = 1;
  Pass_View_No = 2;  // the level grid's index of learning level 3
  h.run(Shapes_Stage_1::scene());
  h.advance(5.5);  // the tiles are in and touch is on
  auto* level = dynamic_cast<Shapes_Stage_1*>(h.layer());
  ASSERT_TRUE(level);
  ASSERT_TRUE(left_panel_shape_learn);
  h.tap(left_panel_shape_learn->Help_Button);
  auto* popup = panel_test::childOf<Instruction_Scene>(left_panel_shape_learn);
  ASSERT_TRUE(popup);
  // Index 2 is the third learning level, whose target is 20. The popup takes its stage from the
  // running level, not from a value set by the test.
  EXPECT_EQ(popup->Title_Number->string(), "20!");  // the stage the level plays

  eng::Sprite* tile = level->numberTile(1);
  ASSERT_TRUE(tile);
  // A copy taken before the drag, to be compared with the tile's place afterwards.
  const eng::Vec2 home = tile->position();
  // A drag onto the first slot (the tile rides 50 above the finger) is the popup's, not the board's.
  const eng::Vec2 slot = test::Harness::centerOf(level->dropSlot(1)) - eng::Vec2(0, 50);
  h.drag(tile, slot, 0.3);
  h.advance(0.5);
  EXPECT_EQ(tile->position(), home);
  // Checked besides the position, since the board keeps its own record of which tile lies in which
  // slot.
  EXPECT_FALSE(level->occupancy().tileIn(1).has_value());

  // Closed, the same drag places the tile.
  h.tap(popup->Close_Item);
  h.advance(0.5);
  // Exactly the same tile, target and duration as before, so the closed popup is the one thing
  // that differs.
  h.drag(tile, slot, 0.3);
  h.advance(0.5);
  EXPECT_EQ(level->occupancy().tileIn(1), 1);
  game_state::reset();
}
