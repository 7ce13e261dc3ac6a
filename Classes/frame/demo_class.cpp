/*
 * Turns the game's requests to the host into static calls named by class, method and signature,
 * all sent through one helper to the director's host bridge. The store link takes another path: it
 * goes to the application object as a URL.
 */
#include "frame/demo_class.h"

#include <cstdlib>

#include "eng/application.h"
#include "eng/director.h"
#include "frame/host_config.h"

namespace {

void callHost(const char* className, const char* method, const char* signature,
              std::optional<std::string> argument = std::nullopt) {
  eng::director().hostBridge().callStatic({className, method, signature, std::move(argument)});
}

}  // namespace

void demoClass::ShowFullScreenAd() { callHost(host_config::kActivityClass, "showInterstitialAd", "()V"); }

void demoClass::Open_Share_Sheet() {
  callHost(host_config::kBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", kShareImage);
}

void demoClass::Get_Activity_Instance() {
  callHost(host_config::kStoreActivityClass, "getInstance", "()Landroid/app/Activity;");
}

std::string demoClass::storeLink() {
  const char* configured = std::getenv(host_config::kStoreLinkSetting);
  // A setting that is present but empty counts as unset, so the default link is used in both
  // cases.
  return configured && *configured ? configured : host_config::kDefaultStoreLink;
}

void demoClass::Open_Store_Link() {
  if (eng::Application* app = eng::Application::instance()) app->openURL(storeLink());
}
