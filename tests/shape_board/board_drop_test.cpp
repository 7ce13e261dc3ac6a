#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"

using namespace shape_test;
using eng::Vec2;

namespace {

// Stage 2, a circle chain: tiles 2, 3, 5, 8; G1 = s1 + s2, G2 = s2 + s3 + 5, G3 = s4 + 5.
constexpr int kChain = 2;
// Far from every slot of the chain.
constexpr Vec2 kEmptySpace{520, 600};

struct DropCase {
  const char* name;
  std::vector<std::pair<int, int>> before;  // (tile, slot) drops that set the board up
  int tile;                                 // then this tile is dragged
  std::optional<int> slot;                  // onto this slot, or onto empty space
  std::vector<int> after;                   // the tile in slots 1..4, 0 for a free slot
  int sparkles;                             // "sparkle.mp3" of that last drop (the swap's comes 0.3 s later)
};

const DropCase kCases[] = {
    {"tray tile into a free slot", {}, 1, 1, {1, 0, 0, 0}, 1},
    {"tray tile onto empty space goes home", {}, 2, std::nullopt, {0, 0, 0, 0}, 0},
    {"slotted tile onto empty space goes home", {{1, 1}}, 1, std::nullopt, {0, 0, 0, 0}, 0},
    {"slotted tile into a free slot", {{1, 1}}, 1, 3, {0, 0, 1, 0}, 1},
    {"tray tile bumps the occupant home", {{1, 1}}, 2, 1, {2, 0, 0, 0}, 1},
    {"slotted tiles swap", {{1, 1}, {2, 2}}, 1, 2, {2, 1, 0, 0}, 0},
    {"slotted tile back onto its own slot", {{4, 4}}, 4, 4, {0, 0, 0, 4}, 1},
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

struct DropCases : BoardFixture, ::testing::WithParamInterface<DropCase> {};

std::string nameOf(const ::testing::TestParamInfo<DropCase>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

}  // namespace

TEST_P(DropCases, EndWithEveryTileWhereTheBoardRecordsIt) {
  const DropCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(kChain));
  for (const auto& [tile, slot] : c.before) dropOn(tile, slot);
  const int sparklesBefore = h.plays("sparkle.mp3");
  if (c.slot) {
    h.drag(board->numberTile(c.tile), releaseOver(*c.slot), 0.6);
  } else {
    h.drag(board->numberTile(c.tile), kEmptySpace, 0.6);
  }
  EXPECT_EQ(h.plays("sparkle.mp3") - sparklesBefore, c.sparkles);
  settle();

  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(board->occupancy().tileIn(slot).value_or(0), c.after[slot - 1]) << "slot " << slot;
  }
  for (int tile = 1; tile <= 4; ++tile) {
    const std::optional<int> slot = board->occupancy().slotOf(tile);
    const Vec2 rest = slot ? board->dropSlot(*slot)->position() : board->layout().trays[tile - 1];
    expectAt(board->numberTile(tile), rest, ("tile " + std::to_string(tile)).c_str());
    EXPECT_FLOAT_EQ(board->numberTile(tile)->scaleX(), 1) << "tile " << tile;
  }
  // A drop into a slot recounts: the sum labels follow the tiles in the slots. A tile sent home recounts
  // nothing; the badges stay collapsed until the next drop into a slot.
  if (!c.slot) return;
  const auto number = [&](int slot) {
    const std::optional<int> tile = board->occupancy().tileIn(slot);
    return tile ? board->stage().tileNumber(*tile) : 0;
  };
  EXPECT_EQ(board->sumLabel(1)->string(), std::to_string(number(1) + number(2)));
  EXPECT_EQ(board->sumLabel(2)->string(), std::to_string(number(2) + number(3) + 5));
  EXPECT_EQ(board->sumLabel(3)->string(), std::to_string(number(4) + 5));
}

INSTANTIATE_TEST_SUITE_P(Board, DropCases, ::testing::ValuesIn(kCases), nameOf);

struct DropEffects : BoardFixture {};

TEST_F(DropEffects, AFreeSlotBurstsTheSecondFlowersAndABumpTheFirst) {
  ASSERT_NO_FATAL_FAILURE(start(kChain));
  dropOn(1, 1);
  expectAt(board->particle(2), board->dropSlot(1)->position());
  EXPECT_TRUE(board->particle(2)->isActive());
  EXPECT_FALSE(board->particle(1)->isActive());
  dropOn(2, 1);
  expectAt(board->particle(1), board->dropSlot(1)->position());
  EXPECT_TRUE(board->particle(1)->isActive());
}

TEST_F(DropEffects, ASwapBurstsAtBothSlotsAfterItsMoves) {
  ASSERT_NO_FATAL_FAILURE(start(kChain));
  dropOn(1, 1);
  dropOn(2, 2);
  h.advance(3);  // the bursts of the drops have run out
  ASSERT_FALSE(board->particle(1)->isActive());
  const int sparkles = h.plays("sparkle.mp3");
  h.drag(board->numberTile(1), releaseOver(2), 0.6);
  h.advance(0.25);
  EXPECT_EQ(h.plays("sparkle.mp3"), sparkles);
  EXPECT_FALSE(board->particle(1)->isActive());
  h.advance(0.1);
  EXPECT_EQ(h.plays("sparkle.mp3"), sparkles + 1);
  expectAt(board->particle(1), board->dropSlot(1)->position(), "swap-from");
  expectAt(board->particle(2), board->dropSlot(2)->position(), "swap-to");
  EXPECT_TRUE(board->particle(1)->isActive());
  EXPECT_TRUE(board->particle(2)->isActive());
}

TEST_F(DropEffects, APickTapsAndADraggedTileDrawsAboveTheOthers) {
  ASSERT_NO_FATAL_FAILURE(start(kChain));
  const int taps = h.plays("tap.mp3");
  dropOn(3, 2);
  EXPECT_EQ(h.plays("tap.mp3"), taps + 1);
  EXPECT_EQ(board->numberTile(3)->zOrder(), 100);
  EXPECT_EQ(board->numberTile(4)->zOrder(), 3);
}

TEST_F(DropEffects, ATapOnAPlacedTileDropsItBackIntoItsSlot) {
  ASSERT_NO_FATAL_FAILURE(start(kChain));
  dropOn(4, 4);
  const int sparkles = h.plays("sparkle.mp3");
  h.tap(board->numberTile(4));
  settle();
  EXPECT_EQ(h.plays("sparkle.mp3"), sparkles + 1);
  EXPECT_EQ(board->occupancy().tileIn(4), 4);
  expectAt(board->numberTile(4), board->dropSlot(4)->position());
  EXPECT_EQ(board->sumLabel(3)->string(), "13");
}
