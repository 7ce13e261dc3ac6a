/*
 * Launches the game through its real entry point and checks the title page from outside: the
 * recorded audio calls, the state of its sprites, the requests to the host and the scene that runs
 * afterwards. Each test gets its own harness and app, calls launch(), then acts through taps, the
 * back key or passing ticks. The sound state is the global sound_flag, so a test that needs
 * another starting state sets it before launch().
 */
#include <gtest/gtest.h>

#include "eng/director.h"
#include "frame/button_sound.h"
#include "frame/demo_class.h"
#include "frame/game_app.h"
#include "frame/hello_world.h"
#include "frame/level_screen.h"
#include "front_screens_fixture.h"

using namespace eng;
using front_test::callsOf;
using front_test::running;
using Kind = RecordingAudio::Kind;

namespace {

constexpr char kTitleMusic[] = "Glimbery Sums_Screen 1.mp3";

struct TitleTest : front_test::FrontTest {
  // The real launch, which shows the title.
  HelloWorld* launch() {
    app.run();
    return running<HelloWorld>(h);
  }

  // Declared before the app, so it is built first and destroyed last: the harness outlives the app
  // that runs in it.
  test::Harness h;
  GameApp app;
};

}  // namespace

TEST_F(TitleTest, LaunchWithSoundOnPlaysTheTitleMusicAndShowsTheBalloons) {
  HelloWorld* title = launch();
  ASSERT_TRUE(title);
  EXPECT_EQ(which_main_view, 0);
  EXPECT_TRUE(h.audio().isMusicPlaying());
  EXPECT_EQ(h.audio().lastMusic(), kTitleMusic);
  EXPECT_FLOAT_EQ(h.audio().musicVolume(), 0.3f);
  EXPECT_TRUE(title->Balloons->isVisible());
}

TEST_F(TitleTest, SoundSwitchTurnsFlagVolumesAndBalloonsOffAndOn) {
  HelloWorld* title = launch();
  // Drops the calls recorded during the launch, PlayMusic among them, so that the count of 0 at
  // the end covers just the two taps.
  h.audio().clearCalls();

  h.tap(title->Sound_Button);
  EXPECT_EQ(sound_flag, 0);
  EXPECT_EQ(h.audio().musicVolume(), 0);
  EXPECT_EQ(h.audio().effectsVolume(), 0);
  EXPECT_FALSE(title->Balloons->isVisible());
  EXPECT_FALSE(title->Balloons->isActive());
  EXPECT_EQ(h.plays(kButtonSound), 0);  // no click on the way off

  h.tap(title->Sound_Button);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_FLOAT_EQ(h.audio().musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(h.audio().effectsVolume(), 1.0f);
  EXPECT_TRUE(title->Balloons->isVisible());
  EXPECT_TRUE(title->Balloons->isActive());
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(callsOf(h, Kind::PlayMusic), 0);  // the volumes come back; the track was never stopped
}

TEST_F(TitleTest, WithSoundOffTheTitleStartsNoMusicAndSwitchingOnStartsNone) {
  // Must come before the launch, because the title settles its music and balloons on the way in.
  sound_flag = 0;
  HelloWorld* title = launch();
  EXPECT_EQ(callsOf(h, Kind::PlayMusic), 0);
  EXPECT_EQ(callsOf(h, Kind::StopMusic), 0);
  EXPECT_FALSE(title->Balloons->isVisible());

  h.tap(title->Sound_Button);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_TRUE(title->Balloons->isVisible());
  EXPECT_EQ(callsOf(h, Kind::PlayMusic), 0);
  EXPECT_FALSE(h.audio().isMusicPlaying());
}

TEST_F(TitleTest, PlayOpensTheGameSelectionOneSecondLaterOnce) {
  HelloWorld* title = launch();
  int64_t pressed = front_test::now() + 1;  // the press is delivered on the next tick
  h.tap(title->Play_Button);
  h.tap(title->Play_Button);  // touches are off after the first
  EXPECT_EQ(h.plays("play button.mp3"), 1);
  auto flowers = front_test::childrenOf<ParticleSystem>(title);
  ASSERT_EQ(flowers.size(), 1u);
  EXPECT_EQ(flowers[0]->zOrder(), HelloWorld::kPlayParticleZ);
  EXPECT_EQ(flowers[0]->position(), title->Play_Button->position());

  // One second is 60 ticks: the title must still run at pressed + 59 and the selection at pressed
  // + 60. The taps may use up ticks themselves, so the wait is worked out from the current tick.
  h.advanceTicks(pressed + 59 - front_test::now());
  EXPECT_EQ(running<HelloWorld>(h), title);
  h.advanceTicks(1);
  EXPECT_TRUE(running<LevelScreen>(h));
}

TEST_F(TitleTest, StoreButtonClicksAndAsksTheHostToOpenTheStoreLink) {
  HelloWorld* title = launch();
  h.tap(title->Shop_Button);
  auto requests = h.hostCalls().requestsOf("openURL");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].argument, demoClass::storeLink());
  // The JNI descriptor of a method that takes one String and returns nothing.
  EXPECT_EQ(requests[0].signature, "(Ljava/lang/String;)V");
  EXPECT_EQ(h.plays(kButtonSound), 1);
  EXPECT_EQ(running<HelloWorld>(h), title);
}

