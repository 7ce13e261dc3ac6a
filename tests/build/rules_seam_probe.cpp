// A rule that reaches for the engine. build.rules_do_not_reach_the_engine compiles it with the rules' flags:
// the rules' own header is found and the engine's is not.
#include "frame/tile_drop.h"
// The rules header comes first so that a rules include path that finds nothing fails the check too.
#include "eng/node.h"
