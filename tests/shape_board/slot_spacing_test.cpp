// The slots of every board stand far enough apart for a child's quick drop: the images' sizes (the manifest's
// placeholders) against the layout data of every stage of every mode.
#include <gtest/gtest.h>

#include <string>

#include "eng/director.h"
#include "harness.h"
#include "shape_board/board_layout.h"

using eng::Rect;
using eng::Size;
using eng::Vec2;

namespace {

// A tile let go this far off a slot's centre, across and up or down, is still aimed at that slot.
constexpr float kMiss = 10;
// A tile picked a moment ago is still grown by its pick jelly (up to 1.2 times its size).
constexpr float kPickGrowth = 1.2f;

Rect centredAt(Vec2 centre, Size size) {
  return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

struct NamedMode {
  Mode mode;
  const char* name;
};

}  // namespace

TEST(SlotSpacing, ATileLetGoNearASlotMeetsThatSlotAndNoOther) {
  test::Harness h;
  const NamedMode modes[] = {{Mode::Learning, "learning"},
                             {Mode::Play, "play"},
                             {Mode::TimeChallenge, "time challenge"},
                             {Mode::Lightning, "lightning"}};
  const Vec2 misses[] = {{0, 0}, {-kMiss, -kMiss}, {kMiss, -kMiss}, {-kMiss, kMiss}, {kMiss, kMiss}};
  int boards = 0;
  for (const NamedMode& m : modes) {
    for (int stage = 1; stage <= shape_rules::kStageCount; ++stage) {
      const std::optional<shape_board::BoardLayout> layout = shape_board::boardLayout(m.mode, stage);
      if (!layout) continue;
      ++boards;
      SCOPED_TRACE(testing::Message() << m.name << " stage " << stage);
      const Size slot = eng::director().assets().imageSize(layout->slotImage);
      Size tile = eng::director().assets().imageSize(layout->tileImage);
      tile = {tile.width * kPickGrowth, tile.height * kPickGrowth};
      const std::vector<Vec2>& slots = layout->slots;
      for (size_t aimed = 0; aimed < slots.size(); ++aimed) {
        for (const Vec2& miss : misses) {
          const Rect dropped = centredAt({slots[aimed].x + miss.x, slots[aimed].y + miss.y}, tile);
          EXPECT_TRUE(dropped.intersects(centredAt(slots[aimed], slot))) << "slot " << aimed + 1;
          for (size_t other = 0; other < slots.size(); ++other) {
            if (other == aimed) continue;
            EXPECT_FALSE(dropped.intersects(centredAt(slots[other], slot)))
                << "a tile aimed at slot " << aimed + 1 << " (off by " << miss.x << ", " << miss.y << ") meets slot "
                << other + 1;
          }
        }
      }
    }
  }
  EXPECT_EQ(boards, 6 + 14 + 6 + 14);
}
