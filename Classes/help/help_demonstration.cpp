/*
 * Builds the looping animation of a game's help page from a table of pictures, tiles, flights and
 * texts. add() picks the table by game number and makes the nodes group by group, starting the
 * flights only when the tiles they refer to by index exist. Finished nodes are recorded in the
 * caller's Nodes. Table positions are design points, and scales are multiplied by the screen
 * factors when a node is set up.
 */
#include "help/help_demonstration.h"

#include "eng/action.h"
#include "eng/bitmap_label.h"
#include "frame/design_units.h"
#include "frame/jelly_effects.h"
#include "frame/layout.h"
#include "frame/node_building.h"
#include "help/help_nodes.h"

using namespace eng;

namespace help_demo {

namespace {

using design_units::designPoint;

constexpr char kFont[] = "Cars";
constexpr float kTileFontSize = 40;
constexpr float kPopStep = 0.3f;
constexpr float kPopDelay = 0.6f;
constexpr double kFlightSeconds = 1.0;
constexpr double kSquashStep = 0.05;
// Above z 0, where the tiles of the two demonstrations with raised flights are made.
constexpr int kFlyingZ = 2;

struct Picture {
  const char* image;
  Vec2 at;
  float sx, sy;
  int z;
};
struct Tile {
  Vec2 at;
  const char* number;
};
// The tile (by creation order) waits, flies to its place, squashes and rests, then jumps back.
struct Flight {
  // Counts from 0 and must be less than the number of tiles, since add() uses it as an index
  // unchecked.
  size_t tile;
  double wait;
  Vec2 place;
  // Chosen so that the flights of a demonstration share one loop length and stay in step. With 1 s
  // of flight and 0.25 s of squash, the first two tables give 1.2 + 1.25 + 3.25 = 5.7 and 2.45 +
  // 1.25 + 2.0 = 5.7. A wait of 2.45 also starts the second tile just as the first ends its
  // squash. A change to one time needs the others adjusted.
  double rest;
  bool raised;  // drawn above the other tiles
};
struct Text {
  const char* text;
  float fontSize;  // 0: the bitmap font
  Vec2 at;
  bool pulses;
};

// Every tile of a demonstration: made flat (flatX by flatY), popped in to full size.
struct TileLook {
  const char* image;
  float flatX, flatY;
  int z;
  // 2 puts the number at mid-height and 2.2 a little lower: on a tile 110 high, at 50 instead of
  // 55.
  float labelHeightDivisor;  // the number sits at height / divisor
};
struct Demonstration {
  const char* title;  // the page's new title, or null
  bool targetPlate;
  std::vector<Picture> pictures;  // before the tiles
  TileLook look;
  std::vector<Tile> tiles;
  std::vector<Flight> flights;
  std::vector<Text> texts;  // after the tiles
};

// Two overlapping circles share a fixed 2; an 8 flies into each, 8 + 2 = 10 twice.
const Demonstration kShapeSums{nullptr,
                               true,
                               {{"Shape_stage1_circle.png", {474, 378}, 0.58f, 0.58f, 1},
                                {"Shape_stage1_circle.png", {583, 378}, 0.58f, 0.58f, 1}},
                               {"helpscreen_button_1.png", 1, 0, 2, 2},
                               {{{383, 512}, "8"}, {{534, 378}, "2"}, {{678, 512}, "8"}},
                               {{0, 1.2, {432, 378}, 3.25, false}, {2, 2.45, {631, 378}, 2.0, false}},
                               {}};

// Two by two boxes, rows 10 and 16, columns 14 and 12: 8 and 10 fly in beside the given 2 and 6.
const Demonstration kZuzaViva{"stage2",
                              false,
                              {{"helpscreen_path.png", {536, 414}, 1, 1, 0}},
                              {"helpscreen_button_1.png", 0, 0, 0, 2},
                              {{{627, 332}, "8"}, {{549, 522}, "2"}, {{404, 412}, "6"}, {{683, 279}, "10"}},
                              {{0, 1.2, {404, 522}, 3.25, true}, {3, 2.45, {549, 412}, 2.0, false}},
                              {{"10", 45, {676, 518}, true},
                               {"16", 45, {676, 400}, true},
                               {"14", 45, {406, 302}, true},
                               {"12", 45, {550, 302}, true}}};

// 648 - 235 = 413 with three digits missing: 4 flies into the top row, 2 and 5 into the middle row.
const Demonstration kDoruduRedi{
    "stage3",
    false,
    {{"helpscreen_substracct.png", {527, 414}, 1, 1, 0}, {"Sub_Learn_shadow_line.png", {527, 381}, 0.8f, 1, 0}},
    {"helpscreen_button_1_sub.png", 0, 0, 0, 2.2f},
    {{{368, 544}, "4"}, {{691, 545}, "2"}, {{358, 278}, "5"}, {{489, 350}, "4"}, {{547, 350}, "1"}},
    {{0, 1.2, {547, 476}, 4.5, true}, {1, 2.45, {489, 420}, 3.25, true}, {2, 3.7, {606, 420}, 2.0, true}},
    {{"6", 38, {488, 474}, false},
     {"8", 38, {605, 476}, false},
     {"3", 38, {545, 411}, false},
     {"3", 38, {603, 347}, false},
     {"-", 0, {430, 436}, true}}};

// The tables are static, so the pointer stays valid; null means that the game has no
// demonstration.
const Demonstration* demonstrationOf(int game) {
  switch (game) {
    case 1: return &kShapeSums;
    case 2: return &kZuzaViva;
    case 3: return &kDoruduRedi;
    default: return nullptr;
  }
}

// Width and height take their own screen factors here, unlike the even POSSCALE used for swelling.
ActionRef scaleStep(double seconds, float sx, float sy) { return scaleTo(seconds, sx * POSX, sy * POSY); }

// Each half takes `step` seconds, so a step of 1.0 makes a full pulse last 2 seconds. It ends at
// POSSCALE, where the next round starts.
ActionRef pulse(float swell, double step) {
  return repeatForever(sequence({scaleTo(step, swell * POSSCALE), scaleTo(step, POSSCALE)}));
}

// Five steps of 0.05 s, 0.25 s in all, which the waits and rests of the flights count on. The last
// step restores the full size, so each loop begins with an undistorted tile.
ActionRef squash() {
  return sequence({scaleTo(kSquashStep, 1.2f * POSSCALE), scaleStep(kSquashStep, 1.0f, 1.2f),
                   scaleStep(kSquashStep, 1.2f, 1.0f), scaleStep(kSquashStep, 1.0f, 1.2f),
                   scaleStep(kSquashStep, 1.0f, 1.0f)});
}

Label* addText(Node* parent, const char* text, float fontSize, Vec2 at) {
  return help_nodes::addBlackLabel(parent, text, kFont, fontSize, at);
}

Sprite* addTile(Node* content, const TileLook& look, const Tile& tile) {
  Sprite* sprite = nodes::adopt(content, Sprite::create(look.image), look.z);
  if (!sprite) return nullptr;
  sprite->setPosition(designPoint(tile.at));
  sprite->setScale(look.flatX * POSX, look.flatY * POSY);
  const Size size = sprite->contentSize();
  // The label belongs to the tile, so it is placed by the tile's own size and moves and scales
  // along with it.
  if (!addText(sprite, tile.number, kTileFontSize, {size.width / 2, size.height / look.labelHeightDivisor}))
    return nullptr;
  JellyEffects::BouncingJelly_Square(sprite, kPopStep, kPopDelay);
  return sprite;
}

void fly(Node* content, Sprite* tile, const Flight& flight) {
  // Done once, before the loop starts, so the tile stays raised while it waits and rests too.
  if (flight.raised) content->reorderChild(tile, kFlyingZ);
  // The tile's position is read now, while the sequence is built, and becomes the place it jumps
  // back to. The tile must therefore still be at its starting point when fly() is called. The jump
  // takes 0 seconds, so no flight back is seen.
  tile->runAction(repeatForever(sequence({delay(flight.wait), moveTo(kFlightSeconds, designPoint(flight.place)),
                                          squash(), delay(flight.rest), moveTo(0, tile->position())})));
}

// The plate with the target, growing from flat and dipping on every loop.
Sprite* addTargetPlate(Node* content) {
  Sprite* plate = nodes::adopt(content, Sprite::create("Total_Sum.png"));
  if (!plate) return nullptr;
  plate->setPosition(designPoint({542, 545}));
  // Height 0 is seen only before the first growth. Later rounds start at 0.6, so their first half
  // second changes nothing and acts as a pause between dips; a round lasts 0.9 s.
  plate->setScale(0.6f * POSX, 0);
  const Size size = plate->contentSize();
  if (!addText(plate, "10", 50, {size.width / 2, size.height / 2.6f})) return nullptr;
  plate->runAction(repeatForever(sequence(
      {easeBackOut(scaleTo(0.5, 0.6f * POSSCALE)), scaleTo(0.2, 0.55f * POSSCALE), scaleTo(0.2, 0.6f * POSSCALE)})));
  return plate;
}

Node* addDemoText(Node* content, const Text& text) {
  Node* node = nullptr;
  // Size 0 selects the bitmap font, as for the minus sign of the third demonstration.
  if (text.fontSize > 0) {
    node = addText(content, text.text, text.fontSize, designPoint(text.at));
  } else {
    node = nodes::adopt(content, BitmapLabel::create(text.text, "font.fnt", 25));
    if (node) node->setPosition(designPoint(text.at));
  }
  if (node && text.pulses) node->runAction(pulse(1.15f, 1.0));
  return node;
}

}  // namespace

// Returns false as soon as a node cannot be made; nodes finished before that stay recorded in
// `made`.
bool add(int game, Node* content, Label* title, Nodes& made) {
  const Demonstration* demo = demonstrationOf(game);
  // A game without a demonstration is no failure: nothing is added and the title stays.
  if (!demo) return true;
  if (demo->title && title) title->setString(demo->title);
  // The assignment stores the plate for the caller and tests it at once; a table without a plate
  // leaves the field as it was.
  if (demo->targetPlate && !(made.targetPlate = addTargetPlate(content))) return false;
  for (const Picture& picture : demo->pictures) {
    Sprite* sprite = help_nodes::addSprite(content, picture.image, picture.at, picture.z);
    if (!sprite) return false;
    sprite->setScale(picture.sx * POSX, picture.sy * POSY);
    made.pictures.push_back(sprite);
  }
  for (const Tile& tile : demo->tiles) {
    Sprite* sprite = addTile(content, demo->look, tile);
    if (!sprite) return false;
    made.tiles.push_back(sprite);
  }
  // Indexes in the table match made.tiles only if that list was empty on entry, because tiles are
  // appended to it. Starting the flights after the tile loop also lets a flight name any tile,
  // whatever its place in the table.
  for (const Flight& flight : demo->flights) fly(content, made.tiles[flight.tile], flight);
  // Texts come last, so a failure here leaves tiles whose flights have already been started.
  for (const Text& text : demo->texts) {
    Node* node = addDemoText(content, text);
    if (!node) return false;
    made.texts.push_back(node);
  }
  return true;
}

}  // namespace help_demo
