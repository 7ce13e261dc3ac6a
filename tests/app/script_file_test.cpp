/*
 * Loads scripts from real files and checks both halves of the result, the error text and the
 * steps: a load gives an empty error, a refusal names its cause and leaves no steps.
 */
#include "script_file.h"

#include <gtest/gtest.h>

#include "engine/service_fixtures.h"

namespace {

struct ScriptFile : ::testing::Test {
  test::TempDir dir;
  // Writes to the same walk.txt at each call, so a later call replaces the text behind a path
  // returned earlier.
  std::string file(const std::string& text) {
    test::writeFile(dir.file("walk.txt"), text);
    return dir.file("walk.txt");
  }
};

}  // namespace

TEST_F(ScriptFile, AnEmptyFileIsAScriptThatPlaysNothing) {
  const script::Loaded loaded = script::load(file(""));
  EXPECT_EQ(loaded.error, "");
  EXPECT_TRUE(loaded.steps.empty());
}

TEST_F(ScriptFile, AMarkedFileLoadsItsSteps) {
  // The three leading bytes are the UTF-8 byte order mark, which must not become part of the first
  // command's name.
  const script::Loaded loaded = script::load(file("\xEF\xBB\xBFwait 0.5\ntap 1 2\n"));
  EXPECT_EQ(loaded.error, "");
  ASSERT_EQ(loaded.steps.size(), 2u);
  EXPECT_EQ(loaded.steps[1].line, 2);
}

TEST_F(ScriptFile, WhatCannotBeLoadedIsRefusedWithAClearMessage) {
  const std::string tooBig = dir.file("big.txt");
  // One byte over the bound; /dev/zero never ends, so there the loader has to stop reading by
  // itself.
  test::writeFile(tooBig, std::string(script::kMaxFileBytes + 1, ' '));
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {dir.file("absent.txt"), "script: \"" + dir.file("absent.txt") + "\" cannot be read: No such file or directory"},
      {dir.path(), "script: \"" + dir.path() + "\" cannot be read: Is a directory"},
      {"/dev/zero", "script: \"/dev/zero\" is larger than 16 MB"},
      {tooBig, "script: \"" + tooBig + "\" is larger than 16 MB"},
      {file("wait 1\nfly\n"), "script:2: unknown command \"fly\""},
  };
  for (const auto& c : cases) {
    const script::Loaded loaded = script::load(c.path);
    EXPECT_EQ(loaded.error, c.error) << c.path;
    EXPECT_TRUE(loaded.steps.empty()) << c.path;
  }
  // A file of exactly the bound is read.
  test::writeFile(tooBig, "#" + std::string(script::kMaxFileBytes - 1, ' '));
  EXPECT_EQ(script::load(tooBig).error, "");
}
