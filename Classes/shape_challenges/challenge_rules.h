#pragma once

#include "frame/random_source.h"
#include "shape_board/stage_table.h"

// The rules of the two Shape Sums challenges that are not the board's: which stage a level plays, how a
// lightning run moves on, and the lightning stars. No engine types.
namespace shape_rules {

// The time challenge: a run of three levels, each on a stage drawn from the first kTimeChallengeStages.
constexpr int kTimeChallengeLevels = 3;

// The stage of a time-challenge level. Level 1 takes its first draw. A later level that draws the stage
// before it draws once more, and the second draw stands even when it repeats that stage again.
int drawTimeChallengeStage(int level, int previousStage, const rules::RandomSource& random);

// The lightning run plays the fourteen stages in order, and round again.
struct LightningBoard {
  int counter = 1;         // the run's stage counter once this board is built
  int stage = 1;           // the stage it plays
  bool startsRun = false;  // stage 1: a fresh minute and a fresh star total
};

// The board after the one the counter names: the next stage, and after 14 (or from a counter that names
// no stage) stage 1.
LightningBoard nextLightningBoard(int counter);

// Stars of a solved lightning board: the board's star rule at 0:00, so the wrong ticks alone count.
int lightningStars(int wrongTicks);

}  // namespace shape_rules
