/*
 * Covers the traffic between the engine and the platform around it, in both directions. Outgoing
 * requests go through a bridge that either records them or logs them; incoming callbacks are
 * posted, possibly from another thread, and wait in a queue until the engine thread runs them at
 * the start of a tick. The tests pin down the order, the thread and the lifetime of those
 * callbacks. Message boxes, which fall back to the log when no handler is set, are checked last.
 */
#include "eng/host_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/message_box.h"
#include "harness.h"
#include "service_fixtures.h"

using namespace eng;

TEST(RecordingHostBridge, OnlyProvidedMethodsAreFoundAndEveryRequestIsRecorded) {
  RecordingHostBridge host;
  host.provide("org/glimbery/host/GameActivity", "showInterstitialAd", "()V");
  EXPECT_TRUE(host.callStatic({"org/glimbery/host/GameActivity", "showInterstitialAd", "()V", std::nullopt}));
  // The lookup is by class, name and signature together, as the JNI one does it.
  EXPECT_FALSE(host.callStatic({"org/glimbery/host/GameActivity", "showInterstitialAd", "(I)V", std::nullopt}));
  EXPECT_FALSE(host.callStatic({"org/glimbery/host/Other", "showInterstitialAd", "()V", std::nullopt}));
  EXPECT_FALSE(host.callStatic({"some/Bridge", "SaveImageAndroidJNI", "(Ljava/lang/String;)V", "Image_Save.png"}));

  // Requests are recorded in call order whether or not a method was found, so the three failures
  // sit behind the one success.
  ASSERT_EQ(host.requests().size(), 4u);
  EXPECT_TRUE(host.requests()[0].found);
  EXPECT_FALSE(host.requests()[1].found);
  EXPECT_FALSE(host.requests()[2].found);
  EXPECT_FALSE(host.requests()[3].found);
  auto shares = host.requestsOf("SaveImageAndroidJNI");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].className, "some/Bridge");
  EXPECT_EQ(shares[0].signature, "(Ljava/lang/String;)V");
  EXPECT_EQ(shares[0].argument, "Image_Save.png");
  // The search goes by method name alone, so it also returns the calls with the wrong signature
  // and the wrong class.
  EXPECT_EQ(host.requestsOf("showInterstitialAd").size(), 3u);
}

TEST(LoggingHostBridge, IsTheDefaultAndLogsEachRequestAsFound) {
  HeadlessHost engine;
  // The reference is cast as a pointer, so a different default bridge gives null and a failed
  // check instead of an exception.
  ASSERT_NE(dynamic_cast<LoggingHostBridge*>(&director().hostBridge()), nullptr);
  test::CapturedLog log;
  EXPECT_TRUE(director().hostBridge().callStatic({"a/B", "openURL", "(Ljava/lang/String;)V", "https://example.org"}));
  EXPECT_TRUE(log.has(LogLevel::Info, "a/B.openURL (Ljava/lang/String;)V https://example.org"));
}

TEST(HostCallbacks, RunOnTheEngineThreadAtTheStartOfTheNextTick) {
  test::Harness h;
  std::vector<std::string> order;
  Ref<Layer> layer = Layer::create();
  Ref<Scene> scene = Scene::create();
  scene->addChild(layer);
  h.run(scene);
  // With a delay of 0 the timer is due in the same tick as the posted callbacks, which lets the
  // test compare their order.
  layer->scheduleOnce(
      "timer", [&] { order.push_back("timer"); }, 0);

  const std::thread::id engineThread = std::this_thread::get_id();
  std::thread host([&] {
    for (int i = 0; i < 100; ++i)
      postFromHost([&order, &engineThread, i] {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        order.push_back(std::to_string(i));
      });
  });
  // The thread has finished before the list is read, and the callbacks that fill it run later on
  // this thread, so the list needs no lock.
  host.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the tick";
  h.advanceTicks(1);
  // One hundred callbacks and the timer make 101 entries.
  ASSERT_EQ(order.size(), 101u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], std::to_string(i));
  EXPECT_EQ(order.back(), "timer") << "callbacks come first, with the input";
}

TEST(HostCallbacks, PostingWhileTheEngineTicksLosesNothing) {
  HeadlessHost engine;
  constexpr int kPosts = 2000;
  std::vector<int> received;
  // Set after the last post, so the loop below keeps ticking while posts are still coming in. It
  // is atomic because two threads use it; received is touched just by callbacks, on the ticking
  // thread.
  std::atomic<bool> done{false};
  std::thread host([&] {
    for (int i = 0; i < kPosts; ++i) postFromHost([&received, i] { received.push_back(i); });
    done = true;
  });
  while (!done) engine.advanceTicks(1);
  host.join();
  // Posts that arrived after the loop's last tick had started are still queued, and this tick
  // collects them.
  engine.advanceTicks(1);
  ASSERT_EQ(received.size(), static_cast<size_t>(kPosts));
  for (int i = 0; i < kPosts; ++i) ASSERT_EQ(received[i], i);
}

TEST(HostCallbacks, ACallbackThatPostsWaitsForTheNextTick) {
  HeadlessHost engine;
  int runs = 0;
  // It posts itself again on each run. If a tick also ran callbacks added during that tick, the
  // first advance would never return; as it is, one tick gives one run, and three more make four.
  std::function<void()> again = [&] {
    ++runs;
    postFromHost(again);
  };
  postFromHost(again);
  engine.advanceTicks(1);
  EXPECT_EQ(runs, 1);
  engine.advanceTicks(3);
  EXPECT_EQ(runs, 4);
}

TEST(HostCallbacks, WhatAnEndedEngineLeftIsNeverRun) {
  // Outlives both engines because the callback refers to it, and would still do so if the second
  // engine ran it.
  bool ran = false;
  {
    HeadlessHost engine;
    postFromHost([&] { ran = true; });
  }
  HeadlessHost next;
  next.advanceTicks(1);
  EXPECT_FALSE(ran);
}

TEST(HostCallbacks, WaitWhileTheFrameLoopIsStopped) {
  HeadlessHost engine;
  bool ran = false;
  director().stopAnimation();
  postFromHost([&] { ran = true; });
  engine.advanceTicks(2);
  // Callbacks are held back, not dropped: the same one runs on the first tick after the restart.
  EXPECT_FALSE(ran);
  director().startAnimation();
  engine.advanceTicks(1);
  EXPECT_TRUE(ran);
}

TEST(MessageBox, IsALogLineUntilAHandlerIsInstalled) {
  test::CapturedLog log;
  messageBox("AdColony ad Available", "AdColony ad Available");
  EXPECT_TRUE(log.has(LogLevel::Info, "AdColony ad Available"));

  std::vector<std::pair<std::string, std::string>> shown;
  setMessageBoxHandler([&](const std::string& text, const std::string& title) { shown.emplace_back(text, title); });
  messageBox("text", "title");
  // Removed before shown goes out of scope, since the handler refers to it; this also brings back
  // logging for the next message.
  setMessageBoxHandler({});
  messageBox("back to the log", "t");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(std::string("text"), std::string("title")));
  // A message that went to the handler must not appear in the log as well.
  EXPECT_FALSE(log.has(LogLevel::Info, "text"));
  EXPECT_TRUE(log.has(LogLevel::Info, "back to the log"));
}
