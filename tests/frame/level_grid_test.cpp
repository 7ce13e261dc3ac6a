/*
 * Checks the grid of level buttons that opens for one game and one series: locks, drawn stars, the
 * star total and what a pick does. The globals which_main_view and OpenSixOrFourTeenLevelScreen
 * choose game and series and are set before the scene is built. Building the grid recounts the
 * star sums of all games and raises the drawn stars of the shown series on disk. A tap on an open
 * level plays its effects at once and opens the level's scene one second later, with Pass_View_No
 * telling it which level to play.
 */
#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_screen_2.h"
#include "menu_screen_fixture.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_3.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_play.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_level_fixture.h"

using namespace eng;
using shape_level_test::heartsShown;
using shape_level_test::stageShown;

namespace {

constexpr int kLearning = 1;
constexpr int kPlay = 3;

// The learning series has 6 levels and the play series 14.
int levelsOf(int series) { return series == kLearning ? 6 : 14; }

// Some progress: best stars cycling 0..3, a drawn-stars value above the best on every fifth level, and
// the locks of learning levels 1-3, the time challenge and play levels 1-2 open.
int bestOf(int game, int level) { return (level + game) % 4; }
// Level 5 of game 1 has a best of (5 + 1) % 4 = 2 but 3 stars already drawn, so it shows whether
// the grid wrongly lowers the drawn count.
int drawnBefore(int level) { return level % 5 == 0 ? 3 : 0; }
bool isOpen(int series, int level) { return series == kLearning ? level <= 3 : level <= 2; }

class GridTest : public menu_test::MenuScreenTest {
 protected:
  void storeProgress(int game) {
    Settings& store = h.settings();
    for (int series : {kLearning, kPlay})
      for (int level = 1; level <= levelsOf(series); ++level) {
        store.setInt(keys::levelBestStars(game, series, level), bestOf(game, level));
        store.setInt(keys::levelShownStars(game, series, level), drawnBefore(level));
      }
    // Locks 1 to 6 belong to the learning levels, 7 to the time challenge, and the play levels
    // start at 8, so 8 and 9 are play levels 1 and 2.
    openLocks(game, {1, 2, 3, 7, 8, 9});
  }

  // Both globals must be set before scene() runs, since the grid takes its game and series from
  // them.
  FinalLevelsToOpenGame* openGrid(int game, int series) {
    which_main_view = game;
    OpenSixOrFourTeenLevelScreen = series;
    return show<FinalLevelsToOpenGame>(FinalLevelsToOpenGame::scene());
  }

  // Counts the visible yellow stars of a level. Levels count from 1 and the array from 0.
  static int starsShown(const FinalLevelsToOpenGame* grid, int level) {
    int shown = 0;
    for (const Sprite* star : grid->Yellow_Stars[level - 1]) shown += star->isVisible();
    return shown;
  }
};

TEST_F(GridTest, LocksStarsAndTotalOfEverySeries) {
  for (int game = 1; game <= 3; ++game)
    for (int series : {kLearning, kPlay}) {
      SCOPED_TRACE("game " + std::to_string(game) + " series " + std::to_string(series));
      // Written again for every grid, because the grid before has raised drawn stars on disk.
      for (int g = 1; g <= 3; ++g) storeProgress(g);
      FinalLevelsToOpenGame* grid = openGrid(game, series);
      ASSERT_TRUE(grid);
      const Settings disk = onDisk();
      int total = 0;
      for (int level = 1; level <= FinalLevelsToOpenGame::kMaxLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Slots past the end of the series hold no button, so a learning grid has none from level
        // 7 on.
        if (level > levelsOf(series)) {
          EXPECT_FALSE(grid->Level_Buttons[level - 1]);
          continue;
        }
        const MenuItemImage* button = grid->Level_Buttons[level - 1];
        ASSERT_TRUE(button);
        EXPECT_EQ(button->tag(), level);
        EXPECT_EQ(grid->Number_Labels[level - 1]->string(), std::to_string(level));
        const uint8_t opacity = isOpen(series, level) ? 255 : 125;
        EXPECT_EQ(button->opacity(), opacity);
        EXPECT_EQ(button->normalImage()->opacity(), opacity);
        // Drawn stars are raised to the best and never lowered, and the raise is on disk.
        const int drawn = std::max(bestOf(game, level), drawnBefore(level));
        EXPECT_EQ(starsShown(grid, level), drawn);
        EXPECT_EQ(disk.getInt(keys::levelShownStars(game, series, level)), drawn);
        // The total adds best stars, not drawn ones. Learning in game 1 gives 2 + 3 + 0 + 1 + 2 +
        // 3 = 11, where the drawn stars would give 12.
        total += bestOf(game, level);
      }
      EXPECT_EQ(grid->Total_Label->string(), std::to_string(total));
      // Every game's series sums are recounted; the drawn stars of the other series stay as they were.
      for (int g = 1; g <= 3; ++g) {
        int learning = 0, play = 0;
        for (int level = 1; level <= 6; ++level) learning += bestOf(g, level);
        for (int level = 1; level <= 14; ++level) play += bestOf(g, level);
        EXPECT_EQ(*game_state::finalStars(g, kLearning), learning);
        EXPECT_EQ(*game_state::finalStars(g, kPlay), play);
      }
      const int other = series == kLearning ? kPlay : kLearning;
      // In game 1 this level has a best of 2 and nothing drawn, so a grid that also raised the
      // series it does not show would store 2 here.
      EXPECT_EQ(disk.getInt(keys::levelShownStars(game, other, 1)), drawnBefore(1));
    }
}

TEST_F(GridTest, ANewGameShowsNoStarsAndOnlyItsFirstLevelOpen) {
  openLocks(2, {1});
  FinalLevelsToOpenGame* grid = openGrid(2, kLearning);
  EXPECT_EQ(grid->Total_Label->string(), "0");
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(starsShown(grid, level), 0);
    EXPECT_EQ(grid->Level_Buttons[level - 1]->opacity(), level == 1 ? 255 : 125);
  }
}

