/*
 * Exercises the mode menu that LevelScreen_2 builds for one of three games. A test first writes
 * settings and globals, then opens the menu through openMenu, because locks, star totals and
 * captions are taken in while the scene is built. Taps and counted ticks then drive it, and the
 * results are read from the menu's public fields, the game's globals, the recorded audio and a
 * second Settings loaded from the store's file. That last step tells a value that was saved from
 * one that merely changed in memory.
 */
#include "frame/level_screen_2.h"

#include <fstream>

#include "frame/button_sound.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/level_completed_lighting_challenge.h"
#include "frame/level_completed_time_challenge.h"
#include "frame/level_screen.h"
#include "help/help_screen.h"
#include "menu_screen_fixture.h"

using namespace eng;

namespace {

// Mode numbers start at 1 and match the button tags, so arrays such as Mode_Buttons are indexed
// with the mode minus 1.
constexpr int kLearning = LevelScreen_2::Learning;
constexpr int kTime = LevelScreen_2::TimeChallenge;
constexpr int kPlay = LevelScreen_2::Play;
constexpr int kLightning = LevelScreen_2::Lightning;

// Packs game 1 to 3 and mode 1 to 4 into one code from 1 to 12. Game 2 with mode 3 gives 4 * 1 + 3
// = 7; game 1 with mode 1 gives 1. The same code keys the help page and its shown flag.
int modeCode(int game, int mode) { return 4 * (game - 1) + mode; }

class ModeMenuTest : public menu_test::MenuScreenTest {
 protected:
  // The game must be set before the scene is created, since the build picks its contents by it. A
  // second call replaces the running menu, so pointers into the earlier one must not be used
  // afterwards.
  LevelScreen_2* openMenu(int game) {
    which_main_view = game;
    return show<LevelScreen_2>(LevelScreen_2::scene());
  }
  // A stored value of true means open. Lock 7 belongs to the time mode, 8 to play and 22 to
  // lightning; learning stays available whatever lock 1 holds.
  void openEveryMode(int game) { openLocks(game, {1, 7, 8, 22}); }
  // Counts the requests since the harness began, so a test that opens several menus has to compare
  // against an earlier reading.
  size_t adRequests() const { return h.hostCalls().requestsOf("showInterstitialAd").size(); }
};

TEST_F(ModeMenuTest, EveryBuildStartsACleanRunAndAsksForAnAd) {
  // Game 0 builds no mode buttons, yet the reset and the ad request must still happen for it.
  for (int game : {0, 2}) {
    SCOPED_TRACE("game " + std::to_string(game));
    Settings& store = h.settings();
    // Every value here differs from the one expected after the build, so a field that the reset
    // skips makes the test fail.
    store.setInt(keys::kTimeChallengeS, 42);
    store.setInt(keys::kTimeChallengeM, 3);
    store.setInt(keys::kTimeChallengeStar, 7);
    store.setInt(keys::kTimeChallengeLevel, 9);
    store.setBool(keys::kTimeChallengeHintOn, true);
    store.setInt(keys::kTimeChallengeHeart, 0);
    for (int code = 1; code <= 12; ++code) store.setBool(keys::helpScreenShown(code), true);
    HelpScreen_FromPauseScreen = true;
    Path_Stage_2_Completed = 2;
    const size_t adsBefore = adRequests();

    ASSERT_TRUE(openMenu(game));
    EXPECT_EQ(adRequests(), adsBefore + 1);
    EXPECT_FALSE(HelpScreen_FromPauseScreen);
    EXPECT_EQ(Path_Stage_2_Completed, 0);
    // Nothing may be left waiting for a later flush: if the app were killed at this point, the
    // file must already hold the clean run.
    EXPECT_FALSE(store.hasUnflushedChanges());
    const Settings disk = onDisk();
    EXPECT_EQ(disk.getInt(keys::kTimeChallengeS), 0);
    EXPECT_EQ(disk.getInt(keys::kTimeChallengeM), 0);
    EXPECT_EQ(disk.getInt(keys::kTimeChallengeStar), 0);
    // A clean run does not mean all zeros: the level starts at 1 and the hearts at 3.
    EXPECT_EQ(disk.getInt(keys::kTimeChallengeLevel), 1);
    EXPECT_FALSE(disk.getBool(keys::kTimeChallengeHintOn));
    EXPECT_EQ(disk.getInt(keys::kTimeChallengeHeart), 3);
    for (int code = 1; code <= 12; ++code) EXPECT_FALSE(disk.getBool(keys::helpScreenShown(code))) << code;
  }
}

TEST_F(ModeMenuTest, LockedModesAreDimmedAndLearningNever) {
  for (int game = 1; game <= 3; ++game)
    for (int open = 0; open < 8; ++open) {
      SCOPED_TRACE("game " + std::to_string(game) + " open " + std::to_string(open));
      // The other games get the opposite lock values, so a menu that read the wrong game's locks
      // would show the wrong opacity. Lock 1 of the shown game stays false for the whole pass,
      // which proves that learning ignores it.
      for (int g = 1; g <= 3; ++g)
        for (int lock : {1, 7, 8, 22}) h.settings().setBool(keys::levelLock(g, lock), g != game);
      // The three low bits of open cover all eight lock combinations. With open = 5, time and
      // lightning are open and play is locked.
      const bool time = open & 1, play = open & 2, lightning = open & 4;
      h.settings().setBool(keys::levelLock(game, 7), time);
      h.settings().setBool(keys::levelLock(game, 8), play);
      h.settings().setBool(keys::levelLock(game, 22), lightning);
      LevelScreen_2* menu = openMenu(game);
      const bool want[] = {true, time, play, lightning};
      for (int i = 0; i < 4; ++i) {
        // Both the button and its normal image are checked, because dimming one of them does not
        // prove that the other followed.
        const uint8_t opacity = want[i] ? 255 : 125;
        EXPECT_EQ(menu->Mode_Buttons[i]->opacity(), opacity) << "mode " << i + 1;
        EXPECT_EQ(menu->Mode_Buttons[i]->normalImage()->opacity(), opacity) << "mode " << i + 1;
        EXPECT_EQ(menu->Mode_Buttons[i]->tag(), i + 1);
      }
    }
}

TEST_F(ModeMenuTest, StarSumsOfEveryGameAndTheCountsOfTheOneShown) {
  Settings& store = h.settings();
  for (int game = 1; game <= 3; ++game) {
    // Six learning levels with as many stars as the game's number: game 2 sums to 6 * 2 = 12.
    for (int level = 1; level <= 6; ++level) store.setInt(keys::levelBestStars(game, 1, level), game);
    for (int level = 1; level <= 14; ++level) store.setInt(keys::levelBestStars(game, 3, level), level % 4);
    store.setInt(keys::runBestStars(game, 2), 4 + game);
    store.setInt(keys::runBestStars(game, 4), 10 * game);
  }
  // Beyond the series: not counted.
  store.setInt(keys::levelBestStars(2, 1, 7), 3);
  // Levels 7 and 15 lie one past the six learning and fourteen play levels. Counting either would
  // raise game 2's sums by 3.
  store.setInt(keys::levelBestStars(2, 3, 15), 3);
  const int play = 21;  // 1+2+3+0 three times, then 1+2

  LevelScreen_2* menu = openMenu(2);
  // The sums are refreshed for all three games although only game 2 is on show; the labels further
  // down belong to game 2 alone.
  for (int game = 1; game <= 3; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    EXPECT_EQ(*game_state::finalStars(game, 1), 6 * game);
    EXPECT_EQ(*game_state::finalStars(game, 2), 4 + game);
    EXPECT_EQ(*game_state::finalStars(game, 3), play);
    EXPECT_EQ(*game_state::finalStars(game, 4), 10 * game);
    // For game 2 this is 12 + 6 + 21 + 20 = 59, the number that the total label must show.
    EXPECT_EQ(*game_state::gameStars(game), 6 * game + 4 + game + play + 10 * game);
  }
  // The maximum after the slash is three stars a level: 6 * 3 = 18 for learning and 14 * 3 = 42
  // for play. The time run is out of 9, and lightning shows a bare number.
  EXPECT_EQ(menu->Count_Labels[0]->string(), "12 /18");
  EXPECT_EQ(menu->Count_Labels[1]->string(), "6 /9");
  EXPECT_EQ(menu->Count_Labels[2]->string(), "21 /42");
  EXPECT_EQ(menu->Count_Labels[3]->string(), "20");
  EXPECT_EQ(menu->Total_Label->string(), "59");
  EXPECT_EQ(menu->Panel_Button->tag(), LevelScreen_2::kPanelTag);
}

TEST_F(ModeMenuTest, NoStarsShowZeroInEveryFormat) {
  LevelScreen_2* menu = openMenu(3);
  EXPECT_EQ(menu->Count_Labels[0]->string(), "0 /18");
  EXPECT_EQ(menu->Count_Labels[1]->string(), "0 /9");
  EXPECT_EQ(menu->Count_Labels[2]->string(), "0 /42");
  EXPECT_EQ(menu->Count_Labels[3]->string(), "0");
  EXPECT_EQ(menu->Total_Label->string(), "0");
}

TEST_F(ModeMenuTest, CaptionsAreLocalisedWhereTheGameSaysSo) {
  test::TempDir assets;
  // The stream is a temporary, so the file is closed and complete when this statement ends, before
  // any lookup reads it. Each array carries its real word at index 10, the language in force after
  // a reset; a wrong index would put a digit into a caption.
  std::ofstream(assets.file("MultiLanguage.plist")) << R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>Learn</key><array><string>0</string><string>1</string><string>2</string><string>3</string>
    <string>4</string><string>5</string><string>6</string><string>7</string><string>8</string>
    <string>9</string><string>Lernen</string></array>
  <key>Time</key><array><string>0</string><string>1</string><string>2</string><string>3</string>
    <string>4</string><string>5</string><string>6</string><string>7</string><string>8</string>
    <string>9</string><string>Zeit</string></array>
  <key>Challenge</key><array><string>0</string><string>1</string><string>2</string><string>3</string>
    <string>4</string><string>5</string><string>6</string><string>7</string><string>8</string>
    <string>9</string><string>Spiel</string></array>
  <key>lives</key><array><string>0</string><string>1</string><string>2</string><string>3</string>
    <string>4</string><string>5</string><string>6</string><string>7</string><string>8</string>
    <string>9</string><string>Leben</string></array>
  <key>countdown</key><array><string>0</string><string>1</string><string>2</string><string>3</string>
    <string>4</string><string>5</string><string>6</string><string>7</string><string>8</string>
    <string>9</string><string>Countdown</string></array>
</dict></plist>)";
  // Has to come before the first openMenu, because the captions are looked up during the build.
  director().assets().setRoot(assets.path());
  // One row for each game. Game 1 stays in English, game 2 localises its last two captions and
  // game 3 its first three. The translated Countdown differs from the plain one by its capital
  // letter, which is how the rows tell a looked-up word from a fixed one.
  const std::vector<std::string> captions[] = {
      {"Learn", "Time Challenge", "lives \n Challenge", "countdown \n Challenge"},
      {"Learn", "Time Challenge", "Leben \n Spiel", "Countdown \n Spiel"},
      {"Lernen", "Zeit Spiel", "Leben \n Spiel", "countdown \n Challenge"},
  };
  for (int game = 1; game <= 3; ++game) {
    LevelScreen_2* menu = openMenu(game);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(menu->Caption_Labels[i]->string(), captions[game - 1][i]) << "game " << game << " mode " << i + 1;
      EXPECT_EQ(menu->Caption_Labels[i]->color(), (Color3{165, 42, 42}));
    }
  }
}

