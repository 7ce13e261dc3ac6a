/*
 * Checks the application's life cycle: launching, going to the background and back, and having one
 * instance at a time; and beside it the notification centre and the millisecond clock. TestApp
 * writes down the hooks in the order they are called and can run a test's own code inside them.
 * What reached the settings file is read through a second Settings object on the same path, so
 * values still held in memory do not count.
 */
#include "eng/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "eng/clock.h"
#include "eng/director.h"
#include "eng/headless.h"
#include "eng/host_bridge.h"
#include "eng/notifications.h"
#include "recorded_disk.h"
#include "service_fixtures.h"

using namespace eng;

namespace {

struct TestApp : Application {
  bool launchAnswer = true;
  std::vector<std::string> hooks;
  std::function<void()> onLaunch, onBackground;

  bool applicationDidFinishLaunching() override {
    hooks.push_back("launch");
    if (onLaunch) onLaunch();
    return launchAnswer;
  }
  void applicationDidEnterBackground() override {
    hooks.push_back("background");
    if (onBackground) onBackground();
  }
  void applicationWillEnterForeground() override { hooks.push_back("foreground"); }
};

// An engine whose settings store lives in a fresh directory.
class ApplicationTest : public ::testing::Test {
 protected:
  // Both members below exist before this body runs, and dir, being declared first, outlives the
  // engine.
  ApplicationTest() { director().files().setWritableDirectory(dir.path()); }
  test::TempDir dir;
  HeadlessHost engine;
};

}  // namespace

TEST_F(ApplicationTest, RunLaunchesOnceAndKeepsTheAnswer) {
  TestApp app;
  app.launchAnswer = false;
  EXPECT_FALSE(app.run());
  // The hook would now answer true, so a second false shows that the first answer was kept and the
  // hook not asked again.
  app.launchAnswer = true;
  EXPECT_FALSE(app.run());
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"launch"}));
}

// The launch runs before any tick: its flushes are written once, as it returns.
TEST_F(ApplicationTest, TheLaunchWritesItsFlushesOnceAsItReturns) {
  const std::string file = dir.file(Settings::kFileName);
  std::vector<bool> onDiskDuringTheLaunch;
  TestApp app;
  app.onLaunch = [&] {
    // Each flush is followed at once by a look for the file, which must not be there before the
    // launch returns.
    for (const char* key : {"First_Time", "isGameLaunchFirstTime"}) {
      director().settings().setBool(key, true);
      director().settings().flush();
      onDiskDuringTheLaunch.push_back(std::filesystem::exists(file));
    }
  };
  ASSERT_TRUE(app.run());
  EXPECT_EQ(onDiskDuringTheLaunch, (std::vector<bool>{false, false}));
  Settings onDisk(file);
  EXPECT_TRUE(onDisk.getBool("First_Time"));
  EXPECT_TRUE(onDisk.getBool("isGameLaunchFirstTime"));
}

TEST_F(ApplicationTest, GoingToTheBackgroundRunsTheHookThenFlushesTheStore) {
  TestApp app;
  app.run();
  director().settings().setInt("Bunch2_Child_2", 3);
  // The hook sets a value without flushing it, so the value is on disk only if the store is
  // flushed after the hook.
  app.onBackground = [] { director().settings().setBool("written by the hook", true); };
  app.enterBackground();
  Settings onDisk(dir.file(Settings::kFileName));
  EXPECT_EQ(onDisk.getInt("Bunch2_Child_2"), 3);
  EXPECT_TRUE(onDisk.getBool("written by the hook"));
  EXPECT_FALSE(director().settings().hasUnflushedChanges());

  app.enterForeground();
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"launch", "background", "foreground"}));
}

// The host may end the process once in the background: the store is synced there, whatever the last sync.
TEST_F(ApplicationTest, GoingToTheBackgroundSyncsTheStoreOnce) {
  test::RecordedDisk disk;
  director().setSettingsDisk(disk.disk());
  TestApp app;
  app.run();
  // Each round posts one change with its flush and runs one tick, which makes the first two
  // writes. The third is the background's, and it takes in the flush made by the hook.
  for (int tick = 0; tick < 2; ++tick) {
    disk.at(tick * 10);
    postFromHost([tick] {
      director().settings().setInt("tick", tick);
      director().settings().flush();
    });
    engine.advanceTicks(1);
  }
  app.onBackground = [] {
    director().settings().setBool("written by the hook", true);
    director().settings().flush();
  };
  app.enterBackground();
  ASSERT_EQ(disk.writes.size(), 3u);
  EXPECT_EQ(disk.writes[1].sync, FileSync::Unsynced);
  EXPECT_EQ(disk.writes[2].sync, FileSync::Synced);
  EXPECT_TRUE(Settings(dir.file(Settings::kFileName)).getBool("written by the hook"));
  app.onBackground = nullptr;
  app.enterBackground();
  EXPECT_EQ(disk.writes.size(), 3u) << "nothing left to write or sync";
}

