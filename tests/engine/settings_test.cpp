/*
 * Checks a typed key-value store kept in one XML file: what it reads back, when it writes, and
 * what it does with a file it cannot use. Values change in memory first and reach the file later,
 * so tests open a second store on the same path to see what the disk holds. The SettingsFile tests
 * drive a store directly, some through a recorded disk that logs writes and sets the clock. The
 * DirectorSettings tests go through the engine, which holds back the flushes of a tick until the
 * tick ends and writes what is left when it shuts down.
 */
#include "eng/settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <future>
#include <map>
#include <optional>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/host_bridge.h"
#include "recorded_disk.h"
#include "service_fixtures.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Gives each test its own directory, so no store or set-aside copy is left from another test.
// `path` is built from `dir` and has to be declared after it.
class SettingsFile : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string path = dir.file(Settings::kFileName);

  // Takes what is appended to the store's path, so ".corrupt-1" asks for the first copy set aside
  // next to it.
  bool exists(const std::string& suffix) const { return fs::exists(path + suffix); }
};

}  // namespace

TEST_F(SettingsFile, ValuesSurviveAReopen) {
  {
    Settings s(path);
    s.setBool("sound", true);
    s.setBool("muted", false);
    s.setInt("level", 7);
    s.setInt("lowest", INT_MIN);
    s.setInt("highest", INT_MAX);
    s.setInt("zero", 0);
    ASSERT_TRUE(s.flush());
  }
  Settings s(path);
  EXPECT_TRUE(s.getBool("sound"));
  EXPECT_FALSE(s.getBool("muted"));
  EXPECT_EQ(s.getInt("level"), 7);
  EXPECT_EQ(s.getInt("lowest"), INT_MIN);
  EXPECT_EQ(s.getInt("highest"), INT_MAX);
  EXPECT_EQ(s.getInt("zero"), 0);
  EXPECT_FALSE(s.getBool("never written"));
  EXPECT_EQ(s.getInt("never written"), 0);
  // Loading fills the values without marking them as changes; otherwise each start would rewrite
  // the file.
  EXPECT_FALSE(s.hasUnflushedChanges());
}

// A key holds one value of one type. Reading it as the other type doesn't convert: 5 is not true,
// and true is not 1.
TEST_F(SettingsFile, AKeyReadAsTheOtherTypeGivesTheDefault) {
  Settings s(path);
  s.setInt("count", 5);
  s.setBool("flag", true);
  EXPECT_FALSE(s.getBool("count"));
  EXPECT_EQ(s.getInt("flag"), 0);
  s.setBool("count", true);  // a key takes the type of its last write
  EXPECT_TRUE(s.getBool("count"));
  EXPECT_EQ(s.getInt("count"), 0);
}

TEST_F(SettingsFile, WritesAreReadAtOnceAndReachTheDiskOnlyWhenFlushed) {
  Settings s(path);
  s.setInt("TimeChallenge_S", 12);
  EXPECT_EQ(s.getInt("TimeChallenge_S"), 12);
  EXPECT_TRUE(s.hasUnflushedChanges());
  EXPECT_FALSE(exists(""));
  // The temporary store loads the file afresh, so it shows the disk and not the memory of `s`.
  EXPECT_EQ(Settings(path).getInt("TimeChallenge_S"), 0);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(Settings(path).getInt("TimeChallenge_S"), 12);
}

TEST_F(SettingsFile, FlushWritesOnlyWhenSomethingChanged) {
  Settings s(path);
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(exists("")) << "a clean store writes nothing";
  s.setInt("a", 1);
  ASSERT_TRUE(s.flush());
  // With the file gone, a flush that wrote anything would bring it back, so its absence proves
  // that nothing was written.
  fs::remove(path);
  s.setInt("a", 1);  // the value it already holds
  EXPECT_FALSE(s.hasUnflushedChanges());
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(exists(""));
  s.setInt("a", 2);
  EXPECT_TRUE(s.hasUnflushedChanges());
}

