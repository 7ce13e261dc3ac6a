#include "frame/complete_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/random.h"
#include "frame/button_sound.h"
#include "frame/draw_orders.h"
#include "frame/final_levels_to_open_game.h"
#include "frame/game_state.h"
#include "frame/level_completed_glimbery_quest.h"
#include "frame/level_screen_2.h"
#include "frame/settings_keys.h"
#include "frame/voice_tables.h"
#include "harness.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_3.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_play.h"
#include "scene_queries.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_level_fixture.h"
#include "text_rows.h"

using namespace eng;
using shape_level_test::heartsShown;
using shape_level_test::stageShown;

namespace {

constexpr char kSparkle[] = "sparkle.mp3";

// The sounds played, less the start voice of a level screen that greets the player as it is built.
std::vector<std::string> besidesStartVoices(std::vector<std::string> effects) {
  const voices::Table& start = voices::kStartup;
  effects.erase(std::remove_if(effects.begin(), effects.end(),
                               [&](const std::string& e) {
                                 return std::find(start.lines, start.lines + start.size, e) != start.lines + start.size;
                               }),
                effects.end());
  return effects;
}
constexpr char kLost[] = "lost it.mp3";
const std::vector<std::string> kPraiseSounds = {"great job.mp3", "cleared.mp3", "very good.mp3", "excellent.mp3",
                                                "superb.mp3"};
const std::vector<std::string> kPraiseTexts = {"Great Job", "Cleared", "Very Good", "Excellent", "Superb"};

using ScreenCheck = bool (*)(const eng::Node*);
using test::childrenOf;
using test::is;

// The run as the level left it.
struct LevelEnd {
  int hearts = 3;
  int level = 4;
  int minutes = 1;
  int seconds = 5;
};

class CompleteScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { game_state::reset(); }

  // A puzzle scene with its result popup, opened the way a series scene opens it at the end of a level.
  // Time in the tests counts from the call. The run keys are written unflushed, so a clean store after a
  // press shows that the press flushed its own writes.
  CompleteScreen* open(int code, int view, int stars, const LevelEnd& run = {}) {
    build();
    h.settings().setInt(keys::kTimeChallengeHeart, run.hearts);
    h.settings().setInt(keys::kTimeChallengeLevel, run.level);
    popup->Call_CompleteScreen(run.minutes, run.seconds, code, view, stars);
    opened = now();
    return popup;
  }

  void build() {
    Ref<Scene> made = Scene::create();
    Ref<Layer> layer = Layer::create();
    made->addChild(layer);
    screen = layer;
    scene = made;
    popup = CompleteScreen::Add_To(screen, drawOrders(Game::ShapeSums).levelResult);
    ASSERT_NE(popup, nullptr);
    bool replacing = h.scene() != nullptr;
    h.run(made);
    if (replacing) h.advanceTicks(1);  // a replacing scene enters at the end of the next tick
    h.audio().clearCalls();
  }

  int64_t now() const { return director().ticks(); }
  // Advances to `seconds` after the popup was opened.
  void at(double seconds) { atTick(ticksFor(seconds)); }
  void atTick(int64_t ticks) { h.advanceTicks(opened + ticks - now()); }
  // Steps tick by tick until `file` has played `count` times; the tick (counted from the call) it did, or -1.
  int64_t tickOfPlay(const std::string& file, long count, double within = 8) {
    while (h.plays(file) < count && now() - opened < ticksFor(within)) h.advanceTicks(1);
    return h.plays(file) >= count ? now() - opened : -1;
  }
  int stored(const char* key) const { return h.settings().getInt(key); }
  // The screen running once a scene change (and its fade) is over.
  const Layer* screenAfterFade() {
    h.advance(1.0);
    h.advanceTicks(1);
    EXPECT_FALSE(director().isFading());
    return h.layer();
  }

  test::Harness h;
  Ref<Scene> scene;  // held, so the tests can tell it from the scene a button opens
  Layer* screen = nullptr;
  CompleteScreen* popup = nullptr;
  int64_t opened = 0;
};

