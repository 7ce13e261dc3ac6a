/*
 * Builds the layout data of a stage in a game mode from constant tables. boardLayout() turns down
 * a stage the mode does not have, then playLayout() merges three sources: the art shared by a
 * layout, the stage's own row of images, scales and timings, and its lists of positions. The
 * learning, time challenge and lightning functions then overwrite fields of that result. A changed
 * play value therefore reaches the other modes wherever they do not replace it.
 */
#include "shape_board/board_layout.h"

namespace shape_board {

namespace {

using eng::Vec2;
using shape_rules::Layout;

constexpr char kLeafSlot[] = "Shape_Stage1_shadow.png";
constexpr char kLeafTile[] = "Shape_stage1_Leaf.png";
// The round and square images serve as slot and tile alike in kStageArt; the leaf boards use two
// different images.
constexpr char kRoundSlot[] = "Path_Stage_1_Digit_Button.png";
constexpr char kSquareSlot[] = "Path_Stage_1_Anwser_Button.png";

// The shapes and badges of a layout, the same on every stage that uses it.
struct GroupArt {
  const char* shapeImage;
  // May exceed the number of places in shapes: the chains build 4 shapes but place 3.
  int shapesBuilt;
  std::vector<Vec2> shapes;
  std::vector<BadgePair> badges;
  // Indexed by group number minus one: on the hexagon board group 2 reads entry 1 and gets sum
  // badge 4.
  std::array<int, 4> sumBadgeOfGroup;
};

// The chains list three badge pairs, so their sumBadgeOfGroup entry for group 4 names a badge
// without a place. Code that edits badges by index must stay within the layout's own list.
GroupArt groupArt(Layout layout) {
  switch (layout) {
    case Layout::Leaf:
      return {"Shape_stage1_square.png",
              4,
              {{289, 529}, {672, 529}, {289, 258}, {672, 258}},
              {{{281, 664}, {317, 696}}, {{671, 661}, {704, 695}}, {{284, 388}, {319, 422}}, {{679, 388}, {712, 417}}},
              {1, 2, 3, 4}};
    case Layout::CircleChain:
      return {"Shape_stage1_circle.png",
              4,
              {{286, 460}, {521, 360}, {782, 460}},
              {{{153, 318}, {187, 352}}, {{392, 214}, {432, 249}}, {{797, 275}, {832, 311}}},
              {1, 2, 3, 4}};
    case Layout::RectangleChain:
      return {"Shape_stage1_rectangle.png",
              4,
              {{343, 495}, {519, 363}, {693, 220}},
              {{{500, 579}, {535, 612}}, {{675, 443}, {712, 476}}, {{800, 375}, {835, 411}}},
              {1, 2, 3, 4}};
    case Layout::Hexagon:
      // Sum badge 2 stands by the centre shape and shows G4; sum badge 4 stands by shape 2 and shows G2.
      return {"Shape_stage1_rectangle.png",
              5,
              {{348, 490}, {701, 490}, {701, 206}, {530, 351}},
              {{{193, 390}, {227, 420}}, {{372, 246}, {892, 675}}, {{855, 291}, {892, 323}}, {{855, 645}, {408, 279}}},
              {1, 4, 3, 2}};
  }
  // The four layouts have all returned by now; another value would get no image, shapes or badges.
  return {};
}

// What sets one stage apart from the others of its layout: images, scales, badges, entry.
struct StageArt {
  const char* slotImage;
  const char* tileImage;
  float slotScaleY;
  float numberLabelScale;
  InnerPoint numberLabelPoint;
  float fixedNumberScaleX;
  // Goes to the sum and cross badges alike; a mode that wants them apart changes one of them
  // afterwards.
  int badgeZ;
  int shapeBlinks;
  double touchOnDelay;
  ShapePop pop;
};

// A divisor below 2 lifts the label above the middle: in a parent 100 high, 100 / 1.7 is about 59
// instead of 50.
constexpr InnerPoint kLeafLabel{1.7f, 0};
constexpr InnerPoint kCentre{2, 0};
constexpr InnerPoint kAboveCentre{2, 10};

// clang-format off
const StageArt kStageArt[shape_rules::kStageCount] = {
    // slot      tile         s     l     label point   f     badge z  blinks  touch-on  pop
    {kLeafSlot,   kLeafTile,   1,    0.6f, kLeafLabel,   0.6f, 100,     4,      4.5,      ShapePop::Square},     // 1
    {kRoundSlot,  kRoundSlot,  1,    0.7f, kAboveCentre, 0.8f, 0,       3,      4.0,      ShapePop::Circle},     // 2
    {kSquareSlot, kSquareSlot, 0.7f, 0.7f, kCentre,      0.6f, 0,       3,      4.0,      ShapePop::Rectangle},  // 3
    {kRoundSlot,  kRoundSlot,  1,    0.5f, kAboveCentre, 0.8f, 0,       3,      4.0,      ShapePop::Circle},     // 4
    {kRoundSlot,  kRoundSlot,  1,    0.6f, kCentre,      0.6f, 100,     4,      5.0,      ShapePop::Rectangle},  // 5
    {kRoundSlot,  kRoundSlot,  1,    0.6f, kCentre,      0.6f, 100,     4,      5.0,      ShapePop::Rectangle},  // 6
    {kLeafSlot,   kLeafTile,   1,    0.6f, kCentre,      0.6f, 0,       4,      4.5,      ShapePop::Square},     // 7
    {kRoundSlot,  kRoundSlot,  1,    0.7f, kAboveCentre, 0.8f, 0,       3,      4.0,      ShapePop::Square},     // 8
    {kSquareSlot, kSquareSlot, 0.7f, 0.7f, kCentre,      0.6f, 0,       3,      4.0,      ShapePop::Square},     // 9
    {kRoundSlot,  kRoundSlot,  1,    0.5f, kAboveCentre, 0.8f, 0,       3,      4.0,      ShapePop::Square},     // 10
    {kRoundSlot,  kRoundSlot,  1,    0.6f, kCentre,      0.6f, 100,     4,      5.0,      ShapePop::Rectangle},  // 11
    {kRoundSlot,  kRoundSlot,  1,    0.6f, kCentre,      0.6f, 100,     4,      5.0,      ShapePop::Rectangle},  // 12
    {kRoundSlot,  kRoundSlot,  1,    0.7f, kAboveCentre, 0.8f, 0,       3,      4.0,      ShapePop::Square},     // 13
    {kSquareSlot, kSquareSlot, 0.7f, 0.7f, kCentre,      0.6f, 0,       4,      5.0,      ShapePop::Square},     // 14
};
// clang-format on

const std::vector<Vec2> kLeafTrays1 = {{898, 513}, {968, 457}, {906, 388}, {986, 351}, {923, 270}};
// Differs from kLeafTrays1 in x only: the first tray stands 40 to the left and 20 lower, the other
// four 30 to the left.
const std::vector<Vec2> kLeafTrays7 = {{858, 493}, {938, 457}, {876, 388}, {956, 351}, {893, 270}};
const std::vector<Vec2> kCircleTrays = {{75, 168}, {198, 168}, {821, 168}, {939, 168}};
const std::vector<Vec2> kColumnTrays4 = {{962, 685}, {962, 557}, {962, 431}, {962, 311}};
const std::vector<Vec2> kColumnTrays3 = {{973, 485}, {973, 354}, {973, 216}};

// The slot and tray lists used together have equal lengths: five on the leaf boards, four on the
// chains and three on the hexagons. A place added to one list needs its partner in the other.
const std::vector<Vec2> kLeafSlots1 = {{211.414825f, 543.614929f},
                                       {586.903076f, 543.614929f},
                                       {211.414825f, 273.104492f},
                                       {586.903076f, 273.104492f},
                                       {757.62384f, 219.19696f}};
const std::vector<Vec2> kLeafSlots7 = {{239, 556}, {623, 556}, {236, 288}, {623, 288}, {708, 232}};
const std::vector<Vec2> kCircleSlots1 = {{200, 500}, {401, 409}, {523, 264}, {868, 526}};
const std::vector<Vec2> kCircleSlots2 = {{185, 500}, {405, 412}, {647, 418}, {883, 521}};
const std::vector<Vec2> kCircleSlots13 = {{185, 500}, {385, 412}, {647, 418}, {883, 521}};
const std::vector<Vec2> kRectangleSlots = {{261, 519}, {429, 428}, {429, 302}, {773, 163}};
const std::vector<Vec2> kHexagonSlots1 = {{254, 544}, {612, 419}, {616, 278}};
const std::vector<Vec2> kHexagonSlots2 = {{437, 416}, {615, 416}, {781, 147}};

const std::vector<Vec2> kLeafFixed = {{339, 500}, {721, 500}, {339, 224}};
const std::vector<Vec2> kCircleFixed1 = {{652, 418}};
const std::vector<Vec2> kCircleFixed2 = {{527, 295}};
const std::vector<Vec2> kRectangleFixed = {{591, 315}};
const std::vector<Vec2> kHexagonFixed1 = {{786, 564}, {443, 425}, {784, 153}};
const std::vector<Vec2> kHexagonFixed2 = {{262, 556}, {785, 565}, {612, 289}};

// Holds references, not copies, so they must be bound to the lists at namespace scope; a list
// built inside stagePlaces() would be gone when playLayout() reads it.
struct StagePlaces {
  const std::vector<Vec2>& slots;
  const std::vector<Vec2>& trays;
  const std::vector<Vec2>& fixedNumbers;
};

// Stages of one layout can differ in a single place: 13 shares trays and fixed number with 4 and
// 10, but its second slot has x 385 instead of 405. A new stage needs its own case, or it lands on
// the rectangle places.
StagePlaces stagePlaces(int stage) {
  switch (stage) {
    case 1: return {kLeafSlots1, kLeafTrays1, kLeafFixed};
    case 7: return {kLeafSlots7, kLeafTrays7, kLeafFixed};
    case 2:
    case 8: return {kCircleSlots1, kCircleTrays, kCircleFixed1};
    case 4:
    case 10: return {kCircleSlots2, kCircleTrays, kCircleFixed2};
    case 13: return {kCircleSlots13, kCircleTrays, kCircleFixed2};
    case 5:
    case 11: return {kHexagonSlots1, kColumnTrays3, kHexagonFixed1};
    case 6:
    case 12: return {kHexagonSlots2, kColumnTrays3, kHexagonFixed2};
    default: return {kRectangleSlots, kColumnTrays4, kRectangleFixed};  // 3, 9, 14
  }
}

// Copies the table values into the result, so the mode functions can change them without touching
// the tables. The result keeps a pointer to the stage, which must outlive it.
BoardLayout playLayout(const shape_rules::Stage& stage) {
  const GroupArt group = groupArt(stage.layout);
  // Rows follow the stage numbers, so stage 4 reads row 3; a number outside 1 to kStageCount would
  // read past the table.
  const StageArt& art = kStageArt[stage.number - 1];
  const StagePlaces places = stagePlaces(stage.number);
  BoardLayout layout;
  layout.stage = &stage;
  layout.slotImage = art.slotImage;
  layout.tileImage = art.tileImage;
  layout.slotScaleY = art.slotScaleY;
  layout.numberLabelScale = art.numberLabelScale;
  layout.numberLabelPoint = art.numberLabelPoint;
  layout.fixedNumberScaleX = art.fixedNumberScaleX;
  layout.slots = places.slots;
  layout.trays = places.trays;
  layout.fixedNumbers = places.fixedNumbers;
  layout.shapeImage = group.shapeImage;
  layout.shapesBuilt = group.shapesBuilt;
  layout.shapes = group.shapes;
  layout.badges = group.badges;
  layout.sumBadgeOfGroup = group.sumBadgeOfGroup;
  layout.sumBadgeZ = layout.crossBadgeZ = art.badgeZ;
  layout.shapePop = art.pop;
  layout.shapeBlinks = art.shapeBlinks;
  layout.touchOnDelay = art.touchOnDelay;
  const bool leaf = stage.layout == Layout::Leaf;
  // The leaf boards sound one more blink in the intro than the others, whatever shapeBlinks says.
  layout.introBlinks = leaf ? 5 : 4;
  if (stage.number == 1) {
    // The first board hides its cross badges' image and shows the "x" alone.
    layout.crossBadgeFirst = true;
    layout.crossBadgeOpacity = 0;
    // Same divisor as the centre, but 10 design units lower, while the cross label loses its usual
    // lift of 10.
    layout.sumLabelPoint = {2, -10};
    layout.crossLabelPoint = kCentre;
  }
  layout.hexagonJelly = stage.number == 5 || stage.number == 6;
  // Stage 14 is a rectangle chain and is therefore named by number beside the hexagon layout.
  layout.pickEndsWithHexagon = stage.layout == Layout::Hexagon || stage.number == 14;
  return layout;
}

// The learning stage draws its six views with shadow slots, its own label points and timings.
void applyLearningDifferences(BoardLayout& layout) {
  // Needs a layout already filled by playLayout(): it reads the stage pointer and changes the
  // third badge pair in place.
  const shape_rules::Stage& stage = *layout.stage;
  layout.targetLabelOffsetY = -10;
  layout.hintBubbleZ = 0;
  layout.controlsBeforeBoard = false;
  // Replaces the delay of the stage's row in all views, so stage 1 goes from 4.5 to 5 and stage 2
  // from 4 to 5.
  layout.touchOnDelay = 5.0;
  layout.swapSeconds = layout.bumpedHomeSeconds = layout.bumpInSeconds = 0.15;
  layout.hexagonJellyOnFreeDrop = true;
  switch (stage.layout) {
    // The leaf view already has the shadow slot, and it keeps the hidden cross badge image that
    // playLayout() gives stage 1.
    case Layout::Leaf: break;
    case Layout::CircleChain:
      layout.slotImage = kLeafSlot;
      layout.numberLabelPoint = {1.6f, 0};
      // Stage 4 keeps its 0.5, while stage 2 goes down from 0.7 to 0.6.
      layout.numberLabelScale = stage.number == 4 ? 0.5f : 0.6f;
      // Only the cross badge moves, from x 832 to 822; the sum badge of the pair stays.
      layout.badges[2].cross = {822, 311};
      break;
    case Layout::RectangleChain:
      layout.slotImage = kLeafSlot;
      layout.numberLabelPoint = kLeafLabel;
      layout.numberLabelScale = 0.6f;
      // Shapes, slots and the fixed number move as a set: shape 1 goes from (343, 495) to about
      // (314, 525) and slot 1 from (261, 519) to about (202, 575). Changing one list alone would
      // pull the drawing apart. The trays stay where they are.
      layout.shapes = {{314.203918f, 524.645996f}, {529.996216f, 355.951874f}, {700.716919f, 196.255859f}};
      layout.slots = {
          {202.497787f, 574.58136f}, {406.130463f, 447.797333f}, {405.157684f, 285.101959f}, {804.64093f, 137.322357f}};
      layout.fixedNumbers = {{601, 285}};
      layout.shapePop = ShapePop::TallRectangle;
      break;
    case Layout::Hexagon:
      // Only the slots take the shadow image; the tiles keep the round button.
      layout.slotImage = kLeafSlot;
      layout.numberLabelPoint = kLeafLabel;
      layout.numberLabelScale = 0.6f;
      break;
  }
}

// Both challenges lay the first board out on the second leaf board's places, with its tile labels and badge
// labels, and the cross badges' image shown.
void layOutLikeStage7(BoardLayout& layout) {
  // Undoes what playLayout() sets for stage 1 alone, such as the opacity of 0 and the shifted
  // labels. The sum badge's z and the order of the badges are left to the callers, because they
  // differ: lightning resets both, the time challenge keeps z 100 and adds the cross badge first.
  layout.slots = kLeafSlots7;
  layout.trays = kLeafTrays7;
  layout.numberLabelPoint = kCentre;
  layout.crossBadgeOpacity = 255;
  layout.crossBadgeZ = 0;
  layout.sumLabelPoint = kCentre;
  layout.crossLabelPoint = kAboveCentre;
}

void applyTimeChallengeDifferences(BoardLayout& layout) {
  const shape_rules::Stage& stage = *layout.stage;
  layout.targetBoard = {480, 800};
  layout.targetLabelOffsetY = -5;
  layout.tickMenu = {605, 704};
  layout.swapSeconds = layout.bumpedHomeSeconds = 0.15;
  layout.hexagonJellyOnFreeDrop = true;
  layout.sumLabelZ = 100;
  layout.crossBadgeFirst = true;  // so a group's sum badge shows over its cross badge
  switch (stage.layout) {
    case Layout::Leaf: layOutLikeStage7(layout); break;
    case Layout::CircleChain:
      layout.badges[2].cross = {822, 311};
      // The chains start with both badge kinds at z 0, so raising the sum badge alone puts it in
      // front. The hexagon boards keep 100 for both and depend on crossBadgeFirst.
      layout.sumBadgeZ = 100;
      break;
    case Layout::RectangleChain: layout.sumBadgeZ = 100; break;
    case Layout::Hexagon:
      layout.numberLabelPoint = kAboveCentre;
      // Group 2's bubble shifts to the right at unchanged height: form 1 gets x 750 where
      // hexagonForm1() in the hint table has 690, the other form 760 where hexagonForm2() has 696.
      layout.movedHints = {{2, stage.form == 1 ? Vec2{750, 606} : Vec2{760, 616}}};
      break;
  }
}

void applyLightningDifferences(BoardLayout& layout) {
  layout.targetLabelOffsetY = -5;
  layout.hintAtEveryCheck = true;
  // The chains and hexagons keep the rest of their play layout; what follows indexes badge pairs 3
  // and 4, and a chain has no fourth pair.
  if (layout.stage->layout != Layout::Leaf) return;
  // Stage 7 already lies on these places, so only stage 1 is laid out again.
  if (layout.stage->number == 1) {
    layOutLikeStage7(layout);
    layout.crossBadgeFirst = false;
    layout.sumBadgeZ = 0;
  }
  // The lower squares' badges stand further in.
  layout.badges[2] = {{411, 395}, {448, 426}};
  // Both points of the pair are replaced: the sum badge goes from (679, 388) to (795, 395) and the
  // cross badge from (712, 417) to (827, 426).
  layout.badges[3] = {{795, 395}, {827, 426}};
}

constexpr int kLearningViews = 6;

int lastStageOf(Mode mode) {
  switch (mode) {
    case Mode::Learning: return kLearningViews;
    case Mode::TimeChallenge: return shape_rules::kTimeChallengeStages;
    case Mode::Play:
    case Mode::Lightning: break;
  }
  // The play series and the lightning run reach up to the last stage of the table.
  return shape_rules::kStageCount;
}

}  // namespace

std::optional<BoardLayout> boardLayout(Mode mode, int stageNumber) {
  const shape_rules::Stage* stage = shape_rules::findStage(stageNumber);
  // Two limits apply: the stage must exist, and the mode must reach it. Stage 9 is in the table,
  // yet the learning mode ends at 6 and gets nothing.
  if (!stage || stageNumber > lastStageOf(mode)) return std::nullopt;
  // The play values have to come first, since the mode functions overwrite them and would
  // otherwise be overwritten themselves.
  BoardLayout layout = playLayout(*stage);
  switch (mode) {
    case Mode::Learning: applyLearningDifferences(layout); break;
    case Mode::TimeChallenge: applyTimeChallengeDifferences(layout); break;
    case Mode::Lightning: applyLightningDifferences(layout); break;
    case Mode::Play: break;
  }
  return layout;
}

}  // namespace shape_board
