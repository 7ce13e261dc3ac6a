/*
 * Passes argument lists to parseOptions and checks the options, the help flag and the error text
 * that come back together in one result. An empty error means the arguments were accepted, so
 * tests that go on to read many options assert that first. Nothing here starts the program; the
 * parser is called directly.
 */
#include "options.h"

#include <gtest/gtest.h>

namespace {

using runner::parseOptions;

TEST(RunnerOptions, EveryOptionIsRead) {
  const runner::ParsedOptions p =
      parseOptions({"--assets", "/art", "--data", "/save", "--headless", "--script", "walk.txt", "--shots", "out",
                    "--seed", "18446744073709551615", "--seconds", "2.5"});
  ASSERT_EQ(p.error, "");
  EXPECT_FALSE(p.help);
  EXPECT_EQ(p.options.assets, "/art");
  EXPECT_EQ(p.options.data, "/save");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.script, "walk.txt");
  EXPECT_EQ(p.options.shots, "out");
  // This is 2^64 - 1, the largest unsigned 64-bit value; one more is among the refused arguments
  // below.
  EXPECT_EQ(p.options.seed, 18446744073709551615ull);
  EXPECT_EQ(p.options.seconds, 2.5);
}

TEST(RunnerOptions, DefaultsLeaveTheChoicesToTheEngine) {
  const runner::ParsedOptions p = parseOptions({});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.assets, "");
  EXPECT_EQ(p.options.data, "");
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.script, "");
  EXPECT_EQ(p.options.shots, "shots");
  // Without their options, seed and seconds test as false, while shots above already has a folder
  // name.
  EXPECT_FALSE(p.options.seed);
  EXPECT_FALSE(p.options.seconds);
}

TEST(RunnerOptions, ALaterOptionWins) {
  // The two options are interleaved, so each repeat must replace its own earlier value without
  // disturbing the other.
  const runner::ParsedOptions p =
      parseOptions({"--script", "a.txt", "--seed", "1", "--script", "b.txt", "--seed", "2"});
  EXPECT_EQ(p.options.script, "b.txt");
  EXPECT_EQ(p.options.seed, 2u);
}

TEST(RunnerOptions, HelpIsNoError) {
  const runner::ParsedOptions p = parseOptions({"--headless", "--help"});
  EXPECT_TRUE(p.help);
  EXPECT_EQ(p.error, "");
  EXPECT_NE(runner::usage("glimbery").find("--seconds S"), std::string::npos);
}

TEST(RunnerOptions, BadArgumentsAreRefusedWithTheReason) {
  // Each error is the complete expected message, compared exactly, so rewording one in the parser
  // means changing it here too.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"game.txt"}, "unknown option \"game.txt\""},
      {{"--script"}, "--script needs a value"},
      {{"--headless", "--seconds"}, "--seconds needs a value"},
      {{"--assets", ""}, "--assets needs a folder or file name"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0, not \"-1\""},
      {{"--seed", "12x"}, "--seed takes a whole number from 0, not \"12x\""},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number from 0, not \"18446744073709551616\""},
      {{"--seconds", "-2"}, "--seconds takes a number of seconds from 0, not \"-2\""},
      {{"--seconds", "inf"}, "--seconds takes a number of seconds from 0, not \"inf\""},
      {{"--seconds", "5s"}, "--seconds takes a number of seconds from 0, not \"5s\""},
      {{"--seconds", "86400.5"}, "--seconds is at most 86400 (one day), not \"86400.5\""},
      {{"--seconds", "1e18"}, "--seconds is at most 86400 (one day), not \"1e18\""},
  };
  // A failure is labelled with the first argument only, so every case needs at least one; cases
  // sharing an option are told apart by the quoted value in the message.
  for (const auto& c : cases) {
    const runner::ParsedOptions p = parseOptions(c.args);
    EXPECT_EQ(p.error, c.error) << c.args[0];
  }
}

}  // namespace