TEST_F(ModeMenuTest, PickRoutesEveryModeOneSecondLater) {
  for (int game = 1; game <= 3; ++game)
    for (int mode = 1; mode <= 4; ++mode) {
      SCOPED_TRACE("game " + std::to_string(game) + " mode " + std::to_string(mode));
      openEveryMode(game);
      // Non-zero beforehand, so that the intro page cannot appear merely because the flags were
      // already clear.
      IsTimeChallengeFirstTime = IsLightingChallengeFirstTime = 1;
      // One harness serves all twelve passes, so the log is emptied to let the sound count below
      // refer to this pass alone.
      h.audio().clearCalls();
      LevelScreen_2* menu = openMenu(game);
      h.tap(menu->Mode_Buttons[mode - 1]);
      const int code = modeCode(game, mode);
      EXPECT_EQ(OpenSixOrFourTeenLevelScreen, mode);
      EXPECT_EQ(Which_HelpScreen_Selected, code);
      EXPECT_EQ(h.plays("Sparkling.m4a"), 1);
      auto flowers = particlesOf(menu);
      ASSERT_EQ(flowers.size(), 1u);
      EXPECT_EQ(flowers[0]->zOrder(), 40);
      EXPECT_EQ(flowers[0]->position(), menu->Mode_Menus[mode - 1]->position());
      // The lightning count-down starts at one minute; every other mode at 0.
      EXPECT_EQ(onDisk().getInt(keys::kTimeChallengeM), mode == kLightning ? 1 : 0);

      // Pins the delay to the tick: one tick short of a second the menu is still running, and the
      // next tick replaces it.
      h.advanceTicks(ticksFor(1.0) - 1);
      EXPECT_EQ(screen<LevelScreen_2>(), menu);
      h.advanceTicks(1);
      switch (mode) {
        case kLearning:
        case kPlay:
          // The help page opens because building the menu cleared its shown flag. Opening it sets
          // the flag again and saves it.
          EXPECT_TRUE(screen<HelpScreen>());
          EXPECT_TRUE(onDisk().getBool(keys::helpScreenShown(code)));
          break;
        case kTime: {
          // Cleared first, so the popup shows its intro page.
          auto* popup = screen<LevelCompleted_TimeChallenge>();
          ASSERT_TRUE(popup);
          EXPECT_FALSE(popup->Is_Result_Page);
          break;
        }
        case kLightning: {
          auto* popup = screen<LevelCompleted_LightingChallenge>();
          ASSERT_TRUE(popup);
          EXPECT_FALSE(popup->Is_Result_Page);
          break;
        }
      }
      EXPECT_FALSE(director().isFading());
    }
}

