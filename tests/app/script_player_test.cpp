/*
 * Plays short scripts through a headless session and checks what reached the scene, how many ticks
 * passed and which failure was reported. A harness and usually a running scene come first, because
 * the player acts on whatever the director shows. Seconds turn into ticks at 60 to the second,
 * which the expected counts below rest on.
 */
#include "script_player.h"

#include <gtest/gtest.h>

#include "screen_name.h"
#include "script_scenes.h"

namespace {

using demo::InputRecorder;
using demo::TapCounter;

TEST(ScriptPlayer, TapOnAButtonRunsItsCallback) {
  test::Harness h;
  eng::Ref<TapCounter> screen = TapCounter::create();
  h.run(eng::Scene::holding(screen));
  // The button's centre is asked of the running scene and written into the script as text, so the
  // test holds no fixed place for it.
  const std::string onButton = point(test::Harness::centerOf(screen->button()));
  runner::Session session = playScript("wait 0.1\ntap " + onButton + "\ntap 20 20\ntap " + onButton + "\n");
  EXPECT_EQ(session.failure(), "");
  EXPECT_EQ(screen->count()->string(), "taps: 2");  // the tap beside the button did nothing
}

TEST(ScriptPlayer, EachCommandTakesItsTicks) {
  test::Harness h;
  eng::Ref<InputRecorder> screen = InputRecorder::create();
  h.run(eng::Scene::holding(screen));
  // Ten ticks pass before the back key: 2 for the tap and 1 + 6 + 1 for the drag, as 0.1 s is 6
  // ticks.
  runner::Session session = playScript("tap 100 200\ndrag 10 20 110 20 0.1\nback\nwait 0.5\n");
  EXPECT_EQ(session.failure(), "");
  const auto& e = screen->events;
  // tap: press, tick, release, tick; drag of 0.1 s: press, tick, 6 moves a tick apart, release, tick.
  ASSERT_EQ(e.size(), 2u + 1u + 6u + 1u + 1u);
  EXPECT_EQ(e[0].what, "began");
  // The director already stands at tick 1 when the script starts, so event ticks run one ahead of
  // the ticks the session has played.
  EXPECT_EQ(e[0].tick, 1);
  EXPECT_EQ(e[0].at, eng::Vec2(100, 200));
  EXPECT_EQ(e[1].what, "ended");
  EXPECT_EQ(e[1].tick, 2);
  EXPECT_EQ(e[2].what, "began");
  EXPECT_EQ(e[2].tick, 3);
  EXPECT_NE(e[2].id, e[0].id);  // a new gesture is a new finger
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(e[3 + i].what, "moved");
    EXPECT_EQ(e[3 + i].tick, 4 + i);
    // The moves split the way evenly: the first lands at x = 10 + 100/6, about 26.7, and the sixth
    // at 110, where the finger then lifts.
    EXPECT_NEAR(e[3 + i].at.x, 10 + 100.0f * static_cast<float>(i + 1) / 6, 1e-3);
  }
  EXPECT_EQ(e[9].what, "ended");
  EXPECT_EQ(e[9].at, eng::Vec2(110, 20));
  EXPECT_EQ(e[9].tick, 10);
  EXPECT_EQ(e[10].what, "back");
  EXPECT_EQ(e[10].tick, 11);
  // The back key takes a tick of its own, which makes 11 before the wait adds 30.
  EXPECT_EQ(session.ticksRun(), 11 + 30);  // and the half second of waiting
}

TEST(ScriptPlayer, TapsLandOnTheSameDesignPointInAnyWindowSize) {
  test::Harness h;
  // This frame is far wider in shape than 1024 x 768, so a tap passed on without conversion would
  // miss its design point. It is set before the scene runs.
  eng::director().setFrameSize({2048, 1000});
  eng::Ref<InputRecorder> screen = InputRecorder::create();
  h.run(eng::Scene::holding(screen));
  playScript("tap 256 700\n");
  ASSERT_FALSE(screen->events.empty());
  EXPECT_NEAR(screen->events[0].at.x, 256, 1e-3);
  EXPECT_NEAR(screen->events[0].at.y, 700, 1e-3);
}

