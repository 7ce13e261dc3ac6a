/*
 * Connects the application's launch, background and foreground hooks to the director. Settings are
 * held around the launch and background hooks, and going to the background also saves them before
 * the hold ends.
 */
#include "eng/application.h"

#include "eng/director.h"
#include "eng/log.h"

namespace eng {

namespace {
Application* gRunning = nullptr;
}  // namespace

Application::Application() {
  if (gRunning)
    log(LogLevel::Error, "application: a second application was created; instance() keeps the first");
  else
    gRunning = this;
}

Application::~Application() {
  // Only the registered instance clears the pointer; a second one that goes away leaves the first
  // in place.
  if (gRunning == this) gRunning = nullptr;
}

Application* Application::instance() { return gRunning; }

bool Application::run() {
  // The first launch result is kept, even when it is false, and later calls return it without
  // launching again.
  if (!launched_) {
    // The launch comes before any tick: its writes are written once, as it returns.
    director().holdSettings();
    launched_ = applicationDidFinishLaunching();
    director().releaseSettings();
  }
  return *launched_;
}

void Application::enterBackground() {
  director().holdSettings();
  applicationDidEnterBackground();
  director().saveSettings();
  director().releaseSettings();
}

void Application::enterForeground() { applicationWillEnterForeground(); }

bool Application::openURL(const std::string& url) {
  return director().hostBridge().callStatic({kHostActivityClass, "openURL", "(Ljava/lang/String;)V", url});
}

}  // namespace eng
