/*
 * Adds up the stored best stars and copies the sums into the shared game state; the store itself
 * is only read. Both recounts get their series sums from seriesBest(), whose reads are limited to
 * 0..3 per level. recountSeries() writes just the learning and play sums, while recountAll() also
 * writes the challenges and each game's total.
 */
#include "frame/star_sums.h"

#include "frame/game_mode.h"
#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"

namespace star_sums {

namespace {

void recountSeriesOf(const eng::Settings& store, int game) {
  *game_state::finalStars(game, number(Mode::Learning)) = seriesBest(store, game, number(Mode::Learning));
  *game_state::finalStars(game, number(Mode::Play)) = seriesBest(store, game, number(Mode::Play));
}

}  // namespace

int levelsOf(int series) {
  switch (series) {
    case number(Mode::Learning): return keys::kLearningLevels;
    case number(Mode::Play): return keys::kPlayLevels;
    // With 0 levels the loop in seriesBest() does not run, so a challenge mode sums to 0.
    default: return 0;
  }
}

int seriesBest(const eng::Settings& store, int game, int series) {
  // Checked before the loop, because building a key for an unknown game logs a warning for each
  // level.
  if (!keys::gameKeyNames(game)) return 0;
  int sum = 0;
  for (int level = 1; level <= levelsOf(series); ++level) sum += stored::levelBestStars(store, game, series, level);
  return sum;
}

void recountSeries(const eng::Settings& store) {
  for (int game = 1; game <= keys::kGames; ++game) recountSeriesOf(store, game);
}

std::array<int, 4> modeStars(const eng::Settings& store, int game) {
  if (!keys::gameKeyNames(game)) return {};
  // The order must follow the mode numbers, as recountAll() reads mode m at index m - 1.
  return {seriesBest(store, game, number(Mode::Learning)),
          stored::runBestStars(store, game, number(Mode::TimeChallenge)), seriesBest(store, game, number(Mode::Play)),
          stored::runBestStars(store, game, number(Mode::Lightning))};
}

void recountAll(const eng::Settings& store) {
  for (int game = 1; game <= keys::kGames; ++game) {
    const std::array<int, 4> stars = modeStars(store, game);
    int total = 0;
    for (int mode = number(Mode::Learning); mode <= number(Mode::Lightning); ++mode) {
      *game_state::finalStars(game, mode) = stars[mode - 1];
      total += stars[mode - 1];
    }
    *game_state::gameStars(game) = total;
  }
}

}  // namespace star_sums
