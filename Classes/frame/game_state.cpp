/*
 * Defines, resets and clears the program-wide variables by expanding the one list in the header,
 * so an entry added there is covered by all three. The star totals are also reached by number,
 * through tables of pointers to the matching variables.
 */
#include "frame/game_state.h"

#include "frame/settings_keys.h"

#define GLIMBERY_DEFINE_GLOBAL(type, name, initial) type name = initial;
GLIMBERY_GAME_STATE(GLIMBERY_DEFINE_GLOBAL)
#undef GLIMBERY_DEFINE_GLOBAL

namespace game_state {

namespace {

using keys::kGames;
constexpr int kModes = 4;

int* const kGameStars[kGames] = {&TotalStars_Bunch1, &TotalStars_Bunch2, &TotalStars_Bunch3};

// Filled by hand, unlike the list expansions. Rows are game - 1 and columns mode - 1, so game 2,
// mode 3 gives LevelScreen_Bunch2_Child3_TotalStars.
int* const kSelectionStars[kGames][kModes] = {
    {&LevelScreen_Bunch1_Child1_TotalStars, &LevelScreen_Bunch1_Child2_TotalStars,
     &LevelScreen_Bunch1_Child3_TotalStars, &LevelScreen_Bunch1_Child4_TotalStars},
    {&LevelScreen_Bunch2_Child1_TotalStars, &LevelScreen_Bunch2_Child2_TotalStars,
     &LevelScreen_Bunch2_Child3_TotalStars, &LevelScreen_Bunch2_Child4_TotalStars},
    {&LevelScreen_Bunch3_Child1_TotalStars, &LevelScreen_Bunch3_Child2_TotalStars,
     &LevelScreen_Bunch3_Child3_TotalStars, &LevelScreen_Bunch3_Child4_TotalStars},
};

int* const kFinalStars[kGames][kModes] = {
    {&Bunch1_Child1_FinalTotalStars, &Bunch1_Child2_FinalTotalStars, &Bunch1_Child3_FinalTotalStars,
     &Bunch1_Child4_FinalTotalStars},
    {&Bunch2_Child1_FinalTotalStars, &Bunch2_Child2_FinalTotalStars, &Bunch2_Child3_FinalTotalStars,
     &Bunch2_Child4_FinalTotalStars},
    {&Bunch3_Child1_FinalTotalStars, &Bunch3_Child2_FinalTotalStars, &Bunch3_Child3_FinalTotalStars,
     &Bunch3_Child4_FinalTotalStars},
};

bool inRange(int n, int count) { return n >= 1 && n <= count; }

// Overload resolution prefers this template for pointer variables; the ints, bools and arrays of
// the list go to the empty one below.
template <class T>
void clearIf(T*& pointer, const void* gone) {
  if (pointer == gone) pointer = nullptr;
}
template <class T>
void clearIf(T&, const void*) {}

int* byGameAndMode(int* const (&table)[kGames][kModes], int game, int mode) {
  // Both numbers are tested before the subtraction, so game 0, the title screen, gives null and
  // not index -1.
  return inRange(game, kGames) && inRange(mode, kModes) ? table[game - 1][mode - 1] : nullptr;
}

}  // namespace

void reset() {
#define GLIMBERY_RESET_GLOBAL(type, name, initial) name = initial;
  // Pointers are only set to null here; the objects they pointed at are not released.
  GLIMBERY_GAME_STATE(GLIMBERY_RESET_GLOBAL)
#undef GLIMBERY_RESET_GLOBAL
}

void forget(const void* gone) {
#define GLIMBERY_FORGET_GLOBAL(type, name, initial) clearIf(name, gone);
  GLIMBERY_GAME_STATE(GLIMBERY_FORGET_GLOBAL)
#undef GLIMBERY_FORGET_GLOBAL
}

int* gameStars(int game) { return inRange(game, kGames) ? kGameStars[game - 1] : nullptr; }

int* selectionStars(int game, int mode) { return byGameAndMode(kSelectionStars, game, mode); }

int* finalStars(int game, int mode) { return byGameAndMode(kFinalStars, game, mode); }

}  // namespace game_state