TEST_F(ModeMenuTest, SeriesWhoseHelpWasShownOpensTheGrid) {
  openLocks(1, {1});
  LevelScreen_2* menu = openMenu(1);
  h.tap(menu->Mode_Buttons[kLearning - 1]);
  // Set after the menu is built, since the build clears the flag, and after the tap but before the
  // delay ends. The choice between help page and grid is therefore made when the second is up, not
  // at the tap.
  h.settings().setBool(keys::helpScreenShown(1), true);
  h.advance(1);
  EXPECT_TRUE(screen<FinalLevelsToOpenGame>());
}

TEST_F(ModeMenuTest, LockedModeIgnoresTapsAndDoesNotBlockAnOpenOne) {
  openLocks(3, {1});
  LevelScreen_2* menu = openMenu(3);
  for (int mode : {kTime, kPlay, kLightning}) h.tap(menu->Mode_Buttons[mode - 1]);
  // A non-zero Pick_Tag marks the visit's one pick as used. A locked tap must leave it at 0, or
  // the learning tap below would be refused.
  EXPECT_EQ(menu->Pick_Tag, 0);
  EXPECT_TRUE(h.audio().effectsPlayed().empty());
  EXPECT_TRUE(particlesOf(menu).empty());
  EXPECT_EQ(OpenSixOrFourTeenLevelScreen, 0);
  // Longer than the one second delay, so a change of screen scheduled by a locked tap would have
  // shown by now.
  h.advance(1.5);
  EXPECT_EQ(screen<LevelScreen_2>(), menu);

  h.tap(menu->Mode_Buttons[kLearning - 1]);
  h.advance(1);
  EXPECT_TRUE(screen<HelpScreen>());
  EXPECT_EQ(Which_HelpScreen_Selected, modeCode(3, kLearning));
}

