#pragma once

#include "frame/level_end.h"
#include "path_sums/path_board.h"

class CompleteScreen;

// A level of a Zuza Viva series (learning or play): the fixed board of level Pass_View_No + 1, the series'
// side panel and hidden result popup, the puzzle counter from the build for the star rule, and at a solved
// board the next lock, the best stars and the result popup with the counter's time.
class PathSeriesLevel : public PathBoard {
 public:
  // The board of a level of the series; null for a level the series does not have.
  using PuzzleOfLevel = const path_rules::PathPuzzle* (*)(int level);

  // Stops every sound and opens the mode menu at once.
  void onBackKey() override;
  // After the series' last level is solved: only a debug log.
  void Navigation();

  int level() const { return level_; }
  CompleteScreen* resultPopup() const { return levelEnd_.popup(); }

 protected:
  PathSeriesLevel(const path_board::ModeStyle& style, const LevelEnd::Series& series)
      : PathBoard(style), levelEnd_(series) {}

  // The whole build of a level of a series with `levels` levels; false when a node cannot be made.
  bool Build_Level(PuzzleOfLevel puzzleOf, int levels);
  // The end of a solved level: stars, lock, popup and best stars; Navigation is due after the last level.
  void End_Level();

  LevelEnd& ending() { return levelEnd_; }

 private:
  LevelEnd levelEnd_;
  int level_ = 1;
  int levels_ = 1;
};