TEST_F(SettingsFile, AFailedFlushSaysSoAndKeepsTheChangesForTheNextOne) {
  std::string folder = dir.file("gone");
  fs::create_directory(folder);
  Settings s(folder + "/" + Settings::kFileName);
  s.setInt("stars", 3);
  // Removing the folder makes the write fail, and creating it again lets the same store succeed
  // without setting the value anew.
  fs::remove(folder);
  {
    test::CapturedLog log;
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(log.has(LogLevel::Error, "cannot"));
  }
  EXPECT_TRUE(s.hasUnflushedChanges());
  fs::create_directory(folder);
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(Settings(s.path()).getInt("stars"), 3);
}

// Keys are stored as XML attributes, so quotes, angle brackets, ampersands and line breaks must be
// escaped on writing and restored on reading. The printf-like keys must come back as plain text.
TEST_F(SettingsFile, OddKeysRoundTripExactly) {
  const std::vector<std::string> keys = {
      "with spaces",
      "  padded  ",
      "100%",
      "Level_Lock_Path_%d %s %n",
      "ünïcödé ключ 鍵 🙂",
      "<settings>&amp;\"quoted\" 'single' </int>",
      "tab\there\nnew line\r\ncarriage",
      "]]> <!-- not a comment --> <?pi?>",
      "",
  };
  {
    Settings s(path);
    // The offset of 100 keeps every expected value apart from 0, which is what a lost key would
    // read as.
    for (size_t i = 0; i < keys.size(); ++i) s.setInt(keys[i], static_cast<int>(i) + 100);
    ASSERT_TRUE(s.flush());
  }
  Settings s(path);
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(s.getInt(keys[i]), static_cast<int>(i) + 100) << keys[i];
  // Two spaces make a different key from one: whitespace is not collapsed.
  EXPECT_EQ(s.getInt("with  spaces"), 0);
}

TEST_F(SettingsFile, AKeyWithANulCharacterIsRefused) {
  test::CapturedLog log;
  Settings s(path);
  // The length is given because a plain C string would end at the NUL: 6 + 1 + 5 = 12 characters.
  const std::string key("before\0after", 12);
  s.setInt(key, 4);
  EXPECT_EQ(s.getInt(key), 0);
  // The key is not cut at the NUL either, which would have stored the value under "before".
  EXPECT_EQ(s.getInt("before"), 0);
  EXPECT_FALSE(s.hasUnflushedChanges());
  EXPECT_TRUE(log.has(LogLevel::Warning, "NUL"));
}

TEST_F(SettingsFile, AHalfWrittenTemporaryFileLeavesThePreviousValues) {
  {
    Settings s(path);
    s.setInt("level", 1);
    ASSERT_TRUE(s.flush());
  }
  std::string complete = test::readFile(path);
  // What a crash part-way through writing the next version leaves: a cut-off file beside the store.
  test::writeFile(path + ".tmp", complete.substr(0, complete.size() / 2));
  Settings s(path);
  EXPECT_EQ(s.getInt("level"), 1);
  // The store itself was intact, so the leftover beside it must not cause it to be set aside.
  EXPECT_FALSE(exists(".corrupt-1"));
  // The next flush must also get past the leftover temporary file.
  s.setInt("level", 2);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(Settings(path).getInt("level"), 2);
}

// A child process rewrites the store without pause and is killed at a different moment in each
// round, from 3 ms to 21.7 ms after the fork. Since each version carries the same number in all
// its keys, a mix of two versions would show up as unequal numbers.
TEST_F(SettingsFile, AKillDuringFlushLeavesTheOldOrTheNewStore) {
  constexpr int kKeys = 300;
  int lastGeneration = 0;
  for (int round = 0; round < 12; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Every flushed version holds one generation number in all of its keys.
      Settings s(path);
      // The child goes on from the number on disk, so generations only grow from round to round.
      // The loop has no exit: the child must not return into the test framework, and only the kill
      // ends it.
      for (int generation = s.getInt("generation") + 1;; ++generation) {
        for (int k = 0; k < kKeys; ++k) s.setInt("filler " + std::to_string(k), generation);
        s.setInt("generation", generation);
        s.flush();
      }
    }
    usleep(static_cast<useconds_t>(3000 + round * 1700));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing is writing while the parent reads.
    waitpid(child, nullptr, 0);

    Settings s(path);
    int generation = s.getInt("generation");
    EXPECT_GE(generation, lastGeneration) << "round " << round;
    // Generation 0 means that no flush has finished yet, so there are no fillers to compare.
    for (int k = 0; k < kKeys && generation > 0; ++k) {
      ASSERT_EQ(s.getInt("filler " + std::to_string(k)), generation);
    }
    EXPECT_FALSE(exists(".corrupt-1")) << "round " << round;
    lastGeneration = generation;
  }
  EXPECT_GT(lastGeneration, 0) << "the writer never got a flush done";
}

