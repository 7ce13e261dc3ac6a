#pragma once

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/label.h"
#include "eng/menu.h"
#include "harness.h"
#include "input_script.h"
#include "script_player.h"
#include "session.h"

// Small screens of the tests' own, so the player is shown to work on any scene.
namespace demo {

// A button that counts its taps on a label.
class TapCounter : public eng::Layer {
 public:
  static eng::Ref<TapCounter> create() {
    eng::Ref<TapCounter> screen(new TapCounter());
    eng::Ref<eng::Label> count = eng::Label::create("taps: 0", "Arial", 24);
    count->setPosition(512, 600);
    screen->addChild(count);
    screen->count_ = count.get();
    TapCounter* self = screen.get();
    eng::Ref<eng::MenuItemImage> button =
        eng::MenuItemImage::create("CS_Next.png", "CS_Next.png", [self](eng::MenuItem*) { self->counted(); });
    screen->button_ = button.get();
    screen->addChild(eng::Menu::create({button}));
    return screen;
  }
  const eng::Label* count() const { return count_; }
  const eng::MenuItem* button() const { return button_; }

 private:
  void counted() { count_->setString("taps: " + std::to_string(++taps_)); }
  eng::Label* count_ = nullptr;
  eng::MenuItem* button_ = nullptr;
  int taps_ = 0;
};

// Writes down every touch and back key with the tick it arrived in.
class InputRecorder : public eng::Layer {
 public:
  struct Event {
    std::string what;  // began, moved, ended, cancelled, back
    int id;
    eng::Vec2 at;
    int64_t tick;
  };
  static eng::Ref<InputRecorder> create() {
    eng::Ref<InputRecorder> screen(new InputRecorder());
    screen->setTouchEnabled(true);
    screen->setBackKeyEnabled(true);
    return screen;
  }
  void touchesBegan(const eng::TouchSet& t) override { note("began", t); }
  void touchesMoved(const eng::TouchSet& t) override { note("moved", t); }
  void touchesEnded(const eng::TouchSet& t) override { note("ended", t); }
  void touchesCancelled(const eng::TouchSet& t) override { note("cancelled", t); }
  void onBackKey() override { events.push_back({"back", 0, {}, eng::director().ticks()}); }
  std::vector<Event> events;

 private:
  void note(const char* what, const eng::TouchSet& touches) {
    for (const eng::Touch* t : touches) events.push_back({what, t->id, t->location, eng::director().ticks()});
  }
};

}  // namespace demo

// Runs a script's text to its end on whatever scene the harness shows.
inline runner::Session playScript(const std::string& text, const std::string& shots = "shots",
                                  std::optional<int64_t> tickLimit = std::nullopt) {
  script::Parsed parsed = script::parse(text);
  EXPECT_FALSE(parsed.error) << text;
  runner::Session session(runner::ScriptPlayer(parsed.steps, shots), tickLimit);
  runner::runHeadless(session);
  return session;
}

inline std::string point(eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
