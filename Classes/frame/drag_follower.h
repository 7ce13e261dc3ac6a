#pragma once

#include <functional>
#include <optional>

#include "eng/touch.h"

// The one touch a board's drag follows. A touch starts a drag only when it picks a tile, so a finger resting
// on the board never blocks the next pick; while a drag is on, every other touch is ignored; a cancelled
// touch ends the drag like any other end, and the board sends the tile home.
class DragFollower {
 public:
  // The tile under a touch, 0 for none.
  using Pick = std::function<int(const eng::Touch&)>;

  enum class EndKind {
    Ignored,  // another touch than the dragging one, during a drag
    Drop,     // the dragging touch ended: the tile is dropped
    NoDrag,   // a touch ended while no drag was on
  };
  struct End {
    EndKind kind = EndKind::Ignored;
    int tile = 0;                       // the dropped tile (Drop)
    const eng::Touch* touch = nullptr;  // the touch that ended (Drop and NoDrag)
  };

  // While no drag is on, the first touch of the set that picks a tile starts one. The tile picked, 0 when
  // no drag started.
  int began(const eng::TouchSet& touches, const Pick& pick);
  // The dragging touch, when the set holds it; null otherwise.
  const eng::Touch* moved(const eng::TouchSet& touches) const;
  // A touch ended or was cancelled.
  End ended(const eng::TouchSet& touches);
  // Ends the drag without its touch (the board closes): the tile that was dragged, 0 for none.
  int abandon();

  bool isDragging() const { return touch_.has_value(); }
  int tile() const { return tile_; }

 private:
  std::optional<int> touch_;
  int tile_ = 0;
};
