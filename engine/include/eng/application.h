#pragma once

#include <optional>
#include <string>

namespace eng {

// The game's application object: the host drives its life cycle through run(), enterBackground() and
// enterForeground(), and the game answers in the three hooks. One exists at a time.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application that exists, or null.
  static Application* instance();

  // Calls the launch hook the first time and returns its answer; later calls return the same answer. The
  // store is written once, when the hook returns.
  bool run();
  // The background hook, then the settings store is saved and synced to the disk (the host may end the
  // process from here on).
  void enterBackground();
  void enterForeground();
  // Asks the host activity to open a link; false when the host has no way to.
  bool openURL(const std::string& url);

 protected:
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

 private:
  std::optional<bool> launched_;
};

}  // namespace eng