// What a series' scene writes when it is built. A press builds the scene it opens before it returns, so
// right after the press the run shows the popup's writes with the build's on top.
enum class Build {
  Nothing,       // nothing the table reads (stageShown reads no other level)
  LearningView,  // steps Pass_View_No on to the view it plays
  PlayStage,     // plays stage Pass_View_No + 1 and writes it to the level key, with full hearts
  NextLevel,     // plays level Pass_View_No + 1, leaving the index as it is
};

struct SeriesCase {
  int code;
  int lastView;
  ScreenCheck opens;
  const char* name;
  Build build;
};

const SeriesCase kSeries[] = {
    {1, 6, &is<Shapes_Stage_1>, "Shapes_Stage_1", Build::LearningView},
    {3, 14, &is<Shapes_Play>, "Shapes_Play", Build::PlayStage},
    {5, 6, &is<Path_Stage_1>, "Path_Stage_1", Build::NextLevel},
    {7, 14, &is<Path_Stage_3>, "Path_Stage_3", Build::Nothing},
    {9, 7, &is<Subtract_Learn>, "Subtract_Learn", Build::Nothing},
    {11, 15, &is<Subtract_Play>, "Subtract_Play", Build::Nothing},
};

// Pass_View_No once the series' scene is built from the level index the popup left.
int indexAfterBuild(const SeriesCase& s, int index) { return s.build == Build::LearningView ? index + 1 : index; }

// The built scenes play the level the popup leads to (as far as stageShown reads them); a play level starts
// with full hearts.
void expectPlays(const SeriesCase& s, const Layer* screen, int level) {
  EXPECT_EQ(stageShown(screen), s.build == Build::Nothing ? 0 : level);
  EXPECT_EQ(heartsShown(screen), s.build == Build::PlayStage ? 3 : 0);
}

TEST_F(CompleteScreenTest, NothingShowsOrTakesAPressBeforeItOpens) {
  build();
  h.advance(2);
  EXPECT_FLOAT_EQ(popup->Panel_Layer->scaleX(), 0);
  EXPECT_FALSE(popup->Backdrop->isVisible());
  h.tap(popup->Level_Item);
  h.tap(popup->Next_Item);
  EXPECT_EQ(h.plays(kButtonSound), 0);
  EXPECT_EQ(h.scene(), scene.get());
  EXPECT_FALSE(director().isFading());
}

TEST_F(CompleteScreenTest, WonLevelUnfoldsPraisesAndFliesItsStarsIn) {
  open(3, 5, 3);
  Sprite* first = popup->Star_Sprites[0];

  atTick(59);
  EXPECT_FLOAT_EQ(popup->Panel_Layer->scaleX(), 0);
  EXPECT_TRUE(h.audio().effectsPlayed().empty());
  at(1.0);
  ASSERT_GE(popup->Praise_Index, 1);
  ASSERT_LE(popup->Praise_Index, 5);
  EXPECT_EQ(h.audio().effectsPlayed(), std::vector<std::string>{kPraiseSounds[popup->Praise_Index - 1]});
  EXPECT_EQ(popup->Praise_Bitmap->string(), kPraiseTexts[popup->Praise_Index - 1]);
  at(1.25);
  EXPECT_GT(popup->Panel_Layer->scaleX(), 0);
  EXPECT_LT(popup->Panel_Layer->scaleX(), 1.2f);
  EXPECT_FLOAT_EQ(first->scale(), 0);  // the stars wait for 1.5 s
  at(1.5);
  EXPECT_FLOAT_EQ(popup->Panel_Layer->scaleX(), 1);
  EXPECT_FLOAT_EQ(popup->Panel_Layer->scaleY(), 1);
  EXPECT_FLOAT_EQ(popup->Panel_Layer->rotation(), 0);
  EXPECT_EQ(first->position(), Vec2(380, 146));

  // Each star takes 1.4 s, one a second after the other; a sparkle plays where each lands.
  const int64_t landings[] = {174, 234, 294};  // 2.9, 3.9, 4.9 s
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tickOfPlay(kSparkle, i + 1), landings[i]);
    Vec2 slot = popup->Slot_Points[i];
    EXPECT_EQ(popup->Star_Sprites[i]->position(), slot);
    EXPECT_FLOAT_EQ(popup->Star_Sprites[i]->scale(), 1);
    EXPECT_EQ(popup->Sparkle->position(), Vec2(slot.x, slot.y + 30));
    EXPECT_TRUE(popup->Sparkle->isActive());
  }
  EXPECT_EQ(popup->Slot_Points[2], Vec2(930, 343));
  at(7);
  EXPECT_EQ(h.plays(kSparkle), 3);
  EXPECT_EQ(h.plays(kLost), 0);
  EXPECT_TRUE(popup->Star_Shadows[0]->isVisible());
  EXPECT_FALSE(popup->Backdrop->isVisible());
  EXPECT_FLOAT_EQ(popup->Next_Item->scale(), 1);
  EXPECT_FLOAT_EQ(popup->Big_Heart->scale(), 0);
}