TEST(ScriptPlayer, ExpectSceneNamesTheFirstLayersClassWithoutNamespaces) {
  test::Harness h;
  h.run(eng::Scene::holding(TapCounter::create()));
  EXPECT_EQ(runner::runningScreenName(), "TapCounter");
  EXPECT_EQ(playScript("expect-scene TapCounter\n").failure(), "");

  runner::Session wrong = playScript("wait 0.5\n\nexpect-scene TitleScreen\ntap 1 1\n");
  EXPECT_EQ(wrong.failure(), "expect-scene: running screen is TapCounter, expected TitleScreen (line 3)");
  EXPECT_EQ(wrong.ticksRun(), 30);  // nothing after the failed check ran
}

TEST(ScriptPlayer, ExpectSceneWithoutAScreenSaysSo) {
  // No scene is run here, so the name falls back to (none) and the check fails in the ordinary
  // way.
  test::Harness h;
  EXPECT_EQ(playScript("expect-scene TapCounter\n").failure(),
            "expect-scene: running screen is (none), expected TapCounter (line 1)");
}

// The word expected decides how a setting is read: a number reads an integer, true or false a
// boolean. A setting never stored reads as 0 or false, so Absent passes against 0 and fails
// against true.
TEST(ScriptPlayer, ExpectSettingComparesTheStoredValue) {
  struct Case {
    const char* script;
    const char* failure;
  } cases[] = {
      {"expect-setting Stars 3\nexpect-setting Lock true\nexpect-setting Absent 0\nexpect-setting Off false\n", ""},
      {"wait 0.1\nexpect-setting Stars 2\n", "expect-setting: Stars is 3, expected 2 (line 2)"},
      {"expect-setting Lock false\n", "expect-setting: Lock is true, expected false (line 1)"},
      {"expect-setting Absent true\n", "expect-setting: Absent is false, expected true (line 1)"},
      {"expect-setting Big -2147483648\n", "expect-setting: Big is 2147483647, expected -2147483648 (line 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A new harness for each case, with the settings stored before the script reads them.
    test::Harness h;
    h.settings().setInt("Stars", 3);
    h.settings().setBool("Lock", true);
    h.settings().setInt("Big", 2147483647);
    h.run(eng::Scene::holding(InputRecorder::create()));
    EXPECT_EQ(playScript(c.script).failure(), c.failure);
  }
}

TEST(ScriptPlayer, TheTickLimitStopsAScriptEarly) {
  test::Harness h;
  test::TempDir shots;
  h.run(eng::Scene::holding(InputRecorder::create()));
  // The first shot falls at tick 30; the 600 ticks of the second wait are cut at 60. Running into
  // the limit is no failure, and the steps left over are dropped.
  runner::Session session = playScript("wait 0.5\nshot early\nwait 10\nshot late\n", shots.path(), 60);
  EXPECT_EQ(session.failure(), "");
  EXPECT_EQ(session.ticksRun(), 60);
  EXPECT_TRUE(std::filesystem::exists(shots.file("early.png")));
  EXPECT_FALSE(std::filesystem::exists(shots.file("late.png")));
}

TEST(ScriptPlayer, ChecksDueAtTheLimitStillRun) {
  test::Harness h;
  h.run(eng::Scene::holding(InputRecorder::create()));
  // The wait uses up exactly the 60 ticks allowed. A check needs no tick, so it must still run
  // before the session ends, or its failure would go unseen.
  runner::Session session = playScript("wait 1\nexpect-scene Elsewhere\n", "shots", 60);
  EXPECT_EQ(session.failure(), "expect-scene: running screen is InputRecorder, expected Elsewhere (line 2)");
}

// Only qualifiers before the first angle bracket are cut. Cutting at the last :: of the whole name
// would turn the final case into "W>".
TEST(ScreenName, OnlyTheOuterQualificationGoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"HelloWorld", "HelloWorld"},
      {"demo::TapCounter", "TapCounter"},
      {"a::b::Screen", "Screen"},
      {"ns::Holder<other::Thing>", "Holder<other::Thing>"},
      {"PlaceholderScreen<x::Y, z::W>", "PlaceholderScreen<x::Y, z::W>"},
  };
  for (const auto& c : cases) EXPECT_EQ(runner::withoutNamespaces(c.first), c.second) << c.first;
}

}  // namespace