TEST_F(ModeMenuTest, OnePickPerVisit) {
  openEveryMode(2);
  LevelScreen_2* menu = openMenu(2);
  h.tap(menu->Mode_Buttons[kPlay - 1]);
  // Halfway through the delay: the first pick is pending and the menu is still there to be tapped.
  h.advance(0.5);
  h.tap(menu->Mode_Buttons[kLightning - 1]);
  EXPECT_EQ(h.plays("Sparkling.m4a"), 1);
  EXPECT_EQ(OpenSixOrFourTeenLevelScreen, kPlay);
  // A lightning pick would have stored 1 here, so 0 shows that the second tap left the saved clock
  // alone.
  EXPECT_EQ(h.settings().getInt(keys::kTimeChallengeM), 0);
  // Completes the second counted from the first tap. A second tap that restarted the delay would
  // still leave the menu running here.
  h.advance(0.5);
  EXPECT_TRUE(screen<HelpScreen>());
  EXPECT_EQ(Which_HelpScreen_Selected, modeCode(2, kPlay));
}

TEST_F(ModeMenuTest, BackButtonAndBackKeyOpenTheGameSelection) {
  LevelScreen_2* menu = openMenu(1);
  h.tap(menu->Back_Button);
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_TRUE(screen<LevelScreen>());

  menu = openMenu(2);
  // Emptied after the menu has opened, so the first entry in the log is the first call the back
  // key causes.
  h.audio().clearCalls();
  h.back();
  EXPECT_TRUE(screen<LevelScreen>());
  const auto& calls = h.audio().calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().kind, RecordingAudio::Kind::StopAllEffects);
}