TEST_F(ApplicationTest, TheHookDecidesWhetherTheFrameLoopStops) {
  TestApp app;
  app.enterBackground();
  EXPECT_TRUE(director().isAnimating());
  app.onBackground = [] { director().stopAnimation(); };
  app.enterBackground();
  EXPECT_FALSE(director().isAnimating());
}

TEST_F(ApplicationTest, OpenUrlAsksTheHostActivity) {
  auto bridge = std::make_unique<RecordingHostBridge>();
  // The reference is taken before the pointer is moved away. The director owns the bridge from
  // then on, so the reference is good only while the director keeps it.
  RecordingHostBridge& host = *bridge;
  director().setHostBridge(std::move(bridge));
  TestApp app;
  EXPECT_FALSE(app.openURL("https://example.org/store")) << "a host without the method skips it";
  host.provide(kHostActivityClass, "openURL", "(Ljava/lang/String;)V");
  EXPECT_TRUE(app.openURL("https://example.org/store"));
  // The call that the host could not answer is recorded too, so the answered one is the second.
  ASSERT_EQ(host.requests().size(), 2u);
  const HostCall& call = host.requests()[1].call;
  EXPECT_EQ(call.className, "org/glimbery/host/GameActivity");
  EXPECT_EQ(call.method, "openURL");
  EXPECT_EQ(call.signature, "(Ljava/lang/String;)V");
  EXPECT_EQ(call.argument, "https://example.org/store");
}

TEST(ApplicationInstance, OneAtATime) {
  EXPECT_EQ(Application::instance(), nullptr);
  {
    TestApp first;
    EXPECT_EQ(Application::instance(), &first);
    test::CapturedLog log;
    {
      // The second object logs an error and leaves the instance as it is, and its end does not
      // clear it either.
      TestApp second;
      EXPECT_EQ(Application::instance(), &first);
      EXPECT_TRUE(log.has(LogLevel::Error, "second application"));
    }
    EXPECT_EQ(Application::instance(), &first);
  }
  EXPECT_EQ(Application::instance(), nullptr);
}

TEST(Notifications, ReachTheObserversOfTheirNameInOrder) {
  Notifications center;
  std::vector<std::string> heard;
  // Observers are told apart by address, so these ints only lend theirs. Removing &a takes away
  // its entries under both names.
  int a = 0, b = 0;
  center.addObserver("event_come_to_foreground", &a, [&] { heard.push_back("a"); });
  center.addObserver("event_come_to_foreground", &b, [&] { heard.push_back("b"); });
  center.addObserver("other", &a, [&] { heard.push_back("a other"); });
  center.post("event_come_to_foreground");
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
  center.removeObserver(&a);
  heard.clear();
  center.post("event_come_to_foreground");
  center.post("other");
  center.post("nobody listens");
  EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST(Notifications, ObserversMayComeAndGoDuringAPost) {
  Notifications center;
  std::vector<std::string> heard;
  int self = 0, later = 0, added = 0;
  auto name = std::make_shared<std::string>("self");
  // Removes itself, then still uses what its callback holds.
  center.addObserver("e", &self, [&, name] {
    // This removes both entries of self, so "self's second" is not heard even in this post. The
    // running callback must stay alive all the same: after name.reset() below, it holds the only
    // reference to the string used next. The observer it adds is first heard in the following
    // post.
    center.removeObserver(&self);
    heard.push_back(*name);
    center.addObserver("e", &added, [&] { heard.push_back("added"); });
  });
  center.addObserver("e", &later, [&] { heard.push_back("later"); });
  center.addObserver("e", &self, [&] { heard.push_back("self's second"); });
  name.reset();
  center.post("e");
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "later"}));
  heard.clear();
  center.post("e");
  EXPECT_EQ(heard, (std::vector<std::string>{"later", "added"}));
}

TEST(MonotonicClock, CountsMilliseconds) {
  int64_t before = monotonicMilliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  int64_t elapsed = monotonicMilliseconds() - before;
  EXPECT_GE(elapsed, 30);
  // The wide upper limit allows for a busy machine and still catches a clock in microseconds,
  // which would give 30000 for the 30 ms.
  EXPECT_LT(elapsed, 5000);
}
