#pragma once

#include "eng/layer.h"
#include "frame/level_end.h"
#include "shape_board/shape_board.h"

class CompleteScreen;

// A level of a Shape Sums series (the learning stage or the play series): the board with the frame's level
// end of its series.
class ShapeSeriesLevel : public ShapeBoard {
 public:
  void onBackKey() override { levelEnd_.backKey(); }

  // The result popup of this scene; null once it has handed over to the set-completed popup.
  CompleteScreen* resultPopup() const { return levelEnd_.popup(); }
  int stars() const { return levelEnd_.stars(); }

 protected:
  // The series' variables; the rule is Shape Sums' own.
  ShapeSeriesLevel(Mode mode, LeftPanel** panel, CompleteScreen** popup, int* stars);

  // The side panel and the hidden result popup; false when either cannot be built.
  bool Build_Frame();

  void onTouchOn() override { levelEnd_.startVoice(stage().number); }
  void onWrongCheck() override { levelEnd_.wrongVoice(); }

  // The end of a solved level, after the series' own steps.
  void End_Level();
  // The level lost by the check that took its last heart.
  void Lose_Level();

 private:
  LevelEnd levelEnd_;
};
