/*
 * Checks the still parts of the help page and its small legend animations: title, frame, clock and
 * hearts, for codes from every game and mode and for codes outside 1 to 12. open() writes the code
 * and the language to globals, which the page reads as it is built, and returns the page once it
 * runs. The tests then read its public nodes directly; a part that a mode does not have is a null
 * pointer. In a valid code the block of four gives the game and the place within the block gives
 * the mode.
 */
#include "help/help_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/bitmap_label.h"
#include "eng/log.h"
#include "frame/game_state.h"
#include "harness.h"

namespace {

struct HelpPageTest : ::testing::Test {
  test::Harness h;
  void SetUp() override { game_state::reset(); }
  void TearDown() override {
    // The touch test installs a sink that refers to its own local variables, so the sink must be
    // gone even when a test ends early.
    eng::setLogSink(nullptr);
    game_state::reset();
  }
  // The globals are set before scene() builds the page. Language 10 stands for the ordinary layout
  // here: title size 40 and a countdown that is not shifted.
  HelpScreen* open(int code, int language = 10) {
    Which_HelpScreen_Selected = code;
    LanguageID = language;
    const bool replacing = h.scene() != nullptr;
    h.run(HelpScreen::scene());
    if (replacing) h.advanceTicks(1);  // the page enters at the end of this tick; time counts from there
    return dynamic_cast<HelpScreen*>(h.layer());
  }
};

void expectAt(const eng::Node* node, float x, float y) {
  // A null node is reported as a failure instead of being read; the calling test carries on.
  ASSERT_TRUE(node);
  EXPECT_FLOAT_EQ(node->position().x, x);
  EXPECT_FLOAT_EQ(node->position().y, y);
}

}  // namespace

TEST_F(HelpPageTest, TitleAndDemonstrationFollowTheGameOfTheCode) {
  struct Case {
    int code;
    const char* title;
    size_t tiles;
  } cases[] = {{1, "stage1", 3}, {4, "stage1", 3},  {5, "stage2", 4},  {6, "stage2", 4}, {8, "stage2", 4},
               {9, "stage3", 5}, {11, "stage3", 5}, {12, "stage3", 5}, {0, "stage1", 0}, {13, "stage1", 0}};
  // Rows take codes from the edges of the blocks: 4 still belongs to the first game, 5 starts the
  // second, 9 the third. Codes 0 and 13 belong to no game and get the first title with an empty
  // demonstration.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HelpScreen* help = open(c.code);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Help_Title->string(), c.title);
    EXPECT_FLOAT_EQ(help->Help_Title->fontSize(), 40);
    EXPECT_EQ(help->Demo.tiles.size(), c.tiles);
    // Every page has its frame and its Play button.
    expectAt(help->Background, 512, 384);
    expectAt(help->Panel_Menu, 532, 414);
    expectAt(help->Play_Menu, 512, 140);
    EXPECT_EQ(help->Play_Menu->zOrder(), 100);
    expectAt(help->Help_Title, 538, 672);
    // Fully transparent, but its size still counts: the title's width is checked against it below,
    // less 80.
    EXPECT_EQ(help->Sizing_Sprite->opacity(), 0);
    // The title sits above the content (its own child after the content layer), in the sizing sprite's box.
    EXPECT_EQ(help->Help_Title->parent(), help);
    EXPECT_FLOAT_EQ(help->Help_Title->contentSize().width, help->Sizing_Sprite->contentSize().width - 80);
  }
}

TEST_F(HelpPageTest, LegendFollowsTheModeNumber) {
  struct Case {
    int code;
    bool clock, hearts;
    const char* clockText;
    const char* clockImage;
    const char* timerText;
    float timerX;
  } cases[] = {
      {1, false, false, "", "", "", 0},
      {5, false, false, "", "", "", 0},
      {9, false, false, "", "", "", 0},
      {2, true, false, "00:00", "helpscreen_clock_1.png", "timer", 20},
      {6, true, false, "00:00", "helpscreen_clock_1.png", "timer", 20},
      {10, true, false, "00:00", "helpscreen_clock_1.png", "timer", 20},
      {3, true, true, "00:00", "helpscreen_clock_1.png", "timer", 20},
      {7, true, true, "00:00", "helpscreen_clock_1.png", "timer", 20},
      {11, true, true, "00:00", "helpscreen_clock_1.png", "timer", 20},
      {4, true, true, "1:00", "helpscreen_clock_2.png", "countdown", 0},
      {8, true, true, "1:00", "helpscreen_clock_2.png", "countdown", 0},
      {12, true, true, "1:00", "helpscreen_clock_2.png", "countdown", 0},
      {13, false, false, "", "", "", 0},
  };
  // The remainder of the code by 4 decides: 1 shows no legend, 2 the clock, 3 clock and hearts, 0
  // a countdown from 1:00 and hearts. So 2, 6 and 10 look alike although they belong to three
  // games.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    HelpScreen* help = open(c.code);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Clock_Plate != nullptr, c.clock);
    EXPECT_EQ(help->Heart != nullptr, c.hearts);
    EXPECT_EQ(help->Lives_Label != nullptr, c.hearts);
    // The other clock nodes are looked at only in rows that expect a clock, since without one
    // there is nothing to read.
    if (c.clock) {
      expectAt(help->Clock_Plate, 106, 683);
      EXPECT_FLOAT_EQ(help->Clock_Plate->scaleY(), 0.9f);
      expectAt(help->Legend_Clock, 68, 687);
      EXPECT_EQ(help->Legend_Clock->image(), c.clockImage);
      EXPECT_EQ(help->Clock_Text->string(), c.clockText);
      EXPECT_EQ(help->Clock_Text->parent(), help->Clock_Plate);
      EXPECT_EQ(help->Clock_Text->color(), (eng::Color3{0, 0, 0}));
      expectAt(help->Timer_Arrow, 211, 657);
      EXPECT_EQ(help->Timer_Label->string(), c.timerText);
      expectAt(help->Timer_Label, c.timerX, -30);
    }
    if (c.hearts) {
      expectAt(help->Heart, 54, 529);
      const eng::BitmapLabel* hearts = help->Hearts_Label;
      ASSERT_TRUE(hearts);
      EXPECT_EQ(hearts->string(), "X 3");
      expectAt(hearts, 110, 535);
      EXPECT_FLOAT_EQ(hearts->scale(), 0.35f);
      expectAt(help->Lives_Arrow, 195, 502);
      EXPECT_EQ(help->Lives_Label->string(), "lives");
      expectAt(help->Lives_Label, 35, -30);
    }
  }
}

