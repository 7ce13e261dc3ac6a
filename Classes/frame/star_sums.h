#pragma once

#include <array>

#include "eng/settings.h"

// The star totals the mode menu and the level grid show, counted from the best stars in the settings store
// into the globals of game_state.h. Absent keys count 0.
namespace star_sums {

// Levels of a series: 6 learning (series 1), 14 play (series 3); 0 for any other number.
int levelsOf(int series);

// The best stars of a series' levels in a game; 0 for a game outside 1..3 or a series without levels.
int seriesBest(const eng::Settings& store, int game, int series);

// The stars of each mode of a game, mode 1 first: the series sum their levels' best stars, the challenges
// hold their best run.
std::array<int, 4> modeStars(const eng::Settings& store, int game);

// Bunch<g>_Child1_FinalTotalStars and Bunch<g>_Child3_FinalTotalStars of every game.
void recountSeries(const eng::Settings& store);

// All twelve mode sums (the challenges hold their best run) and the three game totals.
void recountAll(const eng::Settings& store);

}  // namespace star_sums
