#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "eng/geometry.h"
#include "frame/game_mode.h"
#include "shape_board/stage_table.h"

namespace shape_board {

// Entries of every node pool; the intro bounces all of them, so all must exist.
inline constexpr int kPoolSize = 20;
// Badge pairs the pick, the hint and the check collapse or pop.
inline constexpr int kBadgePairs = 4;

// A point inside a parent node: centred across, at height H / heightDivisor + offsetY of the parent's
// content height H (offset in design units).
struct InnerPoint {
  float heightDivisor = 2;
  float offsetY = 0;
};

// How a group shape pops in at the start.
enum class ShapePop {
  Square,         // ShapeJellyEffects::BouncingJelly_Square
  Circle,         // ShapeJellyEffects::BouncingJelly_Circle
  Rectangle,      // ShapeJellyEffects::BouncingJelly_Rectangle
  TallRectangle,  // the same steps, ending at 1.2 x 1.3 instead of 1 x 1
};

struct BadgePair {
  eng::Vec2 sum;
  eng::Vec2 cross;
};

// A hint bubble that opens somewhere else than the hint table says.
struct HintPlace {
  int group = 0;
  eng::Vec2 at;
};

// Everything a board scene needs to lay out and run one stage, as data: the modes differ only in these
// values. Positions are design units; entry k - 1 of a list belongs to node k, nodes past the list stay
// parked.
struct BoardLayout {
  const shape_rules::Stage* stage = nullptr;

  // Fixed furniture.
  eng::Vec2 targetBoard{430, 800};
  float targetLabelOffsetY = -15;  // below the target board's centre
  eng::Vec2 tickMenu{555, 704};
  int hintBubbleZ = 200;
  // The tick button, the hint bubbles and the particles are added before the board's nodes (else after).
  bool controlsBeforeBoard = true;

  // Slots, tiles and fixed numbers.
  std::string slotImage;
  std::string tileImage;
  float slotScaleY = 1;  // slots and tiles are built at (0, slotScaleY)
  float numberLabelScale = 0.6f;
  InnerPoint numberLabelPoint;
  float fixedNumberScaleX = 0.6f;  // fixed numbers are built at (fixedNumberScaleX, 0)
  std::vector<eng::Vec2> slots;
  std::vector<eng::Vec2> trays;  // the tiles' home positions
  std::vector<eng::Vec2> fixedNumbers;

  // Group shapes and their badges.
  std::string shapeImage;
  int shapesBuilt = 4;  // one more than a chain shows; the hexagon board builds five
  std::vector<eng::Vec2> shapes;
  std::vector<BadgePair> badges;         // badge pair k: sum badge k and cross badge k
  std::array<int, 4> sumBadgeOfGroup{};  // the sum badge that shows group g's sum, g = 1..4
  int sumBadgeZ = 0;
  int crossBadgeZ = 0;
  bool crossBadgeFirst = false;          // the cross badge of a pair is added before its sum badge
  std::uint8_t crossBadgeOpacity = 255;  // the badge image only; its "x" keeps full opacity
  InnerPoint sumLabelPoint;
  int sumLabelZ = 0;  // the sum's z inside its badge
  InnerPoint crossLabelPoint{2, 10};
  std::vector<HintPlace> movedHints;

  // Entry timeline.
  ShapePop shapePop = ShapePop::Square;
  int shapeBlinks = 3;  // how many shape pops sound
  int introBlinks = 4;  // how many "Button Blink 02.mp3" go with the intro bounce
  double touchOnDelay = 4.0;

  // Jellies: stages 5 and 6 bounce their slots and tiles with the hexagon jelly (the intro, a tile sent
  // home); the hexagon boards 11 and 12 do not. A picked tile ends its pick with a second hexagon jelly on
  // the stages that say so, else with a shake.
  bool hexagonJelly = false;
  bool pickEndsWithHexagon = false;
  // A tile dropped into a free slot also gets the hexagon jelly (on the hexagonJelly stages only).
  bool hexagonJellyOnFreeDrop = false;

  // Hints: the bubble opens at every check (before it is judged) instead of on the side panel's hint button;
  // the board then never switches that button on or off, and a hint request only gets cleared.
  bool hintAtEveryCheck = false;

  // Moves of a drop.
  double swapSeconds = 0.3;        // both tiles of a swap
  double bumpedHomeSeconds = 0.3;  // the tile a tray tile pushes out of its slot
  double bumpInSeconds = 0.3;      // that tray tile into the slot
};

// The layout of a stage in a mode: the play series and the lightning run have stages 1..14, the learning
// stage the views 1..6, the time challenge stages 1..6. Nothing outside those.
std::optional<BoardLayout> boardLayout(Mode mode, int stage);

}  // namespace shape_board