TEST_F(CompleteScreenTest, TheStarsEarnedFlyAndNoMore) {
  for (int stars : {0, 1, 2}) {
    SCOPED_TRACE(stars);
    open(1, 2, stars);
    at(6);
    EXPECT_EQ(h.plays(kSparkle), stars);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(popup->Star_Sprites[i]->scale(), i < stars ? 1 : 0);
    for (Sprite* slot : popup->Star_Shadows) EXPECT_TRUE(slot->isVisible());
  }
}

TEST_F(CompleteScreenTest, PraiseIsTheRandomDrawOfFive) {
  std::vector<bool> seen(5, false);
  for (uint64_t seed = 1; seed < 200 && std::count(seen.begin(), seen.end(), false) > 0; ++seed) {
    build();
    h.settings().setInt(keys::kTimeChallengeHeart, 1);
    director().random().reseed(seed);
    Random same(seed);
    int k = static_cast<int>(same.next() % 5);
    popup->Call_CompleteScreen(0, 30, 5, 2, 1);
    opened = now();
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", k " << k);
    ASSERT_EQ(popup->Praise_Index, k + 1);
    EXPECT_EQ(popup->Praise_Bitmap->string(), kPraiseTexts[k]);
    at(1);
    EXPECT_EQ(h.plays(kPraiseSounds[k]), 1);
    seen[k] = true;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
}

TEST_F(CompleteScreenTest, LostLevelShowsTheLostStateAndStillFliesItsStars) {
  open(7, 3, 2, {0, 3});

  EXPECT_TRUE(popup->Backdrop->isVisible());
  EXPECT_EQ(popup->Character_Expression->image(), "char1_Expression_sad.png");
  EXPECT_FLOAT_EQ(popup->Next_Item->scale(), 0);
  EXPECT_EQ(popup->Praise_Bitmap->string(), "Lost it..!");
  for (Sprite* slot : popup->Star_Shadows) EXPECT_FALSE(slot->isVisible());
  EXPECT_EQ(popup->Praise_Index, 0);

  atTick(77);  // just before 1.3 s
  EXPECT_FLOAT_EQ(popup->Big_Heart->scale(), 0);
  at(1.4);
  EXPECT_GT(popup->Big_Heart->scale(), 0);
  at(1.6);
  EXPECT_FLOAT_EQ(popup->Big_Heart->scale(), 1);

  EXPECT_EQ(tickOfPlay(kLost, 1), 120);  // 2.0 s
  EXPECT_EQ(tickOfPlay(kSparkle, 2), 234);
  at(6);
  EXPECT_EQ(h.plays(kLost), 1);
  for (const std::string& praise : kPraiseSounds) EXPECT_EQ(h.plays(praise), 0) << praise;

  // Next is at scale 0: a tap where it stands reaches nothing.
  h.tap(popup->Next_Item);
  EXPECT_EQ(h.plays(kButtonSound), 0);
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 0);
  EXPECT_EQ(h.scene(), scene.get());
  EXPECT_FALSE(director().isFading());
}