TEST_F(SettingsFile, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The first entry is complete and the second is cut off. Level 4 must still not load: a file
  // that doesn't parse is rejected as a whole.
  const std::string torn = "<?xml version=\"1.0\"?>\n<settings>\n  <int key=\"level\" value=\"4\" />\n  <int ke";
  test::writeFile(path, torn);
  {
    test::CapturedLog log;
    Settings s(path);
    EXPECT_EQ(s.getInt("level"), 0);
    EXPECT_TRUE(log.has(LogLevel::Warning, "corrupt-1"));
    s.setInt("level", 5);
    ASSERT_TRUE(s.flush());
  }
  EXPECT_EQ(test::readFile(path + ".corrupt-1"), torn);
  EXPECT_EQ(Settings(path).getInt("level"), 5);

  test::writeFile(path, "again not a store");
  Settings(path).getInt("level");
  // The second bad file takes the next free number, so both copies survive.
  EXPECT_EQ(test::readFile(path + ".corrupt-1"), torn) << "an earlier copy is never overwritten";
  EXPECT_EQ(test::readFile(path + ".corrupt-2"), "again not a store");
}

namespace {

// One bad input and its outcome: whether the file is moved to ".corrupt-1", whether a warning is
// logged, and which entries still load. The two flags differ because a readable store with some
// bad entries warns but stays in place.
struct HostileFile {
  const char* name;
  std::string content;
  bool keptAside;
  bool warns;
  std::map<std::string, int> ints;  // what must load; nothing else may
  std::map<std::string, bool> bools;
};

// Puts one entry right under the root, then `depth` elements inside one another, each with an
// entry that must not load. At a depth of 100000 a parser that calls itself for each level could
// run out of stack. Without `closed` the text ends inside the innermost element.
std::string deepNesting(int depth, bool closed) {
  std::string s = "<settings><int key=\"kept\" value=\"1\"/>";
  for (int i = 0; i < depth; ++i) s += "<a><int key=\"deep\" value=\"2\"/>";
  if (closed)
    for (int i = 0; i < depth; ++i) s += "</a>";
  return s + (closed ? "</settings>" : "");
}

std::string store(const std::string& entries) { return "<?xml version=\"1.0\"?><settings>" + entries + "</settings>"; }

// Numbers must be plain decimal and fit an int: 2147483647 loads, while -2147483649, "1e3", " 5",
// "5x" and "+5" are dropped one by one. Booleans are only "true" and "false". In the last row the
// built-in entity "&lt;" becomes "<", but the declared "&b;" stays as its three characters, so
// nested definitions cannot blow up a key. The binary row gives its length because it contains
// NULs.
std::vector<HostileFile> hostileFiles() {
  return {
      {"empty", "", true, true, {}, {}},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, true, {}, {}},
      {"not a store", "<html><body>hello</body></html>", true, true, {}, {}},
      {"declaration only", "<?xml version=\"1.0\"?>", true, true, {}, {}},
      {"deep and unclosed", deepNesting(100000, false), true, true, {}, {}},
      // Only the entries right under the root count; whatever an unknown element holds is skipped with it.
      {"deep and closed", deepNesting(100000, true), false, true, {{"kept", 1}}, {}},
      {"huge and malformed numbers",
       store("<int key=\"big\" value=\"99999999999999999999\"/><int key=\"below\" value=\"-2147483649\"/>"
             "<int key=\"exp\" value=\"1e3\"/><int key=\"space\" value=\" 5\"/><int key=\"tail\" value=\"5x\"/>"
             "<int key=\"plus\" value=\"+5\"/><int key=\"none\" value=\"\"/><int key=\"missing\"/>"
             "<int key=\"max\" value=\"2147483647\"/><int key=\"min\" value=\"-2147483648\"/>"),
       false,
       true,
       {{"max", INT_MAX}, {"min", INT_MIN}},
       {}},
      {"wrong types",
       store("<bool key=\"one\" value=\"1\"/><bool key=\"yes\" value=\"yes\"/><int key=\"t\" value=\"true\"/>"
             "<float key=\"f\" value=\"1.5\"/><string key=\"s\" value=\"x\"/><bool value=\"true\"/>"
             "<bool key=\"ok\" value=\"true\"/><bool key=\"off\" value=\"false\"/><int key=\"n\" value=\"-3\"/>"
             "text between <!-- and a comment --> <![CDATA[ <int key=\"cdata\" value=\"9\"/> ]]>"),
       false,
       true,
       {{"n", -3}},
       {{"ok", true}, {"off", false}}},
      {"entities are not expanded",
       "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
       "<settings><int key=\"&b;\" value=\"1\"/><int key=\"&lt;\" value=\"2\"/></settings>",
       false,
       false,
       {{"&b;", 1}, {"<", 2}},
       {}},
  };
}

}  // namespace