// Each pick is followed from the tap to the new scene. Games 1 and 2 hand over the level less one,
// so play level 9 gives 8, while game 3 hands over the level itself.
TEST_F(GridTest, PickOpensTheLevelOneSecondLater) {
  struct Case {
    int game, series, level;
    bool (*isScene)(Layer*);
    int passViewNo;  // once the scene is built (the learning stage's build adds 1 to what the grid leaves)
    bool fades;
    int stage, hearts;  // what a built level plays and starts with; 0 where stageShown and heartsShown read none
  } cases[] = {
      {1, kLearning, 2, [](Layer* l) { return dynamic_cast<Shapes_Stage_1*>(l) != nullptr; }, 2, false, 2, 0},
      {1, kPlay, 9, [](Layer* l) { return dynamic_cast<Shapes_Play*>(l) != nullptr; }, 8, true, 9, 3},
      {2, kLearning, 4, [](Layer* l) { return dynamic_cast<Path_Stage_1*>(l) != nullptr; }, 3, true, 4, 0},
      {2, kPlay, 14, [](Layer* l) { return dynamic_cast<Path_Stage_3*>(l) != nullptr; }, 13, true, 0, 0},
      {3, kLearning, 4, [](Layer* l) { return dynamic_cast<Subtract_Learn*>(l) != nullptr; }, 4, true, 0, 0},
      {3, kPlay, 1, [](Layer* l) { return dynamic_cast<Subtract_Play*>(l) != nullptr; }, 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game) + " series " + std::to_string(c.series));
    for (int lock = 1; lock <= keys::kLocks; ++lock) openLocks(c.game, {lock});
    // A marker value: it must survive a learning pick and be replaced by the level number on a
    // play pick.
    h.settings().setInt(keys::kTimeChallengeLevel, 77);
    h.settings().flush();
    h.audio().clearCalls();
    FinalLevelsToOpenGame* grid = openGrid(c.game, c.series);
    MenuItemImage* button = grid->Level_Buttons[c.level - 1];
    h.tap(button);
    EXPECT_EQ(h.plays("Sparkling.m4a"), 1);
    EXPECT_EQ(InnerLevelNumber, c.level);
    EXPECT_GT(button->numberOfRunningActions(), 0);  // the hop
    auto flowers = particlesOf(grid);
    ASSERT_EQ(flowers.size(), 1u);
    EXPECT_EQ(flowers[0]->zOrder(), 40);
    EXPECT_EQ(flowers[0]->position(), grid->Level_Menus[c.level - 1]->position());

    // The grid is still up one tick short of the second, and the next tick brings the level.
    h.advanceTicks(ticksFor(1.0) - 1);
    EXPECT_EQ(screen<FinalLevelsToOpenGame>(), grid);
    h.advanceTicks(1);
    EXPECT_TRUE(c.isScene(h.layer()));
    EXPECT_EQ(Pass_View_No, c.passViewNo);
    EXPECT_EQ(stageShown(h.layer()), c.stage);
    EXPECT_EQ(heartsShown(h.layer()), c.hearts);
    EXPECT_EQ(director().isFading(), c.fades);
    // Only a play level starts the series' level counter, and the store holds it.
    EXPECT_EQ(onDisk().getInt(keys::kTimeChallengeLevel), c.series == kPlay ? c.level : 77);
    // Lets the fade finish so that the next case does not start in the middle of it.
    h.advance(1);  // past any fade
  }
}

