#pragma once

#include "frame/left_panel.h"
#include "shape_board/shape_board.h"

// What both Shape Sums challenges add to the board: a side panel of their type, kept in the challenge's
// variable, and the back key that leaves the run for the mode menu (also from under the pause popup). A
// challenge level is one scene; the run lives in the program-wide variables and the run keys.
class ShapeChallenge : public ShapeBoard {
 public:
  void onBackKey() override;

 protected:
  ShapeChallenge() = default;

  // Switches the back key on and adds the side panel of the type, kept in *panel. False when it cannot
  // be built.
  bool Build_Panel(LeftPanel::Type type, LeftPanel** panel);

  // Flushes the records just written (best results, locks); a failure is logged.
  static void flushRecords();
};
