#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "eng/director.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Application;
class SdlInput;
class SdlRenderer;

// The desktop window: the design canvas stretched over the whole (resizable) window and drawn at its size
// in pixels, mouse, fingers and keys turned into the director's input, minimise and restore into the
// application's background and foreground.
class SdlWindow {
 public:
  // Null (with a log line) when there is no display or SDL refuses the window.
  static std::unique_ptr<SdlWindow> open(const std::string& title, Size size = Director::kDesignSize);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Asked before every tick; false ends the loop.
  using TickGate = std::function<bool()>;
  // Ticks at 60 per second of wall-clock time and draws a frame each round, until the window is closed or
  // the gate answers false. Before it returns the application goes to the background, which flushes the
  // store.
  void run(Application& app, const TickGate& beforeTick);

  // A modal box over the window; returns when the player dismisses it.
  void showMessage(const std::string& text, const std::string& title);
  int64_t framesDrawn() const { return frames_; }

 private:
  SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> frame);
  // False once the window is closed.
  bool handleEvent(const SDL_Event& event, Application& app);
  void enterBackground(Application& app);
  void enterForeground(Application& app);
  void drawFrame();
  // Shows the frame drawn so far; false when SDL refuses.
  void followSurface();
  bool present();

  SDL_Window* window_;
  std::unique_ptr<SdlRenderer> frame_;
  std::unique_ptr<SdlInput> input_;
  bool background_ = false;
  bool presentFailed_ = false;
  int64_t frames_ = 0;
};

}  // namespace eng
