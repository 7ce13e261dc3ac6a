#include "frame/star_sums.h"

#include "frame/game_state.h"
#include "frame/settings_keys.h"
#include "frame/stored_numbers.h"

namespace star_sums {

namespace {

constexpr int kLearning = 1;
constexpr int kTimeChallenge = 2;
constexpr int kPlay = 3;
constexpr int kLightning = 4;

void recountSeriesOf(const eng::Settings& store, int game) {
  *game_state::finalStars(game, kLearning) = seriesBest(store, game, kLearning);
  *game_state::finalStars(game, kPlay) = seriesBest(store, game, kPlay);
}

}  // namespace

int levelsOf(int series) {
  switch (series) {
    case kLearning: return keys::kLearningLevels;
    case kPlay: return keys::kPlayLevels;
    default: return 0;
  }
}

int seriesBest(const eng::Settings& store, int game, int series) {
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
  return {seriesBest(store, game, kLearning), stored::runBestStars(store, game, kTimeChallenge),
          seriesBest(store, game, kPlay), stored::runBestStars(store, game, kLightning)};
}

void recountAll(const eng::Settings& store) {
  for (int game = 1; game <= keys::kGames; ++game) {
    const std::array<int, 4> stars = modeStars(store, game);
    int total = 0;
    for (int mode = kLearning; mode <= kLightning; ++mode) {
      *game_state::finalStars(game, mode) = stars[mode - 1];
      total += stars[mode - 1];
    }
    *game_state::gameStars(game) = total;
  }
}

}  // namespace star_sums
