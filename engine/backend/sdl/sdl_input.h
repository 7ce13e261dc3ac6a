#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "eng/geometry.h"

namespace eng {

// Turns SDL's mouse, finger and key events into the director's queued input: the left mouse button is touch
// 0, each finger gets the lowest free id from 1, Escape and Backspace are the back key.
class SdlInput {
 public:
  static constexpr int kMouseTouch = 0;

  // False when the event is not input.
  bool handle(const SDL_Event& event);
  // Ends every press in progress where it last was (the window lost the player's attention).
  void cancelAll();

 private:
  struct Press {
    int id;
    Vec2 at;  // window pixels
  };
  void mouse(const SDL_Event& event);
  void finger(const SDL_Event& event);
  int freeFingerId() const;

  std::optional<Vec2> mouseAt_;  // while the button is down
  std::map<SDL_FingerID, Press> fingers_;
};

}  // namespace eng