TEST_F(HelpPageTest, LegendMovesAndWobbles) {
  // Code 12 has both the clock and the hearts, so one page shows all the movements.
  HelpScreen* help = open(12);
  ASSERT_TRUE(help);
  h.advance(0.2);  // the clock's first step: 5 degrees; the captions and the heart swell to 1.1
  EXPECT_NEAR(help->Legend_Clock->rotation(), 5, 0.01);
  EXPECT_NEAR(help->Timer_Label->scale(), 1.1, 0.001);
  EXPECT_NEAR(help->Heart->scale(), 1.1, 0.001);
  // Now at 0.6 s. The clock goes 5, -5, 0 degrees at 0.2, 0.6 and 0.8 s and then starts over, so
  // 1.0 s looks like 0.2 s again. The captions swell and settle in 0.2 s steps, which puts them at
  // 1.1 at 0.2 s and 0.6 s and back at 1.0 at 0.8 s.
  h.advance(0.4);
  EXPECT_NEAR(help->Legend_Clock->rotation(), -5, 0.01);
  EXPECT_NEAR(help->Lives_Label->scale(), 1.1, 0.001);  // its second beat
  h.advance(0.2);
  EXPECT_NEAR(help->Legend_Clock->rotation(), 0, 0.01);
  EXPECT_NEAR(help->Lives_Label->scale(), 1.0, 0.001);
  h.advance(0.2);  // and again
  EXPECT_NEAR(help->Legend_Clock->rotation(), 5, 0.01);
}

TEST_F(HelpPageTest, LanguagesMoveTheCountdownAndShrinkTheTitle) {
  struct Case {
    int code, language;
    // Compared just for codes that divide by 4 (8, 4 and 12), the pages with a countdown.
    float countdownX;
    float titleSize;
  } cases[] = {{8, 6, -25, 40}, {8, 5, 0, 40},  {4, 1, -25, 40}, {12, 4, -25, 35},
               {12, 10, 0, 40}, {7, 6, 35, 40}, {1, 4, 0, 35},   {13, 4, 0, 35}};
  // Languages 1, 4 and 6 move the countdown to -25, while 5 and 10 leave it at 0. The title
  // shrinks to 35 in language 4, on a page without a game (13) as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " in language " << c.language);
    HelpScreen* help = open(c.code, c.language);
    ASSERT_TRUE(help);
    EXPECT_FLOAT_EQ(help->Help_Title->fontSize(), c.titleSize);
    if (c.code % 4 == 0) expectAt(help->Timer_Label, c.countdownX, -30);
    if (c.code % 4 == 3) expectAt(help->Timer_Label, 20, -30);  // only the countdown moves
  }
}

TEST_F(HelpPageTest, ATouchLogsWhereItEndedAndThePanelDoesNothing) {
  HelpScreen* help = open(6);
  ASSERT_TRUE(help);
  std::vector<std::string> lines;
  eng::setLogSink([&](eng::LogLevel, const std::string& line) { lines.push_back(line); });
  h.tap(test::Harness::centerOf(help->Help_Panel));
  // The fractions show that the log rounds to the nearest whole number: cutting them off would
  // give y 699, not 700.
  h.tap({100.4f, 699.6f});
  h.advance(1);
  // Taken out before the checks, while the vector it writes to still exists.
  eng::setLogSink(nullptr);
  EXPECT_EQ(h.layer(), help);
  // The engine may log other lines during the same second, so only the page's own touch lines are
  // counted.
  std::vector<std::string> touches;
  for (const std::string& line : lines)
    if (line.find("HelpScreen touch") != std::string::npos) touches.push_back(line);
  // The panel's menu swallows the first tap; the second falls on the page.
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_NE(touches[0].find("x 100, y 700"), std::string::npos) << touches[0];
}
