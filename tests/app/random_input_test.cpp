// Storms of random input over the whole game, as a child gives it: taps on what the screen shows and
// anywhere else, quick drags of whatever is drawn, a second finger, back keys, in a random rhythm. Each storm
// runs in a child process, so whatever ends it (a crash, a sanitizer report) the test lives on to name the
// seed and the event in flight, and the storm can be played again.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/menu.h"
#include "eng/sprite.h"
#include "frame/game_app.h"
#include "frame/game_state.h"
#include "harness.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kEventsPerSeed = 3000;
constexpr eng::Vec2 kCanvas{1024, 768};

// Written by the storm, read by the test once the storm's process has ended.
struct InFlight {
  char event[256];
};

bool onCanvas(eng::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= kCanvas.x && p.y <= kCanvas.y; }

// The buttons a finger could press and the pictures it could pick up, on the running screen.
void collect(const eng::Node* node, std::vector<const eng::Node*>& buttons, std::vector<const eng::Node*>& pictures) {
  if (!node->isVisible()) return;
  const bool shown = onCanvas(test::Harness::centerOf(node));
  if (const auto* item = dynamic_cast<const eng::MenuItem*>(node)) {
    if (item->isEnabled() && shown) buttons.push_back(node);
  } else if (dynamic_cast<const eng::Sprite*>(node) && shown) {
    pictures.push_back(node);
  }
  for (const auto& child : node->children()) collect(child.get(), buttons, pictures);
}

class Storm {
 public:
  Storm(uint64_t seed, InFlight& inFlight) : seed_(seed), chance_(seed), inFlight_(inFlight) {}

  // The storm's exit codes besides those of a crash or a sanitizer report.
  enum Outcome { kSurvived = 0, kNoLaunch = 2, kNoScreen = 3, kLeaked = 4 };

  int play() {
    game_state::reset();
    GameApp app;
    if (!app.run()) {
      note(0, "the launch");
      return kNoLaunch;
    }
    for (int event = 1; event <= kEventsPerSeed; ++event) {
      playOne(event);
      if (!h_.layer()) return kNoScreen;  // the event stays in flight
    }
    note(kEventsPerSeed, "the end of the run");
    return kSurvived;
  }

 private:
  eng::Vec2 anywhere() {
    return {std::uniform_real_distribution<float>(0, kCanvas.x)(chance_),
            std::uniform_real_distribution<float>(0, kCanvas.y)(chance_)};
  }
  // A point near a node's centre, off by up to a fingertip: children rarely hit the middle.
  eng::Vec2 near(const eng::Node* node) {
    std::uniform_real_distribution<float> off(-12, 12);
    return test::Harness::centerOf(node) + eng::Vec2(off(chance_), off(chance_));
  }
  const eng::Node* pick(const std::vector<const eng::Node*>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(chance_)];
  }
  int64_t someTicks(int64_t most) { return std::uniform_int_distribution<int64_t>(0, most)(chance_); }

  void note(int event, const char* what, eng::Vec2 a = {}, eng::Vec2 b = {}) {
    std::snprintf(inFlight_.event, sizeof inFlight_.event,
                  "seed %llu, event %d at tick %lld: %s (%.0f, %.0f) (%.0f, %.0f)",
                  static_cast<unsigned long long>(seed_), event, static_cast<long long>(eng::director().ticks()), what,
                  a.x, a.y, b.x, b.y);
  }

  void drag(eng::Vec2 from, eng::Vec2 to, int64_t ticks, bool cancelled) {
    const int id = ++finger_;
    h_.host().touchDown(id, from);
    h_.advanceTicks(1);
    for (int64_t t = 1; t <= ticks; ++t) {
      h_.host().touchMove(id, from + (to - from) * (static_cast<float>(t) / static_cast<float>(ticks)));
      h_.advanceTicks(1);
    }
    if (cancelled)
      h_.host().touchCancel(id, to);
    else
      h_.host().touchUp(id, to);
    h_.advanceTicks(1);
  }

  // A second finger lands while the first one moves, and they lift in either order.
  void twoFingers(eng::Vec2 a, eng::Vec2 b, bool firstLiftsFirst) {
    const int first = ++finger_, second = ++finger_;
    h_.host().touchDown(first, a);
    h_.advanceTicks(someTicks(2));
    h_.host().touchDown(second, b);
    h_.host().touchMove(first, anywhere());
    h_.advanceTicks(1 + someTicks(3));
    if (firstLiftsFirst) h_.host().touchUp(first, a);
    h_.host().touchUp(second, b);
    if (!firstLiftsFirst) h_.host().touchUp(first, a);
    h_.advanceTicks(1);
  }

  // One thing a child might do next.
  void playOne(int event) {
    std::vector<const eng::Node*> buttons, pictures;
    collect(h_.scene(), buttons, pictures);
    std::vector<const eng::Node*> shown = buttons;
    shown.insert(shown.end(), pictures.begin(), pictures.end());
    const int roll = std::uniform_int_distribution<int>(0, 99)(chance_);
    if (roll < 30 && !buttons.empty()) {
      const eng::Vec2 at = near(pick(buttons));
      note(event, "tap on a button", at);
      h_.tap(at);
    } else if (roll < 45 && !shown.empty()) {
      const eng::Vec2 at = near(pick(shown));
      note(event, "tap on a picture", at);
      h_.tap(at);
    } else if (roll < 55) {
      const eng::Vec2 at = anywhere();
      note(event, "tap anywhere", at);
      h_.tap(at);
    } else if (roll < 80 && !pictures.empty()) {
      const eng::Vec2 from = near(pick(pictures)), to = roll < 68 ? near(pick(shown)) : anywhere();
      note(event, roll % 7 == 0 ? "cancelled drag" : "drag", from, to);
      drag(from, to, someTicks(30), roll % 7 == 0);
    } else if (roll < 88) {
      const eng::Vec2 a = anywhere(), b = shown.empty() ? anywhere() : near(pick(shown));
      note(event, "two fingers", a, b);
      twoFingers(a, b, roll % 2 == 0);
    } else if (roll < 92) {
      note(event, "back key");
      h_.back();
    } else {
      note(event, "wait");
      h_.advanceTicks(someTicks(150));
    }
    h_.advanceTicks(someTicks(20));
  }

  const uint64_t seed_;
  std::mt19937_64 chance_;
  InFlight& inFlight_;
  test::Harness h_;
  int finger_ = 0;
};

std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case Storm::kNoLaunch: return "could not launch the game";
    case Storm::kNoScreen: return "left no screen running";
    case Storm::kLeaked: return "leaked memory";
    default: return "ended with exit code " + std::to_string(WEXITSTATUS(status)) + " (see the report above)";
  }
}

class RandomInput : public ::testing::TestWithParam<uint64_t> {};

}  // namespace

TEST_P(RandomInput, TheGameSurvivesAStormOfInput) {
  void* memory = mmap(nullptr, sizeof(InFlight), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* inFlight = new (memory) InFlight{"before the launch"};
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int code = Storm(GetParam(), *inFlight).play();
#if defined(__SANITIZE_ADDRESS__)
    if (code == Storm::kSurvived && __lsan_do_recoverable_leak_check() != 0) code = Storm::kLeaked;
#endif
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the storm " << howItEnded(status) << " during " << inFlight->event;
  munmap(memory, sizeof(InFlight));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1, 2, 3, 20261227, 777));
