/*
 * Sorts SDL events by type and queues the matching touches and back keys on the director. The
 * mouse position and the finger map hold the presses that have begun and not ended, so a move, end
 * or cancel is queued only for a press that began here. Cancelling empties both, after which late
 * motion or release of those presses is ignored.
 */
#include "sdl_input.h"

#include <set>

#include "eng/director.h"

namespace eng {

namespace {

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK; }

// Finger positions come as fractions of the window.
Vec2 fingerPoint(const SDL_TouchFingerEvent& f) {
  const Size frame = director().frameSize();
  // On a frame 800 wide, an x of 0.25 becomes 200.
  return {f.x * frame.width, f.y * frame.height};
}

}  // namespace

bool SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: mouse(event); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event); return true;
    case SDL_KEYDOWN:
      // Auto-repeat is ignored, so holding the key queues one back key; other keys still count as
      // handled.
      if (isBackKey(event.key.keysym.sym) && !event.key.repeat) director().queueBackKey();
      return true;
    default: return false;
  }
}

void SdlInput::mouse(const SDL_Event& event) {
  // SDL also reports fingers as a mouse; they arrive on their own as finger events.
  const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
  if (which == SDL_TOUCH_MOUSEID) return;
  Director& d = director();
  if (event.type == SDL_MOUSEMOTION) {
    if (!mouseAt_) return;
    mouseAt_ = Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    d.queueTouch(TouchPhase::Moved, kMouseTouch, *mouseAt_);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 at{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // A second press without a release between them must not begin touch 0 twice.
    if (mouseAt_) return;
    mouseAt_ = at;
    d.queueTouch(TouchPhase::Began, kMouseTouch, at);
  } else if (mouseAt_) {  // a release without our press began in another window
    mouseAt_.reset();
    d.queueTouch(TouchPhase::Ended, kMouseTouch, at);
  }
}

int SdlInput::freeFingerId() const {
  std::set<int> taken;
  for (const auto& f : fingers_) taken.insert(f.second.id);
  // With ids 1 and 3 taken this gives 2; starting above the mouse's id keeps the two apart.
  int id = kMouseTouch + 1;
  while (taken.count(id)) ++id;
  return id;
}

void SdlInput::finger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  Director& d = director();
  if (event.type == SDL_FINGERDOWN) {
    if (fingers_.count(f.fingerId)) return;
    const Press press{freeFingerId(), fingerPoint(f)};
    fingers_[f.fingerId] = press;
    d.queueTouch(TouchPhase::Began, press.id, press.at);
    return;
  }
  const auto it = fingers_.find(f.fingerId);
  if (it == fingers_.end()) return;
  // Stored even for motion, because cancelAll reports the last position from here.
  it->second.at = fingerPoint(f);
  if (event.type == SDL_FINGERMOTION) {
    d.queueTouch(TouchPhase::Moved, it->second.id, it->second.at);
    return;
  }
  d.queueTouch(TouchPhase::Ended, it->second.id, it->second.at);
  // Erased only after queueing, which reads the entry; this also frees the id for the next finger.
  fingers_.erase(it);
}

void SdlInput::cancelAll() {
  Director& d = director();
  if (mouseAt_) d.queueTouch(TouchPhase::Cancelled, kMouseTouch, *mouseAt_);
  for (const auto& f : fingers_) d.queueTouch(TouchPhase::Cancelled, f.second.id, f.second.at);
  mouseAt_.reset();
  fingers_.clear();
}

}  // namespace eng