TEST_F(GridTest, LockedLevelIgnoresTapsAndDoesNotBlockAnOpenOne) {
  storeProgress(1);
  FinalLevelsToOpenGame* grid = openGrid(1, kPlay);
  // Play level 5 is locked, so the tap must leave no sound, particles, hop, level number or later
  // change of scene.
  h.tap(grid->Level_Buttons[5 - 1]);
  EXPECT_EQ(InnerLevelNumber, 0);
  EXPECT_TRUE(h.audio().effectsPlayed().empty());
  EXPECT_TRUE(particlesOf(grid).empty());
  EXPECT_EQ(grid->Level_Buttons[5 - 1]->numberOfRunningActions(), 0);
  h.advance(1.5);
  EXPECT_EQ(screen<FinalLevelsToOpenGame>(), grid);

  // The locked tap has not used up the visit's one pick. Level 2 opens and is handed over as 2 - 1
  // = 1.
  h.tap(grid->Level_Buttons[2 - 1]);
  h.advance(1);
  EXPECT_TRUE(screen<Shapes_Play>());
  EXPECT_EQ(Pass_View_No, 1);
}

TEST_F(GridTest, OnePickPerVisit) {
  storeProgress(3);
  FinalLevelsToOpenGame* grid = openGrid(3, kLearning);
  h.tap(grid->Level_Buttons[1 - 1]);
  h.advance(0.5);
  // Level 3 is open as well, so it is the earlier pick that stops this tap. Level 1 still opens
  // one second after its own tap.
  h.tap(grid->Level_Buttons[3 - 1]);
  EXPECT_EQ(h.plays("Sparkling.m4a"), 1);
  EXPECT_EQ(particlesOf(grid).size(), 1u);
  h.advance(0.5);
  EXPECT_TRUE(screen<Subtract_Learn>());
  EXPECT_EQ(Pass_View_No, 1);
}

TEST_F(GridTest, BackButtonOpensTheModeMenuAndTheBackKeyDoesNothing) {
  storeProgress(2);
  FinalLevelsToOpenGame* grid = openGrid(2, kPlay);
  h.back();
  h.advance(1);
  // A full second is allowed to pass, so that a delayed change of scene would show too.
  EXPECT_EQ(screen<FinalLevelsToOpenGame>(), grid);

  h.tap(grid->Back_Button);
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_TRUE(screen<LevelScreen_2>());
}

TEST_F(GridTest, BackButtonPulsesThreeTimesEveryLoop) {
  FinalLevelsToOpenGame* grid = openGrid(1, kLearning);
  // Delay 1.5, pulse, delay 1.5, two pulses: the peaks come 0.2 s into each pulse.
  const std::vector<int64_t> want = {ticksFor(1.7), ticksFor(3.6), ticksFor(4.0), ticksFor(5.9)};
  // A pulse lasts 0.4 s. The first peaks at 1.5 + 0.2 = 1.7 and ends at 1.9; after the delay the
  // next two start at 3.4 and 3.8 and peak at 3.6 and 4.0. The loop ends at 4.2, so its second
  // round peaks at 5.9, just inside the 6 s watched.
  EXPECT_EQ(peakTicks(grid->Back_Button, 1.1f, 6.0), want);
}

TEST_F(GridTest, NoGameOrNoSeriesShowsNoLevels) {
  // Game 0 and series 2 have no levels to show. The scene must still be built with its back
  // button, so the player can leave.
  for (auto [game, series] : {std::pair{0, kLearning}, std::pair{2, 2}}) {
    FinalLevelsToOpenGame* grid = openGrid(game, series);
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->Level_Buttons[0]);
    EXPECT_EQ(grid->Total_Label->string(), "");
    EXPECT_TRUE(grid->Back_Button);
  }
}

}  // namespace
