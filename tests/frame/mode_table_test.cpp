/*
 * Checks the table that links mode codes, from 1 up to keys::kModeCodes, to a game, a mode, a
 * level count and a scene. Rows are looked up both by code and by game and mode number, and
 * numbers outside the table must give null. Each row's scene is then built and run in a harness of
 * its own, with the starting level passed through the global Pass_View_No.
 */
#include "frame/mode_table.h"

#include <gtest/gtest.h>

#include <functional>

#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "frame/star_sums.h"
#include "harness.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_3.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_play.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "scene_queries.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

namespace {

using test::is;

}  // namespace

TEST(ModeTable, EveryCodeHasOneRowThatAgreesWithTheKeys) {
  for (int code = 1; code <= keys::kModeCodes; ++code) {
    SCOPED_TRACE(code);
    const mode_table::Row* row = mode_table::find(code);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, code);
    EXPECT_EQ(modeCode(row->game, row->mode), code);
    // Compares pointers, not contents: both lookups must end at the same row.
    EXPECT_EQ(mode_table::find(number(row->game), number(row->mode)), row);
    const int mode = number(row->mode);
    EXPECT_EQ(row->levels, star_sums::levelsOf(mode));
    // A series' levels have consecutive locks (level 1's is the base they count from).
    for (int level = 2; level <= row->levels; ++level) {
      EXPECT_EQ(keys::lockNumber(mode, 1) + level - 1, keys::lockNumber(mode, level));
    }
    // A series' popup code is its mode code; a run has no result popup of a level.
    EXPECT_EQ(row->popupCode, isSeries(row->mode) ? code : 0);
    EXPECT_NE(row->scene, nullptr);
  }
}

TEST(ModeTable, NumbersOutsideTheTableFindNothing) {
  for (int code : {0, -1, 13, 99}) EXPECT_EQ(mode_table::find(code), nullptr) << code;
  // The first four pairs break one number at a time, such as game 4 with the valid mode 1, so a
  // lookup that checks only one of the two fails here.
  for (auto [game, mode] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 5}, {-1, -1}}) {
    EXPECT_EQ(mode_table::find(game, mode), nullptr) << game << " " << mode;
  }
}

TEST(ModeTable, EachCodeLeadsToItsScreenAndOnlyAsItsMode) {
  // In mode code order, because the loop picks the check for a code with screens[code - 1].
  const std::function<bool(const eng::Layer*)> screens[] = {
      &is<Shapes_Stage_1>, &is<Shapes_Time_Challenge>,  &is<Shapes_Play>,   &is<Shapes_Lightning_Challenge>,
      &is<Path_Stage_1>,   &is<Path_Stage_2>,           &is<Path_Stage_3>,  &is<Path_Stage_4>,
      &is<Subtract_Learn>, &is<Subtract_TimeChallenge>, &is<Subtract_Play>, &is<Subtract_Lightning>,
  };
  for (int code = 1; code <= keys::kModeCodes; ++code) {
    SCOPED_TRACE(code);
    test::Harness h;
    // The globals outlive the harness of the previous code, so they are reset before the level is
    // chosen.
    game_state::reset();
    const mode_table::Row& row = *mode_table::find(code);
    Pass_View_No = row.levelIndexOffset;  // its first level
    eng::Ref<eng::Scene> scene = mode_table::sceneOf(code, row.mode);
    ASSERT_NE(scene, nullptr);
    h.run(scene);
    EXPECT_TRUE(screens[code - 1](h.layer()));
    // Some mode that differs from the row's own: Lightning for a Play row, Play for the others. A
    // code paired with the wrong mode must build nothing.
    const Mode other = row.mode == Mode::Play ? Mode::Lightning : Mode::Play;
    EXPECT_EQ(mode_table::sceneOf(code, other), nullptr);
  }
}

// A series' last level hands over after its last view: the Dorudu Redi scenes count their levels from 1.
TEST(ModeTable, LastViewsOfTheSeries) {
  EXPECT_EQ(mode_table::find(1)->lastView(), 6);
  EXPECT_EQ(mode_table::find(3)->lastView(), 14);
  EXPECT_EQ(mode_table::find(7)->lastView(), 14);
  EXPECT_EQ(mode_table::find(9)->lastView(), 7);
  EXPECT_EQ(mode_table::find(11)->lastView(), 15);
}
