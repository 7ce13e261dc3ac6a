#pragma once

#include "frame/game_mode.h"

// Where the frame's pieces lie on each game's screens, in one table: the drawing orders the screens add the
// side panel and the popups at. 1410065408 is 10^10 cut to 32 bits: the order the Shape Sums screens ask
// for so that a result popup lies above everything, the side panel (at 10^9) included.
struct DrawOrders {
  int sidePanel;
  int levelResult;          // a series level's result popup
  int setCompleted;         // the set-completed popup the result popup's Next adds after a series' last level
  int timeChallengeResult;  // a time challenge's result popup
  int lightningResult;      // a lightning run's result popup
};

constexpr DrawOrders drawOrders(Game game) {
  switch (game) {
    case Game::ShapeSums: return {1000000000, 1410065408, 200000000, 1410065408, 1410065408};
    case Game::ZuzaViva: return {0, 1000, 2000000, 0, 10000000};
    case Game::DoruduRedi: return {500, 500, 2000000, 500, 10000000};
  }
  return {};
}