TEST_F(ModeMenuTest, WithoutAGameOnlyTheBackdropAndBackButtonAreBuilt) {
  // The values just outside the valid games 1 to 3, one on each side.
  for (int game : {0, 4}) {
    LevelScreen_2* menu = openMenu(game);
    ASSERT_TRUE(menu);
    // The exact number of children and their order are checked, so any extra node built for a
    // missing game would be caught.
    ASSERT_EQ(menu->children().size(), 3u);
    EXPECT_EQ(menu->children()[0], menu->Background);
    EXPECT_EQ(menu->children()[1], menu->Overlay);
    EXPECT_EQ(menu->children()[2], menu->Back_Menu);
    EXPECT_FALSE(menu->Panel_Button);
    for (auto* button : menu->Mode_Buttons) EXPECT_FALSE(button);
    h.advance(4.5);  // two pulses with no buttons to touch
    EXPECT_EQ(screen<LevelScreen_2>(), menu);
    EXPECT_EQ(menu->children().size(), 3u);
  }
}

TEST_F(ModeMenuTest, ButtonsPulseEveryTwoSeconds) {
  LevelScreen_2* menu = openMenu(1);
  // A pulse every 2.0 s; the learning button peaks 0.3 to 0.9 s into each, by the order drawn.
  const std::vector<int64_t> peaks = peakTicks(menu->Mode_Buttons[kLearning - 1], 1.1f, 7.0);
  // Seven seconds hold the pulses at 2, 4 and 6 s. The last peak comes by 6.9 s, and the next
  // pulse would start at 8 s.
  ASSERT_EQ(peaks.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // Peaks lie between the shortest delay plus growth, 0.2 + 0.1, and the longest, 0.8 + 0.1. For
    // k = 1 that means 4.3 to 4.9 s, with one tick of slack for rounding.
    EXPECT_GE(peaks[k], ticksFor(2.0 * (k + 1) + 0.3) - 1) << k;
    EXPECT_LE(peaks[k], ticksFor(2.0 * (k + 1) + 0.9) + 1) << k;
  }
}

TEST_F(ModeMenuTest, PulseStartsTheButtonsInOneOfThreeOrders) {
  // Start delays in seconds, one row for each order and one column for each button: first to last,
  // last to first, and all together.
  const double orders[3][4] = {{0.2, 0.4, 0.6, 0.8}, {0.8, 0.6, 0.4, 0.2}, {0.2, 0.2, 0.2, 0.2}};
  LevelScreen_2* menu = openMenu(2);
  menu->unschedule(&LevelScreen_2::Button_Effects);  // one pulse at a time, started here
  for (int order = 0; order < 3; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    // Looks for a seed whose first number modulo 3 equals the wanted order. This relies on
    // Button_Effects choosing its order by the first number it draws, so an extra draw placed
    // before that choice would break the test.
    uint64_t seed = 1;
    while (Random(seed).next() % 3 != static_cast<uint32_t>(order)) ++seed;
    // Reseeded immediately before the call so that no other user of the shared generator takes the
    // first number.
    director().random().reseed(seed);
    menu->Button_Effects();
    // Each button peaks at 1.1 one step after its delay, then returns to 1.0.
    std::vector<int64_t> firstPeak(4, -1);
    // Steps one tick at a time to catch the first tick at full size. One second covers the latest
    // peak at 0.9 s and the shrink after it; a button that never peaks keeps -1 and fails.
    for (int64_t t = 1; t <= ticksFor(1.0); ++t) {
      h.advanceTicks(1);
      for (int i = 0; i < 4; ++i)
        if (firstPeak[i] < 0 && menu->Mode_Buttons[i]->scaleX() >= 1.1f - 1e-4f) firstPeak[i] = t;
    }
    for (int i = 0; i < 4; ++i) {
      // In the second order the first button waits 0.8 s and grows for 0.1 s, so it peaks at 0.9
      // s.
      EXPECT_EQ(firstPeak[i], ticksFor(orders[order][i] + 0.1)) << "mode " << i + 1;
      EXPECT_FLOAT_EQ(menu->Mode_Buttons[i]->scaleX(), 1.0f);
    }
  }
}

}  // namespace
