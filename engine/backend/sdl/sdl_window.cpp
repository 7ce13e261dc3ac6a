#include "eng/sdl_window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "eng/application.h"
#include "eng/log.h"
#include "eng/sdl_renderer.h"
#include "sdl_input.h"
#include "sdl_subsystem.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kTickSeconds));
// A slow frame is caught up by at most this many ticks; the rest of the backlog is dropped, so a stall
// never turns into a spiral of ever longer frames.
constexpr int kMaxTicksPerFrame = 4;
// While minimised nothing is drawn; the loop only waits for the window to come back.
constexpr int kBackgroundWaitMs = 100;

void followWindowSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w > 0 && h > 0) director().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
}

// SDL falls back to drivers that show nothing; those count only when asked for by name.
bool showsNothingUnasked() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  return invisible && !(asked && SDL_strcasecmp(asked, driver) == 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, Size size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log(LogLevel::Error, "window: no display (%s)", SDL_GetError());
    return nullptr;
  }
  if (showsNothingUnasked()) {
    log(LogLevel::Error, "window: no display (SDL offers only its \"%s\" driver)", SDL_GetCurrentVideoDriver());
    quitSdlSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // The frame is drawn in software, so it goes straight to the window's own surface: SDL's default would
  // put it through a GL texture, which without a GPU costs several times the drawing itself. The
  // SDL_FRAMEBUFFER_ACCELERATION environment variable still overrides this.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                       static_cast<int>(size.height), SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  std::unique_ptr<SdlRenderer> frame = surface ? SdlRenderer::createFor(*surface) : nullptr;
  if (!frame) {
    log(LogLevel::Error, "window: cannot open (%s)", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    quitSdlSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(frame)));
}

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> frame)
    : window_(window), frame_(std::move(frame)), input_(std::make_unique<SdlInput>()) {
  followWindowSize(window_);
  // Black until the first frame, rather than whatever the screen held.
  followSurface();
  frame_->clear({0, 0, 0, 255});
  present();
  const Size frameSize = director().frameSize();
  log(LogLevel::Info, "window: opened at %gx%g (%s)", static_cast<double>(frameSize.width),
      static_cast<double>(frameSize.height), SDL_GetCurrentVideoDriver());
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
  quitSdlSubsystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::run(Application& app, const TickGate& beforeTick) {
  bool open = true;
  Clock::time_point due = Clock::now();
  while (open) {
    for (SDL_Event event; open && SDL_PollEvent(&event);) open = handleEvent(event, app);
    if (!open) break;
    if (background_) {
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
      due = Clock::now();  // the time away is not caught up
      continue;
    }
    const Clock::time_point now = Clock::now();
    for (int n = 0; open && due <= now && n < kMaxTicksPerFrame; ++n, due += kTick) {
      open = beforeTick();
      if (open) director().tick();
    }
    if (!open) break;
    if (due <= now) due = now + kTick;
    drawFrame();
    std::this_thread::sleep_until(due);
  }
  if (!background_) app.enterBackground();
  log(LogLevel::Info, "window: closed after %lld frames", static_cast<long long>(frames_));
}

bool SdlWindow::handleEvent(const SDL_Event& event, Application& app) {
  if (event.type == SDL_QUIT) return false;
  if (input_->handle(event) || event.type != SDL_WINDOWEVENT) return true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: followWindowSize(window_); break;
    case SDL_WINDOWEVENT_MINIMIZED: enterBackground(app); break;
    // A minimised window that was maximised may come back as maximised.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(app); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: input_->cancelAll(); break;
    case SDL_WINDOWEVENT_CLOSE: return false;
    default: break;
  }
  return true;
}

void SdlWindow::enterBackground(Application& app) {
  if (background_) return;
  background_ = true;
  input_->cancelAll();
  app.enterBackground();
}

void SdlWindow::enterForeground(Application& app) {
  if (!background_) return;
  background_ = false;
  app.enterForeground();
}

// Drawn into the window's surface itself, or else at its size in pixels, so that showing it is a copy.
void SdlWindow::followSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface && !frame_->drawInto(surface))
    frame_->resize({static_cast<float>(surface->w), static_cast<float>(surface->h)});
}

void SdlWindow::drawFrame() {
  followSurface();
  frame_->clear({0, 0, 0, 255});
  frame_->drawFrame();
  if (!present() && !presentFailed_) {
    presentFailed_ = true;
    log(LogLevel::Error, "window: the frame cannot be shown (%s)", SDL_GetError());
  }
  ++frames_;
}

bool SdlWindow::present() {
  return frame_->copyTo(SDL_GetWindowSurface(window_)) && SDL_UpdateWindowSurface(window_) == 0;
}

void SdlWindow::showMessage(const std::string& text, const std::string& title) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) != 0)
    log(LogLevel::Info, "message box \"%s\": %s", title.c_str(), text.c_str());
}

}  // namespace eng
