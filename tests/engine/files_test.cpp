/*
 * Checks where the engine looks for assets and where it may write. Both folders follow an order of
 * precedence, an explicit option first, then an environment variable, then a default, and the
 * tables walk down that order while overriding the variables for one case at a time. The remaining
 * tests cover the choice made at engine start, the rejection of paths that leave the writable
 * folder, and a folder that cannot be made.
 */
#include "eng/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "eng/director.h"
#include "eng/headless.h"
#include "service_fixtures.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// On Linux /proc/self/exe is a link to the running program, so the expected folder follows the
// test binary wherever it was built, whatever the working directory.
std::string besideTheExecutable() { return (fs::read_symlink("/proc/self/exe").parent_path() / "assets").string(); }

}  // namespace

TEST(AssetRoot, TheOptionBeatsTheEnvironmentWhichBeatsTheExecutableFolder) {
  struct Case {
    const char* name;
    std::string option;
    std::optional<std::string> env;
    std::string expected;
  };
  // In the env column nullopt stands for a variable that is not set at all, which is kept apart
  // from one set to an empty value.
  const std::vector<Case> cases = {
      {"option over environment", "/from/option", "/from/env", "/from/option"},
      {"environment", "", "/from/env", "/from/env"},
      {"executable folder", "", std::nullopt, besideTheExecutable()},
      {"an empty variable counts as unset", "", "", besideTheExecutable()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::EnvOverride env(Files::kAssetRootVariable, c.env);
    Assets assets;
    // Files works on the Assets it is given: setting the root must show up in both objects, hence
    // the two checks below.
    Files files(assets);
    files.setAssetRoot(c.option);
    EXPECT_EQ(assets.root(), c.expected);
    EXPECT_EQ(files.assetRoot(), c.expected);
  }
}

TEST(AssetRoot, IsChosenWhenTheEngineStartsAndClearingTheOptionFallsBack) {
  // Has to be in place before the host is created, because the engine picks its root while
  // starting.
  test::EnvOverride env(Files::kAssetRootVariable, "/from/env");
  HeadlessHost host;
  EXPECT_EQ(director().assets().root(), "/from/env");
  director().files().setAssetRoot("/from/option");
  EXPECT_EQ(director().assets().root(), "/from/option");
  EXPECT_EQ(director().assets().fullPath("title.png"), "/from/option/title.png");
  director().files().setAssetRoot("");
  EXPECT_EQ(director().assets().root(), "/from/env");
}

TEST(WritableDirectory, TheOptionBeatsXdgDataHomeWhichBeatsTheHomeFolder) {
  test::TempDir dir;
  struct Case {
    const char* name;
    std::string option;
    std::optional<std::string> xdg;
    std::string expected;
  };
  // The option is used exactly as given, whereas the XDG and home folders get the application's
  // own subfolder appended. None of the expected folders exists beforehand, and "option/deeper"
  // needs two levels made.
  const std::vector<Case> cases = {
      {"option", dir.file("option/deeper"), dir.file("xdg"), dir.file("option/deeper")},
      {"XDG_DATA_HOME", "", dir.file("xdg"), dir.file("xdg/glimbery-sums")},
      {"home", "", std::nullopt, dir.file("home/.local/share/glimbery-sums")},
      {"a relative XDG_DATA_HOME is ignored", "", "relative/path", dir.file("home/.local/share/glimbery-sums")},
  };
  // Stays in force for the whole table, so no case can create folders in the real home of whoever
  // runs the tests.
  test::EnvOverride home("HOME", dir.file("home"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    Assets assets;
    Files files(assets);
    files.setWritableDirectory(c.option);
    EXPECT_EQ(files.writableDirectory(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected)) << "created when missing";
  }
  EXPECT_FALSE(fs::exists("relative")) << "nothing is created under a relative XDG_DATA_HOME";
}

TEST(WritableDirectory, WritablePathsStayInsideIt) {
  test::TempDir dir;
  test::CapturedLog log;
  Assets assets;
  Files files(assets);
  files.setWritableDirectory(dir.path());
  EXPECT_EQ(files.writablePath("Image_Save.png"), dir.file("Image_Save.png"));
  EXPECT_EQ(files.writablePath("shots/first.png"), dir.file("shots/first.png"));
  // "shots/../../outside.png" starts inside the folder and climbs out again, so looking at the
  // first part alone is not enough. The entry with backslashes is refused as well, although on
  // Linux a backslash is an ordinary character in a file name.
  for (const char* unsafe : {"..", "../outside.png", "shots/../../outside.png", "/etc/passwd", "a\\..\\b", ""}) {
    EXPECT_EQ(files.writablePath(unsafe), std::nullopt) << unsafe;
    EXPECT_TRUE(log.has(LogLevel::Warning, std::string("\"") + unsafe + "\"")) << unsafe;
  }
}

TEST(WritableDirectory, AnUncreatableDirectoryIsLogged) {
  test::TempDir dir;
  // A regular file stands where a parent folder is needed, so creation fails even for a user with
  // full rights. The path is still reported as chosen, and the failure shows up in the log.
  test::writeFile(dir.file("a file"), "x");
  test::CapturedLog log;
  Assets assets;
  Files files(assets);
  files.setWritableDirectory(dir.file("a file/below"));
  EXPECT_EQ(files.writableDirectory(), dir.file("a file/below"));
  EXPECT_TRUE(log.has(LogLevel::Error, "cannot create the writable directory"));
}
