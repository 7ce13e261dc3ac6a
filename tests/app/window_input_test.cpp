/*
 * Feeds SDL events to a real window on a virtual X display and checks what the game sees of them.
 * The helpers build events and push() queues them; runTicks() then lets the window's loop take
 * them up. A recorder layer in the running scene keeps the touches and keys that arrive, and
 * CountingApp counts the background and foreground hooks. Two tests also resize the window and
 * compare touch positions or pixels at the new size.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "eng/application.h"
#include "eng/sdl_renderer.h"
#include "eng/sdl_window.h"
#include "eng/sprite.h"
#include "program/virtual_display.h"
#include "script_scenes.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// Opening and closing a window loads the system's GL and D-Bus libraries, which keep allocations past
// their unloading; the leak check looks away only while that happens.
using SystemLibrariesAtWork = __lsan::ScopedDisabler;
#else
struct SystemLibrariesAtWork {
  ~SystemLibrariesAtWork() {}  // a scope guard, like the sanitizer's, so an unused one is no warning
};
#endif

namespace {

class CountingApp : public eng::Application {
 public:
  int backgrounds = 0, foregrounds = 0;

 protected:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override { ++foregrounds; }
};

// SDL copies the event into its queue, so passing the address of a parameter is enough. The call
// returns 1 on success, 0 if a filter dropped the event and a negative number on an error.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL gives finger positions as fractions of the window and not as pixels: (0.5, 0.25) is the
// middle across and a quarter down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Members are destroyed from last to first, so the window would go before the app, the recorder
// and the display it needs.
class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // DISPLAY has to be set before the window opens. After a skip googletest passes over the test
    // body but still calls TearDown, where resetting the null window_ does nothing.
    if (display_.name().empty()) GTEST_SKIP() << "Xvfb cannot start here (scripts/setup installs it)";
    displayVariable_.emplace("DISPLAY", display_.name());
    h_.run(eng::Scene::holding(recorder_));
    SystemLibrariesAtWork quiet;
    window_ = eng::SdlWindow::open("input test");
  }
  void TearDown() override {
    SystemLibrariesAtWork quiet;
    window_.reset();
  }
  // Runs the window loop for a number of ticks.
  void runTicks(int ticks) {
    int left = ticks;
    // The condition answers true as many times as there are ticks, then false. Leaving the loop
    // also sends the app to the background, and the counts in the tests include that.
    window_->run(app_, [&left] { return left-- > 0; });
  }
  VirtualDisplay display_;
  std::optional<test::EnvOverride> displayVariable_;
  test::EnvOverride noWayland_{"WAYLAND_DISPLAY", std::nullopt};
  test::Harness h_;
  eng::Ref<demo::InputRecorder> recorder_ = demo::InputRecorder::create();
  CountingApp app_;
  std::unique_ptr<eng::SdlWindow> window_;
};

TEST_F(WindowInput, MouseFingersAndKeysBecomeTouchesAndTheBackKey) {
  ASSERT_TRUE(window_);
  // Window pixels from the top left; the window is the design size, so only y turns over.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 700));
  push(mouseMotion(150, 700));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 700));
  push(mouseMotion(300, 300));  // no button down: nothing
  push(key(SDLK_ESCAPE, false));
  push(key(SDLK_BACKSPACE, true));  // a held key repeating counts once, when it went down
  push(key(SDLK_a, false));
  // SDL's number 77 is not passed on: the mouse press was touch 0 and this finger is touch 1. A
  // quarter down is 192 of 768, so it lands at a design height of 768 - 192 = 576.
  push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  push(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  runTicks(3);

  const auto& e = recorder_->events;
  ASSERT_EQ(e.size(), 6u);
  const std::tuple<const char*, int, eng::Vec2> expected[] = {
      {"began", 0, {100, 68}}, {"moved", 0, {150, 68}},  {"ended", 0, {200, 68}},
      {"back", 0, {0, 0}},     {"began", 1, {512, 576}}, {"ended", 1, {512, 576}},
  };
  for (size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].what, std::get<0>(expected[i])) << i;
    EXPECT_EQ(e[i].id, std::get<1>(expected[i])) << i;
    EXPECT_EQ(e[i].at, std::get<2>(expected[i])) << i;
    EXPECT_EQ(e[i].tick, 1) << i;  // all of it came before the first tick
  }
  EXPECT_EQ(eng::director().ticks(), 3);
}

TEST_F(WindowInput, MinimisingSendsTheGameToTheBackgroundAndEndsThePress) {
  ASSERT_TRUE(window_);
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 400));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // once is enough
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  runTicks(2);
  EXPECT_EQ(app_.foregrounds, 1);
  EXPECT_EQ(app_.backgrounds, 2);  // the minimise, then the end of the loop
  const auto& e = recorder_->events;
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].what, "began");
  EXPECT_EQ(e[1].what, "cancelled");
  EXPECT_EQ(e[1].at, eng::Vec2(400, 368));
}

// The one window of the process.
SDL_Window* theWindow() {
  // Ids count up as windows are opened, and the fixture opens a new one for each test, so the id
  // is searched for and not taken to be 1.
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

TEST_F(WindowInput, AResizedWindowKeepsTouchesOnTheDesignCanvas) {
  ASSERT_TRUE(window_);
  SDL_Window* w = theWindow();
  ASSERT_TRUE(w);
  SDL_SetWindowSize(w, 512, 600);
  // The window system answers a resize later, through an event, so the loop runs one tick at a
  // time until the new size has arrived, at most 50 times. The check after it reports a size that
  // never came.
  for (int tries = 0; tries < 50 && eng::director().frameSize() != eng::Size(512, 600); ++tries) runTicks(1);
  ASSERT_EQ(eng::director().frameSize(), eng::Size(512, 600));
  // 128 / 512 is 0.25 across, which is 256 of 1024; 450 / 600 is 0.75 down, so 0.25 up, which is
  // 192 of 768.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 128, 450));
  push(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 128, 450));
  runTicks(1);
  const auto& e = recorder_->events;
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].at, eng::Vec2(256, 192));  // a quarter across, a quarter up
}

// What the window shows is the frame drawn at the window's own size, pixel for pixel.
TEST_F(WindowInput, TheWindowsSurfaceShowsTheFrameAtItsSize) {
  ASSERT_TRUE(window_);
  eng::Ref<eng::Sprite> picture = eng::Sprite::create("MainScreen_bg_ipad.png");
  picture->setPosition(512, 384);
  picture->setRotation(15);  // black corners, and edges across the pixels
  recorder_->addChild(picture);
  SDL_Window* w = theWindow();
  ASSERT_TRUE(w);
  for (eng::Size size : {eng::Size(1024, 768), eng::Size(640, 500)}) {
    SCOPED_TRACE(std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
    SDL_SetWindowSize(w, int(size.width), int(size.height));
    for (int tries = 0; tries < 50 && eng::director().frameSize() != size; ++tries) runTicks(1);
    runTicks(1);
    SDL_Surface* shown = SDL_GetWindowSurface(w);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->w, int(size.width));
    ASSERT_EQ(shown->h, int(size.height));

    // An offscreen renderer of the same size draws the same scene a second time, over opaque
    // black, as the picture to compare with.
    auto expected = eng::SdlRenderer::createOffscreen(size);
    expected->clear({0, 0, 0, 255});
    expected->drawFrame();
    const auto want = expected->copyImage();
    int differing = 0, black = 0;
    for (int y = 0; y < shown->h; ++y)
      for (int x = 0; x < shown->w; ++x) {
        Uint32 value = 0;
        // memcpy reads the four bytes without relying on their alignment. SDL_GetRGB then takes
        // the window's own pixel format into account, while the offscreen pixel is taken apart by
        // shifts as ARGB.
        std::memcpy(&value, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(value, shown->format, &r, &g, &b);
        const Uint32 argb = static_cast<const Uint32*>(want->pixels)[y * (want->pitch / 4) + x];
        differing += r != ((argb >> 16) & 0xFF) || g != ((argb >> 8) & 0xFF) || b != (argb & 0xFF);
        black += (argb & 0xFFFFFF) == 0;
      }
    EXPECT_EQ(differing, 0);
    // Two blank frames would match as well, so the black must be there in the corners and yet fill
    // less than half of the frame.
    EXPECT_GT(black, 1000);
    EXPECT_LT(black, shown->w * shown->h / 2);
  }
}

TEST_F(WindowInput, ClosingEndsTheLoopAfterTheBackground) {
  ASSERT_TRUE(window_);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // The quit event is met before the first of the 1000 ticks, so no tick runs and no frame is
  // drawn, but the background hook still runs once.
  runTicks(1000);
  EXPECT_EQ(eng::director().ticks(), 0);
  EXPECT_EQ(app_.backgrounds, 1);
  EXPECT_EQ(window_->framesDrawn(), 0);
}

}  // namespace
