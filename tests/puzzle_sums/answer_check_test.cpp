#include "puzzle_sums/answer_check.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace subtract_rules;

namespace {

// Tile -> slot; a tile missing from the map is in the tray.
using Board = std::map<int, int>;

SlotOfTile slotsOf(const Board& board) {
  return [board](int tile) -> std::optional<int> {
    const auto it = board.find(tile);
    if (it == board.end()) return std::nullopt;
    return it->second;
  };
}

// Puzzle 3: blanks 2, 4, 6, 10, 14.
const Puzzle& puzzle3() { return *findPuzzle(3); }

}  // namespace

TEST(AnswerCheck, JudgesWhichTileLiesInWhichSlot) {
  struct Case {
    const char* what;
    Board board;
    bool placed;
    std::vector<int> wrong;
    std::optional<int> hint;
  };
  const std::vector<Case> cases = {
      {"every tile on its own slot", {{2, 2}, {4, 4}, {6, 6}, {10, 10}, {14, 14}}, true, {}, std::nullopt},
      {"two tiles swapped", {{2, 2}, {4, 10}, {6, 6}, {10, 4}, {14, 14}}, true, {4, 10}, 4},
      {"one tile in the tray", {{2, 2}, {4, 4}, {6, 6}, {10, 10}}, false, {14}, 14},
      {"nothing placed", {}, false, {2, 4, 6, 10, 14}, 2},
      // The first wrong blank gets the hint even when its tile is already back in the tray.
      {"first wrong tile in the tray", {{4, 10}, {6, 6}, {10, 4}, {14, 14}}, false, {2, 4, 10}, 2},
      {"every slot filled, all wrong", {{2, 4}, {4, 2}, {6, 10}, {10, 14}, {14, 6}}, true, {2, 4, 6, 10, 14}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(allPlaced(puzzle3(), slotsOf(c.board)), c.placed);
    EXPECT_EQ(wrongTiles(puzzle3(), slotsOf(c.board)), c.wrong);
    EXPECT_EQ(hintTile(puzzle3(), slotsOf(c.board)), c.hint);
  }
}

TEST(AnswerCheck, LooksOnlyAtThePuzzlesBlanks) {
  // Tiles of cells that are not blank never count, wherever the record says they lie.
  const Board board = {{2, 2}, {4, 4}, {6, 6}, {10, 10}, {14, 14}, {0, 3}, {17, 5}};
  EXPECT_TRUE(wrongTiles(puzzle3(), slotsOf(board)).empty());
  EXPECT_TRUE(allPlaced(puzzle3(), slotsOf(board)));
}

TEST(AnswerCheck, TheHarderRowWalksItsOwnBlanks) {
  // Puzzle 12 harder adds cells 0 and 12 to the plain row's 1, 4, 11, 13.
  const Board plainSolved = {{1, 1}, {4, 4}, {11, 11}, {13, 13}};
  EXPECT_TRUE(wrongTiles(*findPuzzle(12), slotsOf(plainSolved)).empty());
  EXPECT_EQ(wrongTiles(*findPuzzle(12, Version::Harder), slotsOf(plainSolved)), (std::vector<int>{0, 12}));
  EXPECT_FALSE(allPlaced(*findPuzzle(12, Version::Harder), slotsOf(plainSolved)));
}
