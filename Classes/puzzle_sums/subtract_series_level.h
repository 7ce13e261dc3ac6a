#pragma once

#include <optional>

#include "frame/level_end.h"
#include "puzzle_sums/subtract_board.h"

// A level of a Dorudu Redi series (learning or play): the board of the level Pass_View_No names (0 read as
// 1), with the series' side panel and hidden result popup, the start voice and the back key to the mode menu.
class SubtractSeriesLevel : public SubtractBoard {
 public:
  // The puzzle a level of the series shows; nothing for a level the series does not have.
  using PuzzleOfLevel = std::optional<int> (*)(int level);

  int level() const { return level_; }
  const LevelEnd& levelEnd() const { return levelEnd_; }

  void onBackKey() override;

 protected:
  explicit SubtractSeriesLevel(const LevelEnd::Series& series) : levelEnd_(series) {}

  // False when a node cannot be made.
  bool Build_Level(const SubtractBoardMode& mode, PuzzleOfLevel puzzleOf);

  // The level end the series drives.
  LevelEnd& ending() { return levelEnd_; }

 private:
  LevelEnd levelEnd_;
  int level_ = 0;
};
