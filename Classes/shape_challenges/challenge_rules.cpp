/*
 * Picks the stage of a challenge level and rates a lightning board from its arguments and the
 * random source alone, so the caller has to keep the counter or the previous stage between levels.
 */
#include "shape_challenges/challenge_rules.h"

#include "shape_board/star_rule.h"

namespace shape_rules {

namespace {

// The remainder runs from 0, so 1 is added to reach stages 1 to 6: a draw of 13 gives stage 2.
int drawStage(const rules::RandomSource& random) { return static_cast<int>(random() % kTimeChallengeStages) + 1; }

}  // namespace

int drawTimeChallengeStage(int level, int previousStage, const rules::RandomSource& random) {
  const int first = drawStage(random);
  if (level <= 1 || first != previousStage) return first;
  return drawStage(random);
}

LightningBoard nextLightningBoard(int counter) {
  LightningBoard board;
  // Counter 0 gives 1 and 13 gives 14; 14 itself and anything negative start again at 1.
  board.counter = counter >= 0 && counter < kStageCount ? counter + 1 : 1;
  board.stage = board.counter;
  board.startsRun = board.counter == 1;
  return board;
}

int lightningStars(int wrongTicks) { return starsFor(wrongTicks, 0, 0); }

}  // namespace shape_rules