TEST_F(SettingsFile, HostileFilesLoadEmptyOrPartialWithoutACrash) {
  for (const HostileFile& c : hostileFiles()) {
    SCOPED_TRACE(c.name);
    // A new directory for each case keeps ".corrupt-1" the first free name.
    test::TempDir caseDir;
    std::string file = caseDir.file(Settings::kFileName);
    test::writeFile(file, c.content);
    test::CapturedLog log;
    Settings s(file);
    EXPECT_EQ(fs::exists(file + ".corrupt-1"), c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(test::readFile(file + ".corrupt-1"), c.content);
    }
    EXPECT_EQ(log.has(LogLevel::Warning, "settings"), c.warns);
    for (const auto& [key, value] : c.ints) EXPECT_EQ(s.getInt(key), value) << key;
    for (const auto& [key, value] : c.bools) EXPECT_EQ(s.getBool(key), value) << key;
    // Writing back keeps exactly what loaded.
    s.setInt("after", 1);
    ASSERT_TRUE(s.flush());
    std::string rewritten = test::readFile(file);
    size_t entries = 0;
    for (size_t at = rewritten.find("key="); at != std::string::npos; at = rewritten.find("key=", at + 1)) ++entries;
    // Counts the entries written back, plus one for "after". The "wrong types" case gives 1 int +
    // 2 bools + 1 = 4, so a bad entry that had slipped in would show up even though no getter asks
    // for it.
    EXPECT_EQ(entries, c.ints.size() + c.bools.size() + 1);
  }
}

// While held, a flush only marks the current values as due for writing and reports success. The
// release writes the values of the last such flush, so level 3 reaches the disk and the key set
// afterwards doesn't.
TEST_F(SettingsFile, AHeldStoreWritesWhatItsLastFlushLeftOnceWhenReleased) {
  test::RecordedDisk disk;
  Settings s(path, disk.disk());
  s.hold();
  for (int level = 1; level <= 3; ++level) {
    s.setInt("level", level);
    EXPECT_TRUE(s.flush());
  }
  s.setInt("after the last flush", 1);
  EXPECT_TRUE(disk.writes.empty());
  EXPECT_FALSE(exists(""));
  EXPECT_TRUE(s.release());
  ASSERT_EQ(disk.writes.size(), 1u);
  EXPECT_EQ(Settings(path).getInt("level"), 3);
  EXPECT_EQ(Settings(path).getInt("after the last flush"), 0);
  EXPECT_TRUE(s.hasUnflushedChanges());

  // The later key is still unflushed here, but a hold and release alone must not write it.
  s.hold();
  EXPECT_TRUE(s.release());
  EXPECT_EQ(disk.writes.size(), 1u) << "a hold without a flush writes nothing";
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(disk.writes.size(), 2u) << "a store not held writes at once";
  EXPECT_EQ(Settings(path).getInt("after the last flush"), 1);
  EXPECT_FALSE(s.hasUnflushedChanges());
}

