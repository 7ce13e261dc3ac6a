/*
 * Feeds whole script texts to parse and checks both outcomes: a list of steps, or an error
 * carrying a line and a reason. Each step pairs the number of its source line with one command
 * held in a variant, so the tests name the expected type to reach its fields. The error is tested
 * before anything else is read, because the steps are complete only when there is none.
 */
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
      "expect-scene HelloWorld\n"
      "expect-setting Level_Lock_Shape_2 true\n"
      "expect-setting Bunch1_Child_1_1 -3\n");
  ASSERT_FALSE(p.error);
  // Ten lines of text less one comment and one blank give eight steps. The assertion ends the test
  // on a mismatch, so the indexing below stays in range.
  ASSERT_EQ(p.steps.size(), 8u);
  // Lines count from 1 and include skipped ones: the comment is 1, the blank 2, so the wait is 3.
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
  const ExpectSetting& lock = std::get<ExpectSetting>(p.steps[6].command);
  EXPECT_EQ(lock.key, "Level_Lock_Shape_2");
  // The word true lands in flag, whereas -3 below lands in number and leaves flag testing as
  // false.
  EXPECT_EQ(lock.flag, true);
  const ExpectSetting& stars = std::get<ExpectSetting>(p.steps[7].command);
  EXPECT_EQ(stars.key, "Bunch1_Child_1_1");
  EXPECT_FALSE(stars.flag);
  EXPECT_EQ(stars.number, -3);
}

// Limits are probed just past their edge: 86401 is one second over a day, and 2147483648 is one
// more than a 32-bit signed integer holds.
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
      {"wait 1e300\n", 1, "a time is at most 86400 seconds (one day)"},
      {"wait 1\ndrag 1 2 3 4 86401\n", 2, "a time is at most 86400 seconds (one day)"},
      {"drag 1 2 3 4\n", 1, "drag takes 5 arguments"},
      {"back now\n", 1, "back takes 0 arguments"},
      {"\n\njump 1 2\n", 3, "unknown command \"jump\""},
      {"shot ../escape\n", 1, "a shot name is a plain file name"},
      {"shot a/b\n", 1, "a shot name is a plain file name"},
      {"expect-setting Key\n", 1, "expect-setting takes 2 arguments"},
      {"expect-setting Key yes\n", 1, "\"yes\" is not an integer, true or false"},
      {"expect-setting Key 1.5\n", 1, "\"1.5\" is not an integer, true or false"},
      {"expect-setting Key 2147483648\n", 1, "\"2147483648\" is not an integer, true or false"},
      {"expect-setting Key -\n", 1, "\"-\" is not an integer, true or false"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.text);
    ASSERT_TRUE(p.error) << c.text;
    EXPECT_EQ(p.error->line, c.line) << c.text;
    EXPECT_EQ(p.error->reason, c.reason) << c.text;
  }
  // The explicit length 3 keeps the zero byte inside the name; built from the literal alone, the
  // string would end after "a".
  for (const std::string& name : {std::string("a\0b", 3), std::string("a\\b"), std::string(".hidden")}) {
    Parsed p = parse("shot " + name + "\n");
    ASSERT_TRUE(p.error) << name;
    EXPECT_EQ(p.error->reason, "a shot name is a plain file name") << name;
  }
  // The step read before the bad line stays in the list, so callers must test error and not rely
  // on steps being empty.
  Parsed partial = parse("wait 1\nbogus\nwait 2\n");
  EXPECT_EQ(partial.steps.size(), 1u);  // nothing after the bad line runs
}

TEST(InputScript, AnEmptyTextPlaysNothingAndAByteOrderMarkIsSkipped) {
  for (const char* text : {"", "\n\n", "# only a comment\n"}) {
    Parsed p = parse(text);
    EXPECT_FALSE(p.error) << text;
    EXPECT_TRUE(p.steps.empty()) << text;
  }
  Parsed marked = parse("\xEF\xBB\xBFwait 1\nback\n");
  ASSERT_FALSE(marked.error) << marked.error->reason;
  ASSERT_EQ(marked.steps.size(), 2u);
  EXPECT_DOUBLE_EQ(std::get<Wait>(marked.steps[0].command).seconds, 1);
  // Only at the very start: anywhere else it is no blank.
  Parsed late = parse(
      "wait 1\n\xEF\xBB\xBF"
      "back\n");
  ASSERT_TRUE(late.error);
  EXPECT_EQ(late.error->line, 2);
}
