/*
 * Turns an even mode code into a newly built challenge scene through two switches, one per kind of
 * challenge. Codes outside a switch give null, which is what lets challenge() try one after the
 * other.
 */
#include "frame/mode_scenes.h"

#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

namespace mode_scenes {

eng::Ref<eng::Scene> timeChallenge(int modeCode) {
  switch (modeCode) {
    case 2: return Shapes_Time_Challenge::scene();
    case 6: return Path_Stage_2::scene();
    case 10: return Subtract_TimeChallenge::scene();
    default: return nullptr;
  }
}

eng::Ref<eng::Scene> lightning(int modeCode) {
  switch (modeCode) {
    case 4: return Shapes_Lightning_Challenge::scene();
    case 8: return Path_Stage_4::scene();
    case 12: return Subtract_Lightning::scene();
    default: return nullptr;
  }
}

eng::Ref<eng::Scene> challenge(int modeCode) {
  // The two switches share no code: 6 gets null from lightning() and goes on to Path_Stage_2.
  if (eng::Ref<eng::Scene> run = lightning(modeCode)) return run;
  return timeChallenge(modeCode);
}

}  // namespace mode_scenes
