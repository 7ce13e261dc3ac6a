/*
 * Checks that replacing a file is all or nothing: either the new bytes are in place or the old
 * content survives, with a reason given on failure. Successes, simulated disk and size limits,
 * planted symbolic links and a folder in the way all end with the same look for a leftover ".tmp"
 * file next to the target.
 */
#include "eng/file_replace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "service_fixtures.h"

namespace fs = std::filesystem;
using eng::replaceFile;

namespace {

struct FileReplace : ::testing::Test {
  // Declared ahead of the paths because members are initialised in order and the paths are built
  // from these folders.
  test::TempDir dir, elsewhere;
  std::string path = dir.file("store.xml");
  std::string outside = elsewhere.file("precious");
  std::string why;

  void SetUp() override { test::writeFile(outside, "not yours"); }
  // symlink_status looks at the link itself, so even a dangling link counts as left behind.
  bool tempLeft() const { return fs::exists(fs::symlink_status(path + ".tmp")); }
};

}  // namespace

TEST_F(FileReplace, TheNewBytesReplaceTheOldAndNoTemporaryFileStays) {
  test::writeFile(path, "old");
  ASSERT_TRUE(replaceFile(path, "new", why)) << why;
  EXPECT_EQ(test::readFile(path), "new");
  EXPECT_FALSE(tempLeft());
  test::writeFile(path + ".tmp", "left by a crash");
  ASSERT_TRUE(replaceFile(path, "newer", why)) << why;
  EXPECT_EQ(test::readFile(path), "newer");
  EXPECT_FALSE(tempLeft());
}

TEST_F(FileReplace, AFullDiskFailsAndKeepsTheOldFile) {
  test::writeFile(path, "old");
  {
    // The limit lives just for this block, so the checks after it run under normal conditions.
    test::FullDisk full(100);
    EXPECT_FALSE(replaceFile(path, std::string(5000, 'x'), why));
  }
  EXPECT_NE(why, "");
  EXPECT_EQ(test::readFile(path), "old");
  EXPECT_FALSE(tempLeft());
}

// Under `ulimit -f` the write past the limit raises SIGXFSZ, whose default action ends the process.
TEST_F(FileReplace, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProcess) {
  test::writeFile(path, "old");
  // The statement runs in a child process, which keeps the limit away from the test runner. Exit
  // code 0 means the write failed with EFBIG, 1 that it wrongly succeeded, 2 that it failed for
  // another reason; death by signal matches none of them.
  EXPECT_EXIT(
      {
        test::FileSizeLimit limit(100);
        const bool replaced = replaceFile(path, std::string(5000, 'x'), why);
        _exit(replaced ? 1 : why == std::strerror(EFBIG) ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(test::readFile(path), "old");
  EXPECT_FALSE(tempLeft());
}

TEST_F(FileReplace, APlantedLinkIsReplacedNeverWrittenThrough) {
  for (const std::string& planted : {path + ".tmp", path}) {
    SCOPED_TRACE(planted);
    // Clears the file left by the first round, since create_symlink fails if the name is taken.
    fs::remove(path);
    fs::create_symlink(outside, planted);
    ASSERT_TRUE(replaceFile(path, "mine", why)) << why;
    EXPECT_EQ(test::readFile(outside), "not yours");
    EXPECT_EQ(test::readFile(path), "mine");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_FALSE(tempLeft());
  }
}

TEST_F(FileReplace, AFolderInTheWayFailsWithTheReason) {
  fs::create_directory(path);
  EXPECT_FALSE(replaceFile(path, "mine", why));
  EXPECT_NE(why, "");
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(tempLeft());
}
