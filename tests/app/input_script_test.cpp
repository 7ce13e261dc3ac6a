#include "input_script.h"

#include <gtest/gtest.h>

using namespace script;

TEST(InputScript, ParsesEveryCommandAndSkipsCommentsAndBlanks) {
  Parsed p = parse(
      "# a walk\n"
      "\n"
      "wait 1.5\n"
      "tap 512 384   # the play button\n"
      "drag 10 20 30.5 40 0.25\n"
      "back\n"
      "shot title\n"
      "expect-scene HelloWorld\n");
  ASSERT_FALSE(p.error);
  ASSERT_EQ(p.steps.size(), 6u);
  EXPECT_EQ(p.steps[0].line, 3);
  EXPECT_DOUBLE_EQ(std::get<Wait>(p.steps[0].command).seconds, 1.5);
  EXPECT_EQ(std::get<Tap>(p.steps[1].command).at, eng::Vec2(512, 384));
  const Drag& d = std::get<Drag>(p.steps[2].command);
  EXPECT_EQ(d.from, eng::Vec2(10, 20));
  EXPECT_EQ(d.to, eng::Vec2(30.5f, 40));
  EXPECT_DOUBLE_EQ(d.seconds, 0.25);
  EXPECT_TRUE(std::holds_alternative<Back>(p.steps[3].command));
  EXPECT_EQ(std::get<Shot>(p.steps[4].command).name, "title");
  EXPECT_EQ(std::get<ExpectScene>(p.steps[5].command).name, "HelloWorld");
  EXPECT_EQ(p.steps[5].line, 8);
}

TEST(InputScript, MalformedLinesAreRejectedWithTheirNumber) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"wait\n", 1, "wait takes 1 argument"},
      {"wait 1\ntap 1\n", 2, "tap takes 2 arguments"},
      {"tap x 2\n", 1, "\"x\" is not a number"},
      {"wait -1\n", 1, "a time cannot be negative"},
      {"wait nan\n", 1, "\"nan\" is not a number"},
      {"wait 1s\n", 1, "\"1s\" is not a number"},
      {"drag 1 2 3 4\n", 1, "drag takes 5 arguments"},
      {"back now\n", 1, "back takes 0 arguments"},
      {"\n\njump 1 2\n", 3, "unknown command \"jump\""},
      {"shot ../escape\n", 1, "a shot name is a plain file name"},
      {"shot a/b\n", 1, "a shot name is a plain file name"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.text);
    ASSERT_TRUE(p.error) << c.text;
    EXPECT_EQ(p.error->line, c.line) << c.text;
    EXPECT_EQ(p.error->reason, c.reason) << c.text;
  }
  Parsed partial = parse("wait 1\nbogus\nwait 2\n");
  EXPECT_EQ(partial.steps.size(), 1u);  // nothing after the bad line runs
}