TEST_F(CompleteScreenTest, TimeShowsMinutesAsTheyAreAndSecondsWithTwoDigits) {
  struct Case {
    int minutes, seconds;
    const char* shownMinutes;
    const char* shownSeconds;
  } cases[] = {
      {1, 5, "1 :", "05"}, {0, 0, "0 :", "00"}, {0, 9, "0 :", "09"}, {12, 10, "12 :", "10"}, {3, 59, "3 :", "59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minutes << ":" << c.seconds);
    LevelEnd run;
    run.minutes = c.minutes;
    run.seconds = c.seconds;
    open(1, 1, 3, run);
    ASSERT_NE(popup->Minutes_Label, nullptr);
    EXPECT_EQ(popup->Minutes_Label->string(), c.shownMinutes);
    EXPECT_EQ(popup->Seconds_Label->string(), c.shownSeconds);
    EXPECT_EQ(popup->Minutes_Label->parent(), popup->Panel_Layer);
  }
}

// However long the level took, the time reads as one row ("12 :05"), and the bitmap praise as one line.
TEST_F(CompleteScreenTest, TimeAndPraiseReadOnOneLine) {
  const LevelEnd times[] = {{3, 4, 0, 59}, {3, 4, 12, 5}, {3, 4, 1, 5}, {3, 4, 0, 4}, {3, 4, 100, 10}};
  for (const LevelEnd& run : times) {
    LanguageID = 10;
    open(1, 1, 3, run);
    SCOPED_TRACE(popup->Minutes_Label->string() + popup->Seconds_Label->string());
    EXPECT_TRUE(text_rows::readAsOneRow(popup->Minutes_Label, popup->Seconds_Label));
    EXPECT_TRUE(text_rows::showsOneLine(popup->Praise_Bitmap));
  }
}

TEST_F(CompleteScreenTest, PraiseFontFollowsTheLanguage) {
  struct Case {
    int language;
    int hearts;
    bool bitmap;
    float fontSize;
    const char* lostText;
  } cases[] = {{10, 0, true, 0, "Lost it..!"},
               {4, 0, false, 30, "lost it"},
               {7, 0, false, 30, "lost it"},
               {0, 0, false, 40, "lost it"},
               {9, 3, false, 40, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language);
    LanguageID = c.language;
    LevelEnd run;
    run.hearts = c.hearts;
    open(9, 2, 1, run);
    ASSERT_EQ(popup->Praise_Bitmap != nullptr, c.bitmap);
    ASSERT_EQ(popup->Praise_Label == nullptr, c.bitmap);
    if (!c.bitmap) {
      EXPECT_FLOAT_EQ(popup->Praise_Label->fontSize(), c.fontSize);
    }
    const std::string shown = c.bitmap ? popup->Praise_Bitmap->string() : popup->Praise_Label->string();
    EXPECT_EQ(shown, c.lostText ? c.lostText : kPraiseTexts[popup->Praise_Index - 1]);
  }
}

TEST_F(CompleteScreenTest, OpensOnceOnly) {
  open(5, 3, 1);
  popup->Call_CompleteScreen(2, 2, 7, 9, 3);
  EXPECT_EQ(Pass_Bunch_No, 5);
  EXPECT_EQ(Pass_View_No, 3);
  EXPECT_EQ(popup->Stars, 1);
  EXPECT_EQ(popup->Minutes_Label->string(), "1 :");
  at(6);
  EXPECT_EQ(h.plays(kSparkle), 1);
}

TEST_F(CompleteScreenTest, LevelGoesToTheGridOfASeriesElseToTheModeMenu) {
  struct Case {
    int mode;
    ScreenCheck opens;
  } cases[] = {{1, &is<FinalLevelsToOpenGame>},
               {3, &is<FinalLevelsToOpenGame>},
               {2, &is<LevelScreen_2>},
               {4, &is<LevelScreen_2>},
               {0, &is<LevelScreen_2>}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    OpenSixOrFourTeenLevelScreen = c.mode;
    open(3, 5, 2, {1, 4});
    at(1.5);
    h.audio().clearCalls();
    h.tap(popup->Level_Item);

    const auto& calls = h.audio().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, RecordingAudio::Kind::StopAllEffects);
    EXPECT_EQ(calls[1].file, kButtonSound);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    EXPECT_EQ(Pass_View_No, 5);
    // The outgoing scene runs on through the fade, so the pulse plays there.
    h.advanceTicks(12);
    EXPECT_FLOAT_EQ(popup->Level_Item->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(popup->Level_Item->scaleY(), 1.1f);
    h.advanceTicks(12);
    EXPECT_FLOAT_EQ(popup->Level_Item->scaleY(), 1.0f);
    EXPECT_TRUE(c.opens(screenAfterFade()));
  }
}

TEST_F(CompleteScreenTest, NextOpensTheSeriesNextLevelWithFullHearts) {
  for (const SeriesCase& s : kSeries) {
    SCOPED_TRACE(s.name);
    int view = s.lastView - 1;
    open(s.code, view, 2, {2, 4});
    at(1.5);
    h.audio().clearCalls();
    h.tap(popup->Next_Item);

    EXPECT_EQ(besidesStartVoices(h.audio().effectsPlayed()), std::vector<std::string>{kButtonSound});
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
    EXPECT_EQ(stored(keys::kTimeChallengeLevel), s.build == Build::PlayStage ? view + 1 : 4);
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    EXPECT_EQ(popup->Pending_Action, CompleteScreen::kPendingNext);
    EXPECT_EQ(Pass_Bunch_No, s.code);
    EXPECT_EQ(Pass_View_No, indexAfterBuild(s, view));
    h.advanceTicks(12);
    EXPECT_FLOAT_EQ(popup->Next_Item->scaleX(), 1.1f);
    EXPECT_FLOAT_EQ(popup->Next_Item->scaleY(), 1.0f);
    const Layer* next = screenAfterFade();
    EXPECT_TRUE(s.opens(next));
    EXPECT_EQ(Pass_View_No, indexAfterBuild(s, view));
    expectPlays(s, next, view + 1);
  }
}

TEST_F(CompleteScreenTest, ReplayOpensTheSameLevelAgain) {
  struct Outcome {
    const char* name;
    int hearts;
    int heartsAfter;
    int levelAfter;  // from 4
  } outcomes[] = {{"won", 2, 2, 3}, {"lost", 0, 3, 4}};
  for (const SeriesCase& s : kSeries) {
    for (const Outcome& o : outcomes) {
      SCOPED_TRACE(testing::Message() << s.name << ", " << o.name);
      // The last level: a replay steps back before the last-level test and opens the same level.
      open(s.code, s.lastView, 1, {o.hearts, 4});
      at(1.5);
      h.audio().clearCalls();
      h.tap(popup->Replay_Item);

      // The play series' build writes full hearts and its stage, the same level, over the popup's writes.
      const bool playStage = s.build == Build::PlayStage;
      EXPECT_EQ(besidesStartVoices(h.audio().effectsPlayed()), std::vector<std::string>{kButtonSound});
      EXPECT_EQ(Pass_View_No, indexAfterBuild(s, s.lastView - 1));
      EXPECT_EQ(stored(keys::kTimeChallengeHeart), playStage ? 3 : o.heartsAfter);
      EXPECT_EQ(stored(keys::kTimeChallengeLevel), playStage ? s.lastView : o.levelAfter);
      EXPECT_FALSE(h.settings().hasUnflushedChanges());
      EXPECT_TRUE(childrenOf<LevelCompleted_GlimberyQuest>(screen).empty());
      h.advanceTicks(12);
      EXPECT_FLOAT_EQ(popup->Replay_Item->scaleY(), 1.1f);
      const Layer* replayed = screenAfterFade();
      EXPECT_TRUE(s.opens(replayed));
      expectPlays(s, replayed, s.lastView);
    }
  }
}

TEST_F(CompleteScreenTest, NextAfterASeriesLastLevelShowsTheSetCompletedPopup) {
  struct Case {
    int code;
    int view;
    CompleteScreen** global;
    int z;
    bool stays;          // this popup stays beneath the set-completed one
    bool starsFlyingOn;  // stars still on their way keep going
  } cases[] = {
      {1, 6, &cs_screen, 200000000, false, false},
      {3, 14, &cs, 200000000, false, false},
      {5, 6, &cs_path_stage, 2000000, true, false},
      {7, 14, &cs_path_stage3, 2000000, true, true},
      {9, 7, &CS, 2000000, true, false},
      {11, 15, &CS_Play, 2000000, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    open(c.code, c.view, 3, {2, 4});
    *c.global = popup;
    at(2.0);  // the first star is on its way
    h.tap(popup->Next_Item);

    EXPECT_EQ(h.plays(kButtonSound), 1);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    auto done = childrenOf<LevelCompleted_GlimberyQuest>(screen);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->zOrder(), c.z);
    EXPECT_EQ(h.scene(), scene.get());
    EXPECT_FALSE(director().isFading());

    if (!c.stays) {
      EXPECT_TRUE(childrenOf<CompleteScreen>(screen).empty());
      h.advanceTicks(1);
      EXPECT_EQ(*c.global, nullptr);  // the scene's pointer does not outlive the popup
      continue;
    }
    EXPECT_EQ(childrenOf<CompleteScreen>(screen), std::vector<CompleteScreen*>{popup});
    for (Sprite* star : popup->Star_Sprites) EXPECT_EQ(star->numberOfRunningActions() > 0, c.starsFlyingOn);
    at(6);
    EXPECT_EQ(h.plays(kSparkle), c.starsFlyingOn ? 3 : 0);
    EXPECT_EQ(*c.global, popup);
  }
}

TEST_F(CompleteScreenTest, OtherCodesGoNowhere) {
  for (int code : {0, 2, 4, 13}) {
    SCOPED_TRACE(code);
    open(code, 3, 1, {2, 4});
    at(1.5);
    h.tap(popup->Next_Item);
    EXPECT_EQ(h.plays(kButtonSound), 1);
    EXPECT_EQ(stored(keys::kTimeChallengeHeart), 3);
    EXPECT_FALSE(h.settings().hasUnflushedChanges());
    EXPECT_EQ(Pass_View_No, 3);
    h.advanceTicks(1);
    EXPECT_EQ(h.scene(), scene.get());
    EXPECT_FALSE(director().isFading());
    EXPECT_TRUE(childrenOf<LevelCompleted_GlimberyQuest>(screen).empty());
  }
}

TEST_F(CompleteScreenTest, ReplayWithAnotherCodeStepsBackAndGoesNowhere) {
  open(13, 3, 1, {2, 4});
  at(1.5);
  h.tap(popup->Replay_Item);
  EXPECT_EQ(Pass_View_No, 2);
  EXPECT_EQ(stored(keys::kTimeChallengeLevel), 3);
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
  h.advanceTicks(1);
  EXPECT_EQ(h.scene(), scene.get());
  EXPECT_FALSE(director().isFading());
}

TEST_F(CompleteScreenTest, TwoButtonsReleasedInOneTickLeaveOnce) {
  // The learning stage writes neither the hearts nor the level key, so both show what the presses wrote.
  open(1, 5, 1, {2, 4});
  at(1.5);
  Vec2 replay = test::Harness::centerOf(popup->Replay_Item);
  Vec2 next = test::Harness::centerOf(popup->Next_Item);
  h.host().touchDown(1, replay);
  h.host().touchDown(2, next);
  h.advanceTicks(1);
  h.host().touchUp(1, replay);
  h.host().touchUp(2, next);
  h.advanceTicks(1);

  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(Pass_View_No, 5);                       // the replay's step back, stepped on by the build
  EXPECT_EQ(stored(keys::kTimeChallengeLevel), 3);  // counted back once
  EXPECT_EQ(stored(keys::kTimeChallengeHeart), 2);  // Next's reset never ran
  EXPECT_EQ(popup->Pending_Action, CompleteScreen::kPendingReplay);
  const Layer* replayed = screenAfterFade();
  EXPECT_TRUE(is<Shapes_Stage_1>(replayed));
  EXPECT_EQ(Pass_View_No, 5);
  EXPECT_EQ(stageShown(replayed), 5);  // the same view again
}

TEST_F(CompleteScreenTest, ButtonsBeneathTheSetCompletedPopupTakeNoSecondPress) {
  open(7, 14, 3, {2, 4});
  at(1.5);
  h.tap(popup->Next_Item);
  ASSERT_EQ(childrenOf<LevelCompleted_GlimberyQuest>(screen).size(), 1u);

  h.tap(popup->Next_Item);
  h.tap(popup->Replay_Item);
  h.tap(popup->Level_Item);
  EXPECT_EQ(childrenOf<LevelCompleted_GlimberyQuest>(screen).size(), 1u);
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(Pass_View_No, 14);
  EXPECT_EQ(stored(keys::kTimeChallengeLevel), 4);
  h.advanceTicks(1);
  EXPECT_EQ(h.scene(), scene.get());
  EXPECT_FALSE(director().isFading());
}

}  // namespace