TEST_F(TitleTest, BackKeyStopsEffectsAsksForTheActivityAndStays) {
  HelloWorld* title = launch();
  h.back();
  EXPECT_EQ(callsOf(h, Kind::StopAllEffects), 1);
  EXPECT_EQ(h.hostCalls().requestsOf("getInstance").size(), 1u);
  // Longer than the second Play takes to change scenes, so a delayed change would show as well.
  h.advance(2);
  EXPECT_EQ(running<HelloWorld>(h), title);
}

// The title takes a tap only when it is idle: not during its 3 s entry, not for 2 s after a shake.
TEST_F(TitleTest, TitleShakesOnlyWhenIdle) {
  HelloWorld* title = launch();
  const float restX = title->Title->position().x;
  // Runs for the full time even after it has seen a move. The waits below add up from these spans,
  // and the shake has to be over when the rest position is compared.
  auto shakesWithin = [&](double seconds) {
    bool moved = false;
    for (int64_t t = 0; t < ticksFor(seconds); ++t) {
      h.advanceTicks(1);
      moved = moved || title->Title->position().x != restX;
    }
    return moved;
  };

  h.advance(1.6);  // in place, still within its entry
  h.tap(title->Title);
  EXPECT_FALSE(shakesWithin(1.0));

  h.advance(0.5);  // past the entry's 3 s
  h.tap(title->Title);
  EXPECT_TRUE(shakesWithin(0.7));
  EXPECT_EQ(title->Title->position().x, restX);  // five shakes out and back

  h.tap(title->Title);  // 0.7 s after the shake
  EXPECT_FALSE(shakesWithin(1.0));
  // 0.7 + 1.0 + 0.4 s puts the next tap about 2.1 s after the one that shook the title, just past
  // the 2 s pause.
  h.advance(0.4);  // 2 s since the shake
  h.tap(title->Title);
  EXPECT_TRUE(shakesWithin(0.7));
}

TEST_F(TitleTest, SymbolsFlipTwoAndFourSecondsAfterEachFiveSecondTick) {
  HelloWorld* title = launch();
  struct Case {
    Sprite* symbol;
    double firstFlip;
  } cases[] = {{title->Addition_Symbol, 5 + 2}, {title->Substraction_Symbol, 5 + 4}};
  double at = 0;
  for (const Case& c : cases) {
    // The samples fall at 6.95 s and 7.05 s for the first symbol, then 1.9 s later at 8.95 s and
    // 9.05 s for the second, so each flip is caught between a look before it and one after.
    h.advance(c.firstFlip - 0.05 - at);
    EXPECT_EQ(c.symbol->scaleX(), 1);
    h.advance(0.1);
    at = c.firstFlip + 0.05;
    EXPECT_LT(c.symbol->scaleX(), 1);  // flipping horizontally
    EXPECT_EQ(c.symbol->scaleY(), 1);
  }
}
