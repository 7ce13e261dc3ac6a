/*
 * Checks the audio backend that logs calls instead of playing sound, and how the director holds
 * it. The log tests drive an instance through playback, pause and volume calls, then compare the
 * recorded entries and the state getters with expected values. Where ticks matter, a HeadlessHost
 * is created first and advanced between calls, and the backend is reached through the director.
 * The other tests build a RecordingAudio directly and need no host.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eng/director.h"
#include "eng/headless.h"
#include "eng/recording_audio.h"

using namespace eng;
using Kind = RecordingAudio::Kind;

namespace {

// The reference cast throws std::bad_cast if the director holds another kind of backend, so a
// wrong setup fails the test at once.
RecordingAudio& recorded() { return dynamic_cast<RecordingAudio&>(director().audio()); }

}  // namespace

TEST(RecordingAudio, RecordsEveryCallInOrderWithItsTick) {
  HeadlessHost host;
  RecordingAudio& audio = recorded();
  audio.playMusic("Glimbery Sums_Screen 1.mp3");
  audio.setMusicVolume(0.3f);
  host.advanceTicks(5);
  unsigned tap = audio.playEffect("tap.mp3");
  unsigned sparkle = audio.playEffect("sparkle.mp3");
  audio.stopEffect(tap);
  host.advanceTicks(1);
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopAllEffects();
  audio.setEffectsVolume(0);
  audio.stopMusic();

  struct Expected {
    Kind kind;
    std::string file;
    unsigned id;
    float volume;
    int64_t tick;
  };
  // Fields that a call does not use are expected to be empty or zero. Ticks follow the advances
  // above: 0 before the first, 5 after it, then 5 + 1 = 6.
  const std::vector<Expected> expected = {
      {Kind::PlayMusic, "Glimbery Sums_Screen 1.mp3", 0, 0, 0},
      {Kind::SetMusicVolume, "", 0, 0.3f, 0},
      {Kind::PlayEffect, "tap.mp3", tap, 0, 5},
      {Kind::PlayEffect, "sparkle.mp3", sparkle, 0, 5},
      {Kind::StopEffect, "", tap, 0, 5},
      {Kind::PauseAllEffects, "", 0, 0, 6},
      {Kind::ResumeAllEffects, "", 0, 0, 6},
      {Kind::StopAllEffects, "", 0, 0, 6},
      {Kind::SetEffectsVolume, "", 0, 0, 6},
      {Kind::StopMusic, "", 0, 0, 6},
  };
  // A size mismatch must end the test here, because the loop indexes calls() by the expected
  // count.
  ASSERT_EQ(audio.calls().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const RecordingAudio::Call& call = audio.calls()[i];
    EXPECT_EQ(call.kind, expected[i].kind);
    EXPECT_EQ(call.file, expected[i].file);
    EXPECT_EQ(call.id, expected[i].id);
    EXPECT_FLOAT_EQ(call.volume, expected[i].volume);
    EXPECT_EQ(call.tick, expected[i].tick);
  }
  EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"tap.mp3", "sparkle.mp3"}));
  EXPECT_EQ(audio.lastMusic(), "Glimbery Sums_Screen 1.mp3");
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0);
}

TEST(RecordingAudio, EffectIdsAreNonZeroUniqueAndIncreasing) {
  RecordingAudio audio;
  unsigned previous = 0;
  for (int i = 0; i < 500; ++i) {
    unsigned id = audio.playEffect(i % 2 ? "tap.mp3" : "timer.mp3");
    // Starting from 0, a strict increase at each step proves that ids are both non-zero and
    // unique.
    EXPECT_GT(id, previous);
    previous = id;
  }
  audio.clearCalls();
  EXPECT_GT(audio.playEffect("tap.mp3"), previous) << "clearing the record does not reuse ids";
}

TEST(RecordingAudio, VolumesAreClampedToZeroToOne) {
  RecordingAudio audio;
  // NaN needs its own case because it compares false with both bounds, so a plain min/max
  // comparison could let it through.
  const std::vector<std::pair<float, float>> cases = {{0.3f, 0.3f}, {1.0f, 1.0f},  {0.0f, 0.0f},
                                                      {1.7f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
  for (auto [given, kept] : cases) {
    audio.setMusicVolume(given);
    audio.setEffectsVolume(given);
    EXPECT_FLOAT_EQ(audio.musicVolume(), kept) << given;
    EXPECT_FLOAT_EQ(audio.effectsVolume(), kept) << given;
    // The last entry comes from setEffectsVolume, and it must hold the clamped value: 1.7 is
    // logged as 1.0.
    EXPECT_FLOAT_EQ(audio.calls().back().volume, kept) << given;
  }
}

TEST(RecordingAudio, TracksWhatIsPlayingAndPaused) {
  RecordingAudio audio;
  EXPECT_EQ(audio.lastMusic(), "");
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic("a.mp3");
  audio.playMusic("b.mp3");
  EXPECT_EQ(audio.lastMusic(), "b.mp3");
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseAllEffects();
  EXPECT_TRUE(audio.areEffectsPaused());
  audio.resumeAllEffects();
  EXPECT_FALSE(audio.areEffectsPaused());
}

TEST(DirectorAudio, ABackendInstallsItsOwnAndNullRestoresTheRecordingOne) {
  HeadlessHost host;
  auto own = std::make_unique<RecordingAudio>();
  // Taken before the move, which leaves own null. It serves only for address comparison, since the
  // director owns the object afterwards.
  Audio* installed = own.get();
  director().setAudio(std::move(own));
  EXPECT_EQ(&director().audio(), installed);
  director().setAudio(nullptr);
  EXPECT_NE(&director().audio(), installed);
  host.advanceTicks(2);
  // Fetched afresh because setAudio replaced the backend, so an earlier reference would not refer
  // to this one.
  recorded().playEffect("tap.mp3");
  EXPECT_EQ(recorded().calls().back().tick, 2) << "the default is stamped with the director's ticks";
}
