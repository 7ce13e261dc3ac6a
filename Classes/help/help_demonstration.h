#pragma once

#include <vector>

#include "eng/label.h"
#include "eng/node.h"
#include "eng/sprite.h"

// The looping picture of a game on its help page: demo tiles that pop in, and flying tiles that fly onto
// their places, squash, rest and jump back, all on one cycle so the puzzle is complete for a while in each
// loop. Only actions: nothing to tick, nothing to touch.
namespace help_demo {

// The nodes a demonstration makes, for the page that holds it. Tiles in the order of creation.
struct Nodes {
  std::vector<eng::Sprite*> tiles;
  std::vector<eng::Sprite*> pictures;  // the board, circles, the rule line
  std::vector<eng::Node*> texts;       // path sums, given digits, the minus sign
  eng::Sprite* targetPlate = nullptr;
};

// The demonstration of game 1..3 added to `content`; the Zuza Viva and Dorudu Redi ones retitle the page.
// Any other game adds nothing. False when a node could not be made.
bool add(int game, eng::Node* content, eng::Label* title, Nodes& made);

}  // namespace help_demo
