/*
 * Holds one constant row per mode code and looks rows up by code or by game and mode. A row joins
 * the function that builds the screen to the global resets that must run before it, because the
 * screens take their starting state from globals. The lookups only read the table; running a row's
 * resets is left to the caller, which must allow for null ones.
 */
#include "frame/mode_table.h"

#include "frame/game_state.h"
#include "frame/mode_screens.h"

namespace mode_table {

namespace {

using G = Game;
using M = Mode;
using S = RunStart;

constexpr double kNow = 0;
constexpr double kFade = 1.0;
// Used by the level grid for each series except code 1, which opens at once.
constexpr double kGridFade = 0.5;

// One step back: the Shape Sums learning stage and lightning run step Pass_View_No on as they build.
void sameShapesView() { Pass_View_No -= 1; }
void shapesTimeFromLevel1() { Shape_Time_Which_Level = 1; }
// The lightning run has already moved Pass_View_No on, so a run built at 4 leaves 5 and this
// restores 4. The replay then shows the same board, with its level count back at 1.
void sameShapesBoardNewRun() {
  Pass_View_No -= 1;
  Shape_Lightining_Which_Level = 1;
}
// Unlike the replay above, a new run goes back to the first board, whatever was played before.
void shapesLightningFromBoard1() {
  Pass_View_No = 0;
  Shape_Lightining_Which_Level = 1;
}
void noPathRoundsPlayed() { Path_Stage_2_Completed = 0; }
// Clears the whole record, so the replay starts with no puzzle marked as shown.
void noPathLightningPuzzlesShown() { Path_TimeChallenge_View.fill(0); }
void noSubtractTimeChallengeDraws() { Sub_TimeChallenge_View.fill(0); }

// clang-format off
const Row kRows[] = {
// code game          mode              screen                                  lvls popup offs replay start         replay globals                 new run globals             fades
  {1,  G::ShapeSums,  M::Learning,      &mode_screens::shapesStage1,             6,  1,    0,  S::Replay,        &sameShapesView,               nullptr,                    kNow,  kNow},
  {2,  G::ShapeSums,  M::TimeChallenge, &mode_screens::shapesTimeChallenge,      0,  0,    0,  S::NewRun,        &shapesTimeFromLevel1,         &shapesTimeFromLevel1,      kNow,  kNow},
  {3,  G::ShapeSums,  M::Play,          &mode_screens::shapesPlay,               14, 3,    0,  S::Replay,        nullptr,                       nullptr,                    kNow,  kGridFade},
  {4,  G::ShapeSums,  M::Lightning,     &mode_screens::shapesLightningChallenge, 0,  0,    0,  S::LightningRun,  &sameShapesBoardNewRun,        &shapesLightningFromBoard1, kNow,  kNow},
  {5,  G::ZuzaViva,   M::Learning,      &mode_screens::pathStage1,               6,  5,    0,  S::Replay,        nullptr,                       nullptr,                    kFade, kGridFade},
  {6,  G::ZuzaViva,   M::TimeChallenge, &mode_screens::pathStage2,               0,  0,    0,  S::NewRun,        &noPathRoundsPlayed,           nullptr,                    kFade, kNow},
  {7,  G::ZuzaViva,   M::Play,          &mode_screens::pathStage3,               14, 7,    0,  S::Replay,        nullptr,                       nullptr,                    kFade, kGridFade},
  {8,  G::ZuzaViva,   M::Lightning,     &mode_screens::pathStage4,               0,  0,    0,  S::LightningRun,  &noPathLightningPuzzlesShown,  nullptr,                    kFade, kNow},
  {9,  G::DoruduRedi, M::Learning,      &mode_screens::subtractLearn,            6,  9,    1,  S::Replay,        nullptr,                       nullptr,                    kNow,  kGridFade},
  {10, G::DoruduRedi, M::TimeChallenge, &mode_screens::subtractTimeChallenge,    0,  0,    1,  S::NewRun,        &noSubtractTimeChallengeDraws, nullptr,                    kNow,  kNow},
  {11, G::DoruduRedi, M::Play,          &mode_screens::subtractPlay,             14, 11,   1,  S::Replay,        nullptr,                       nullptr,                    kNow,  kGridFade},
  {12, G::DoruduRedi, M::Lightning,     &mode_screens::subtractLightning,        0,  0,    1,  S::LightningRun,  nullptr,                       nullptr,                    kNow,  kNow},
};
// clang-format on

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const Row* find(int code) {
  for (const Row& row : kRows)
    if (row.code == code) return &row;
  return nullptr;
}

const Row* find(int game, int mode) {
  // The range test has to come before the code is worked out, since a bad pair could land on
  // another game's row: game 1 with mode 5 would give 4 x 0 + 5 = 5, the learning stage of game 2.
  if (game < 1 || game > kGameCount || mode < 1 || mode > kModeCount) return nullptr;
  return find(modeCode(static_cast<Game>(game), static_cast<Mode>(mode)));
}

eng::Ref<eng::Scene> sceneOf(int code, Mode mode) {
  const Row* row = find(code);
  // The scene is built only on a match: code 6 with TimeChallenge builds pathStage2, while code 6
  // with Play gives null.
  return row && row->mode == mode ? row->scene() : nullptr;
}

}  // namespace mode_table
