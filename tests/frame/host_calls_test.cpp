/*
 * Follows the traffic between game and host in both directions. Requests made through demoClass
 * are recorded by the harness in call order, and callbacks posted from the host wait for the next
 * tick before they change the settings.
 */
#include <gtest/gtest.h>

#include "eng/director.h"
#include "frame/demo_class.h"
#include "frame/game_app.h"
#include "frame/host_callbacks.h"
#include "frame/settings_keys.h"
#include "harness.h"

TEST(HostCalls, RequestsReachTheHostByClassMethodAndSignature) {
  test::Harness h;
  GameApp app;
  demoClass::ShowFullScreenAd();
  demoClass::Open_Share_Sheet();
  demoClass::Open_Store_Link();
  demoClass::Get_Activity_Instance();
  const auto& calls = h.hostCalls().requests();
  // Must stop the test on a wrong count, since the lines below index up to calls[3].
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].call.method, "showInterstitialAd");
  EXPECT_EQ(calls[0].call.signature, "()V");
  EXPECT_EQ(calls[1].call.method, "SaveImageAndroidJNI");
  EXPECT_EQ(calls[1].call.argument, std::optional<std::string>("Image_Save.png"));
  EXPECT_EQ(calls[2].call.method, "openURL");
  EXPECT_EQ(calls[2].call.argument, demoClass::storeLink());
  EXPECT_EQ(calls[3].call.method, "getInstance");
  for (const auto& r : calls) EXPECT_FALSE(r.found);  // this host has none of them: skipped, nothing breaks
}

TEST(HostCalls, CallbacksRunOnTheEngineThreadAndStoreTheAdFlag) {
  test::Harness h;
  eng::postFromHost(host_callbacks::videoAdAvailable);
  // Posting only queues the callback, so the flag is still false until a tick has run.
  EXPECT_FALSE(h.settings().getBool(keys::kIsAdColonyAdAvailable));
  h.advanceTicks(1);
  EXPECT_TRUE(h.settings().getBool(keys::kIsAdColonyAdAvailable));
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  eng::postFromHost(host_callbacks::videoAdShown);
  h.advanceTicks(1);
  EXPECT_FALSE(h.settings().getBool(keys::kIsAdColonyAdAvailable));
}