// A failed release leaves the changes pending in memory. They go out with the next flush, together
// with "later", which the failed write did not include.
TEST_F(SettingsFile, AWriteFailedAtTheReleaseIsRetriedByTheNextFlush) {
  test::RecordedDisk disk;
  Settings s(path, disk.disk());
  disk.refuse = true;
  s.hold();
  s.setInt("stars", 3);
  s.flush();
  s.setInt("later", 1);
  {
    test::CapturedLog log;
    EXPECT_FALSE(s.release());
    EXPECT_TRUE(log.has(LogLevel::Error, "cannot write"));
  }
  EXPECT_TRUE(s.hasUnflushedChanges());
  EXPECT_EQ(s.getInt("stars"), 3);
  disk.refuse = false;
  s.hold();
  EXPECT_TRUE(s.release());
  // The one recorded write is the refused attempt from the first release; this release added none.
  EXPECT_EQ(disk.writes.size(), 1u) << "no retry until something is flushed";
  s.hold();
  s.flush();
  EXPECT_TRUE(s.release());
  EXPECT_EQ(disk.writes.size(), 2u);
  EXPECT_EQ(Settings(path).getInt("stars"), 3);
  EXPECT_EQ(Settings(path).getInt("later"), 1);
  EXPECT_FALSE(s.hasUnflushedChanges());
}

// The disk sync runs at most once a wall-clock second, counted from the opening; save() always syncs what
// the disk may lack.
TEST_F(SettingsFile, WritesSyncAtMostOnceASecondAndSaveAlwaysSyncs) {
  enum What { Flush, Save, ChangeAndSave };
  // `written` is the kind of write the step must cause, or nothing if it must not touch the disk.
  struct Step {
    int ms;
    What what;
    std::optional<FileSync> written;
  };
  // Any sync restarts the second, also one made by a save. The sync at 1500 moves the next one to
  // 2500, so the flush at 2499 is still unsynced, although 1499 ms have passed since the flush
  // that synced at 1000.
  const std::vector<Step> steps = {
      {0, Flush, FileSync::Unsynced},  // the store opened at 0: the file read is on the disk
      {400, Flush, FileSync::Unsynced},
      {999, Flush, FileSync::Unsynced},
      {1000, Flush, FileSync::Synced},
      {1200, Flush, FileSync::Unsynced},
      {1300, Save, FileSync::Synced},  // nothing new, but the last write was not
                                       // synced
      {1400, Save, std::nullopt},
      {1500, ChangeAndSave, FileSync::Synced},
      {1600, Flush, FileSync::Unsynced},
      {2499, Flush, FileSync::Unsynced},
      {2500, Flush, FileSync::Synced},
  };
  test::RecordedDisk disk;
  Settings s(path, disk.disk());
  int changedAt = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.ms);
    disk.at(step.ms);
    const size_t before = disk.writes.size();
    // A plain Save step changes nothing. At 0 ms the value set is 0, the same as the default, but
    // the key is new and so counts as a change.
    if (step.what != Save) s.setInt("at", changedAt = step.ms);
    EXPECT_TRUE(step.what == Flush ? s.flush() : s.save());
    ASSERT_EQ(disk.writes.size(), before + (step.written ? 1 : 0));
    if (step.written) {
      EXPECT_EQ(disk.writes.back().sync, *step.written);
    }
    EXPECT_EQ(Settings(path).getInt("at"), changedAt);
  }
}

