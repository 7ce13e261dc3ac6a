#pragma once

// The three games and their four modes. A mode code numbers the twelve pairs: 4 x (game - 1) + mode.
enum class Game { ShapeSums = 1, ZuzaViva = 2, DoruduRedi = 3 };
enum class Mode { Learning = 1, TimeChallenge = 2, Play = 3, Lightning = 4 };

inline constexpr int kGameCount = 3;
inline constexpr int kModeCount = 4;

constexpr int number(Game game) { return static_cast<int>(game); }
constexpr int number(Mode mode) { return static_cast<int>(mode); }
constexpr int modeCode(Game game, Mode mode) { return kModeCount * (number(game) - 1) + number(mode); }
// The learning stage and the play series are played level by level; the others are runs.
constexpr bool isSeries(Mode mode) { return mode == Mode::Learning || mode == Mode::Play; }
