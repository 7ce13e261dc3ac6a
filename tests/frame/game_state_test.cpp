/*
 * Checks that the game's globals can be reset, that star totals are looked up by game and mode,
 * and that forget clears pointers to a given object. GLIMBERY_GAME_STATE applies a macro to each
 * global in its list, so one list yields the snapshot, the scrambling and the comparison, and a
 * global added to it is covered without an edit here.
 */
#include "frame/game_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// What every global holds when the process starts; taken during static initialisation, before any test
// can change them (the globals themselves are constant-initialised).
struct StartValues {
// The :: is needed because the member has the global's name and would otherwise be initialised
// from itself.
#define GLIMBERY_COPY(type, name, initial) type name = ::name;
  GLIMBERY_GAME_STATE(GLIMBERY_COPY)
#undef GLIMBERY_COPY
};
const StartValues atStart;

// Only its address is used, as a non-null value for scrambled pointers.
int elsewhere;

void scramble(int& value) { value = -7; }
void scramble(bool& value) { value = !value; }
template <class T>
void scramble(T*& pointer) {
  pointer = reinterpret_cast<T*>(&elsewhere);
}
// Must follow the int and bool overloads: argument-dependent lookup finds nothing for built-in
// types, so only overloads declared earlier are seen for such elements.
template <class T, size_t N>
void scramble(std::array<T, N>& values) {
  for (auto& value : values) scramble(value);
}

}  // namespace

TEST(GameState, ResetRestoresEveryGlobalToItsStartValue) {
// The assertion proves that scrambling changed the value; a global still at its start value would
// pass the later check even if reset() skipped it.
#define GLIMBERY_SCRAMBLE(type, name, initial) \
  scramble(name);                              \
  ASSERT_NE(name, atStart.name) << #name;
  GLIMBERY_GAME_STATE(GLIMBERY_SCRAMBLE)
#undef GLIMBERY_SCRAMBLE

  game_state::reset();

#define GLIMBERY_EXPECT_START(type, name, initial) EXPECT_EQ(name, atStart.name) << #name;
  GLIMBERY_GAME_STATE(GLIMBERY_EXPECT_START)
#undef GLIMBERY_EXPECT_START
}

TEST(GameState, StarTotalsAreFoundByGameAndMode) {
  // A set drops repeated addresses, so two lookups sharing one total would leave fewer than 27
  // entries.
  std::set<int*> seen;
  for (int game = 1; game <= 3; ++game) {
    ASSERT_NE(game_state::gameStars(game), nullptr);
    seen.insert(game_state::gameStars(game));
    for (int mode = 1; mode <= 4; ++mode) {
      ASSERT_NE(game_state::selectionStars(game, mode), nullptr);
      ASSERT_NE(game_state::finalStars(game, mode), nullptr);
      seen.insert(game_state::selectionStars(game, mode));
      seen.insert(game_state::finalStars(game, mode));
    }
  }
  EXPECT_EQ(seen.size(), 3u + 12u + 12u) << "each number names a total of its own";

  EXPECT_EQ(game_state::gameStars(2), &TotalStars_Bunch2);
  EXPECT_EQ(game_state::selectionStars(1, 4), &LevelScreen_Bunch1_Child4_TotalStars);
  EXPECT_EQ(game_state::selectionStars(3, 2), &LevelScreen_Bunch3_Child2_TotalStars);
  EXPECT_EQ(game_state::finalStars(2, 3), &Bunch2_Child3_FinalTotalStars);
  EXPECT_EQ(game_state::finalStars(3, 1), &Bunch3_Child1_FinalTotalStars);
}

TEST(GameState, StarTotalsOutsideTheGamesAndModesAreNull) {
  // Each pair has just one number out of range, so the game and the mode are tested apart.
  const std::pair<int, int> outside[] = {{0, 1}, {4, 1}, {-1, 2}, {1, 0}, {2, 5}, {3, -4}};
  for (const auto& [game, mode] : outside) {
    EXPECT_EQ(game_state::selectionStars(game, mode), nullptr) << game << "," << mode;
    EXPECT_EQ(game_state::finalStars(game, mode), nullptr) << game << "," << mode;
  }
  EXPECT_EQ(game_state::gameStars(0), nullptr);
  EXPECT_EQ(game_state::gameStars(4), nullptr);
}

TEST(GameState, ForgetClearsOnlyThePointersAtTheObject) {
  game_state::reset();
  int panel = 0, other = 0;
  // The ints only lend distinct addresses; the test compares the cast pointers and never reads
  // through them.
  left_panel_shape_play = reinterpret_cast<LeftPanel*>(&panel);
  Sub_Play_LeftPanel = reinterpret_cast<LeftPanel*>(&panel);
  left_panel = reinterpret_cast<LeftPanel*>(&other);
  cs = reinterpret_cast<CompleteScreen*>(&panel);
  Pass_View_No = 7;
  game_state::forget(&panel);
  EXPECT_EQ(left_panel_shape_play, nullptr);
  EXPECT_EQ(Sub_Play_LeftPanel, nullptr);
  EXPECT_EQ(cs, nullptr);
  EXPECT_EQ(left_panel, reinterpret_cast<LeftPanel*>(&other));
  EXPECT_EQ(Pass_View_No, 7);
  // left_panel still points at a local here, so it is cleared before that local goes out of scope.
  game_state::reset();
}