namespace {

// A store of exactly `size` bytes that holds level 4, padded with a comment.
std::string paddedStore(size_t size) {
  const std::string head = "<?xml version=\"1.0\"?><settings><int key=\"level\" value=\"4\"/><!--";
  const std::string tail = "--></settings>";
  // The padding fills what head and tail leave. `size` must be at least their sum, or the unsigned
  // subtraction wraps round.
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

}  // namespace

TEST_F(SettingsFile, AStoreFarLargerThanTheGameWritesIsMovedAsideUnread) {
  struct Case {
    const char* name;
    long long size;
    bool sparse;  // a hole of that size, as `truncate -s` leaves
    bool keptAside;
  };
  // The limit is inclusive: a store of exactly kMaxFileBytes loads, and one byte more is set
  // aside. The sparse file is 20 << 30 = 21474836480 bytes long but takes up hardly any disk
  // space.
  const Case cases[] = {
      {"a store at the limit", Settings::kMaxFileBytes, false, false},
      {"a store one byte over it", Settings::kMaxFileBytes + 1, false, true},
      {"a 20 GB sparse file", 20LL << 30, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir caseDir;
    const std::string file = caseDir.file(Settings::kFileName);
    test::writeFile(file, c.sparse ? "" : paddedStore(static_cast<size_t>(c.size)));
    if (c.sparse) fs::resize_file(file, static_cast<uintmax_t>(c.size));
    test::CapturedLog log;
    Settings s(file);
    EXPECT_EQ(s.getInt("level"), c.keptAside ? 0 : 4);
    EXPECT_EQ(fs::exists(file + ".corrupt-1"), c.keptAside);
    // The big file is renamed and not copied, so the store's own path is free afterwards.
    EXPECT_EQ(fs::exists(file), !c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(fs::file_size(file + ".corrupt-1"), static_cast<uintmax_t>(c.size));
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_TRUE(log.has(LogLevel::Warning, "holds " + std::to_string(c.size) + " bytes, more than any store"))
          << log.lines()[0].text;
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

// Outside a tick a flush writes at once; inside one, every flush waits for the tick's end and the store is
// written once, as the tick's last flush left it, before the next tick takes input.
TEST(DirectorSettings, FlushesWithinATickAreWrittenWhenTheTickEnds) {
  // In the second pass the settings are first asked for inside the tick, so a store opened
  // half-way through a tick must hold its flushes too.
  for (const bool openedInTheTick : {false, true}) {
    SCOPED_TRACE(openedInTheTick ? "store opened in the tick" : "store opened before it");
    test::TempDir dir;
    const std::string file = dir.file(Settings::kFileName);
    {
      HeadlessHost host;
      director().files().setWritableDirectory(dir.path());
      if (!openedInTheTick) {
        director().settings().setInt("level", 1);
        ASSERT_TRUE(director().settings().flush());
        EXPECT_EQ(Settings(file).getInt("level"), 1);
      }
      std::vector<int> seenDuringTheTick;
      postFromHost([&] {
        for (int level = 2; level <= 4; ++level) {
          director().settings().setInt("level", level);
          EXPECT_TRUE(director().settings().flush());
          // Looks at the file straight after the flush. It must still hold what was there before
          // the tick: 1, or 0 when no store existed.
          seenDuringTheTick.push_back(Settings(file).getInt("level"));
        }
        // Set after the tick's last flush, so it stays in memory when the tick ends and is written
        // only when the host is destroyed.
        director().settings().setInt("unflushed", 1);
      });
      host.advanceTicks(1);
      const int before = openedInTheTick ? 0 : 1;
      EXPECT_EQ(seenDuringTheTick, (std::vector<int>{before, before, before}));
      EXPECT_EQ(Settings(file).getInt("level"), 4);
      EXPECT_EQ(Settings(file).getInt("unflushed"), 0);
      EXPECT_TRUE(director().settings().hasUnflushedChanges());
    }
    EXPECT_EQ(Settings(file).getInt("unflushed"), 1) << "the end keeps every write";
  }
}

// A screen that flushes every tick while the wall clock moves 10 ms a tick: one write a tick, a sync once a
// wall-clock second, and the end syncs the last write.
TEST(DirectorSettings, TicksWriteTheirFlushesAndSyncOnceASecond) {
  // Both are declared outside the block because the host still writes through them when it ends.
  test::TempDir dir;
  test::RecordedDisk disk;
  {
    HeadlessHost host;
    director().files().setWritableDirectory(dir.path());
    director().setSettingsDisk(disk.disk());
    for (int tick = 0; tick < 250; ++tick) {
      // The clock runs from 0 to 2490 ms, so a sync falls due at tick 100 and at tick 200, which
      // makes two.
      disk.at(tick * 10);
      postFromHost([tick] {
        director().settings().setInt("tick", tick);
        director().settings().flush();
        director().settings().flush();
      });
      host.advanceTicks(1);
    }
    host.advanceTicks(60);  // ticks that flush nothing write nothing
    EXPECT_EQ(disk.writes.size(), 250u);
    EXPECT_EQ(disk.synced(), 2u);  // at 1 and 2 s
  }
  // The end adds one write, although the file already holds tick 249: the write at 2490 ms was not
  // synced.
  ASSERT_EQ(disk.writes.size(), 251u);
  EXPECT_EQ(disk.writes.back().sync, FileSync::Synced);
  EXPECT_EQ(Settings(dir.file(Settings::kFileName)).getInt("tick"), 249);
}

// Nothing here calls flush; the value reaches the file because the host goes out of scope.
TEST(DirectorSettings, TheStoreLivesInTheWritableDirectoryAndAnEndingEngineFlushesIt) {
  test::TempDir dir;
  {
    HeadlessHost host;
    director().files().setWritableDirectory(dir.path());
    director().settings().setInt("Bunch1_Child_4", 9);
    EXPECT_EQ(director().settings().path(), dir.file(Settings::kFileName));
  }
  EXPECT_EQ(Settings(dir.file(Settings::kFileName)).getInt("Bunch1_Child_4"), 9);
}

namespace {

// Builds something that is not a regular file at the store's path.
struct OddEntry {
  const char* name;
  // Creates the entry at `path`. Only the link uses `outside`, as its target.
  void (*make)(const std::string& path, const std::string& outside);
};

const OddEntry kOddEntries[] = {
    {"a folder", [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    {"a FIFO", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    {"a link to a store elsewhere",
     [](const std::string& path, const std::string& outside) { fs::create_symlink(outside, path); }},
};

}  // namespace

TEST_F(SettingsFile, AnythingButARegularFileIsMovedAsideWithoutBlocking) {
  test::TempDir elsewhere;
  const std::string outside = elsewhere.file(Settings::kFileName);
  {
    Settings other(outside);
    // A value other than 0 tells the cases apart: a store that followed the link would read 9
    // instead of starting empty.
    other.setInt("level", 9);
    ASSERT_TRUE(other.flush());
  }
  const std::string theirs = test::readFile(outside);
  for (const OddEntry& entry : kOddEntries) {
    SCOPED_TRACE(entry.name);
    test::TempDir caseDir;
    const std::string file = caseDir.file(Settings::kFileName);
    entry.make(file, outside);
    test::CapturedLog log;
    // A FIFO with no writer blocks an ordinary open for ever: open one end here if the store hangs on it.
    std::future<int> opened = std::async(std::launch::async, [&file] { return Settings(file).getInt("level"); });
    // Five seconds without an answer count as a hang. Opening the write end then lets the waiting
    // reader go on; otherwise get() below would block the whole test run.
    if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "opening the store hangs";
      ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(opened.get(), 0);
    // Asks about the entry itself without following it, so a link counts as a link and not as its
    // target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file + ".corrupt-1")));
    EXPECT_TRUE(log.has(LogLevel::Warning, "corrupt-1"));
    Settings s(file);
    s.setInt("level", 2);
    ASSERT_TRUE(s.flush());
    // The flush must put a real file at the path, not write through whatever stood there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(Settings(file).getInt("level"), 2);
    // The link was moved and its target left alone, byte for byte.
    EXPECT_EQ(test::readFile(outside), theirs);
  }
}

// A flush that opened the existing temporary name would follow the link and overwrite the file
// behind it. It has to succeed all the same, with the link in its way, and leave the new value at
// the store's own path.
TEST_F(SettingsFile, AFlushNeverWritesThroughALinkPlantedAsItsTemporaryFile) {
  test::TempDir elsewhere;
  const std::string outside = elsewhere.file("precious");
  test::writeFile(outside, "not the game's");
  fs::create_symlink(outside, path + ".tmp");
  Settings s(path);
  s.setInt("level", 3);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(test::readFile(outside), "not the game's");
  EXPECT_EQ(Settings(path).getInt("level"), 3);
}
