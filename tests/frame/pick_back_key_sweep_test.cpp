// The game selection and the mode menu leave one second after a pick; a back key in any tick around that
// change either leaves first (and the pick's screen never opens) or comes after it, never both: no screen
// ever opens for game 0.
#include <gtest/gtest.h>

#include <string>

#include "eng/director.h"
#include "frame/game_mode.h"
#include "frame/hello_world.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen.h"
#include "frame/level_screen_2.h"
#include "frame/page_scroll_layer.h"
#include "help/help_screen.h"
#include "menu_screen_fixture.h"
#include "sweep.h"

using namespace eng;

namespace {

constexpr char kNoGame[] = "No settings keys for game 0";

struct PickThenBack : menu_test::MenuScreenTest, test::TickSweep {
  // The back key `offset` ticks from the tick the pick's change is due in: one second after the release.
  void backAroundTheChange() { h.backInTick(ticksFor(1.0) + offset()); }

  test::CapturedLog log;
};

}  // namespace

TEST_P(PickThenBack, OnTheGameSelectionEitherTheTitleOrTheModeMenuOfThePickedGame) {
  for (int game = 1; game <= 3; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    game_state::reset();
    LevelScreen* selection = show<LevelScreen>(LevelScreen::scene());
    ASSERT_TRUE(selection);
    h.advance(1.1);  // the cards take taps after a second
    for (int page = 1; page < game; ++page) {
      h.drag({600, 300}, {400, 300}, 0.2);
      h.advance(0.4);
    }
    ASSERT_EQ(selection->Pager->Current_Page, game);
    h.tap(selection->Cards[game - 1]);
    ASSERT_EQ(which_main_view, game);
    backAroundTheChange();
    h.advance(1.5);
    if (inputFirst()) {
      EXPECT_TRUE(screen<HelloWorld>());
      EXPECT_EQ(which_main_view, 0);
    } else {
      // The mode menu came first and took the back key to the game selection.
      EXPECT_TRUE(screen<LevelScreen>());
    }
  }
  EXPECT_FALSE(log.has(LogLevel::Warning, kNoGame));
}

TEST_P(PickThenBack, OnTheModeMenuEitherTheGameSelectionOrThePickedModesPageOfTheGame) {
  struct Case {
    Game game;
    Mode mode;
  } const cases[] = {{Game::ShapeSums, Mode::Lightning},     {Game::DoruduRedi, Mode::Lightning},
                     {Game::ShapeSums, Mode::TimeChallenge}, {Game::DoruduRedi, Mode::TimeChallenge},
                     {Game::ZuzaViva, Mode::Learning},       {Game::ZuzaViva, Mode::Play}};
  for (const Case& c : cases) {
    const int game = number(c.game), code = modeCode(c.game, c.mode);
    SCOPED_TRACE("mode code " + std::to_string(code));
    game_state::reset();
    openLocks(game, {1, 7, 8, 22});
    which_main_view = game;
    LevelScreen_2* menu = show<LevelScreen_2>(LevelScreen_2::scene());
    ASSERT_TRUE(menu);
    h.tap(menu->Mode_Buttons[number(c.mode) - 1]);
    ASSERT_EQ(Which_HelpScreen_Selected, code);
    backAroundTheChange();
    h.advance(1.5);
    if (inputFirst()) {
      EXPECT_TRUE(screen<LevelScreen>());
      EXPECT_EQ(which_main_view, 0);
      // The help page never showed, so it must still show the first time.
      EXPECT_FALSE(onDisk().getBool(keys::helpScreenShown(code)));
      continue;
    }
    // The mode's own page, for the picked game (they take no back key).
    EXPECT_EQ(which_main_view, game);
    switch (c.mode) {
      case Mode::Learning:
      case Mode::Play:
        EXPECT_TRUE(screen<HelpScreen>());
        EXPECT_TRUE(onDisk().getBool(keys::helpScreenShown(code)));
        break;
      case Mode::TimeChallenge: EXPECT_TRUE(screen<LevelCompleted_TimeChallenge>()); break;
      case Mode::Lightning: EXPECT_TRUE(screen<LevelCompleted_LightingChallenge>()); break;
    }
  }
  EXPECT_FALSE(log.has(LogLevel::Warning, kNoGame));
}

INSTANTIATE_TEST_SUITE_P(Ticks, PickThenBack, test::ticksAroundChange(), test::sweepName);
