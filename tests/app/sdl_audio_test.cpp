/*
 * Drives the audio service through its own interface and asks SDL_mixer directly what is playing,
 * paused or set. One group runs on SDL's dummy driver with a generated silent file; the last test
 * names a driver that does not exist and expects the same calls to work without a device. The
 * driver is chosen through the environment, so it must be set before the service is created.
 */
#include "eng/sdl_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/service_fixtures.h"
#include "harness.h"

namespace {

// A WAV file of silence: 16-bit mono PCM.
std::string silentWav(double seconds) {
  const uint32_t rate = 22050;
  // Whole samples are counted first and then doubled, so the size stays even: 5 s gives 110250
  // samples and 220500 bytes.
  const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
  std::string out;
  // WAV numbers are little-endian, so the low byte goes first: 22050, or 0x5622, becomes 22 56 00
  // 00.
  auto put = [&out](uint32_t v, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  out += "RIFF";
  // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36.
  put(36 + bytes, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(rate, 4);
  // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
  // the rate and the mono 16-bit format.
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(bytes, 4);
  out.append(bytes, '\0');
  return out;
}

size_t linesAbout(const test::CapturedLog& log, const std::string& part) {
  size_t n = 0;
  // Adds one for a line that holds the part, however often it occurs there.
  for (const auto& line : log.lines()) n += line.text.find(part) != std::string::npos;
  return n;
}

// The mixer on SDL's dummy device, which plays in real time into nothing.
class SdlAudioOnADevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Five seconds outlast a test's calls, so an effect does not end by itself between starting it
    // and counting it.
    test::writeFile(sounds_.file("tick.wav"), silentWav(5));
    eng::director().assets().setRoot(sounds_.path());
    audio_ = eng::createSdlAudio();
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << "the dummy device did not open";
  }
  // Members are destroyed in reverse order, so the audio goes first, while its driver setting,
  // sound folder and harness still stand.
  test::Harness h_;
  test::TempDir sounds_;
  test::EnvOverride driver_{"SDL_AUDIODRIVER", std::string("dummy")};
  test::CapturedLog log_;
  std::unique_ptr<eng::Audio> audio_;
};

TEST_F(SdlAudioOnADevice, EffectsPlayAndStopById) {
  const unsigned first = audio_->playEffect("tick.wav");
  const unsigned second = audio_->playEffect("tick.wav");
  EXPECT_GT(first, 0u);
  EXPECT_GT(second, first);
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio_->stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio_->stopEffect(first);  // no longer playing: nothing else stops
  audio_->stopEffect(12345);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio_->stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// Effect ids must not be bare channel numbers: the old id would then name the channel now playing
// the fresh effect and silence it.
TEST_F(SdlAudioOnADevice, AStaleIdNeverStopsTheEffectThatTookItsChannel) {
  const unsigned old = audio_->playEffect("tick.wav");
  audio_->stopAllEffects();
  const unsigned fresh = audio_->playEffect("tick.wav");  // on the channel the old one left
  audio_->stopEffect(old);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio_->stopEffect(fresh);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioOnADevice, PauseAndResumeAllEffects) {
  audio_->playEffect("tick.wav");
  audio_->pauseAllEffects();
  // Mix_Playing counts paused channels too, so only Mix_Paused can tell a paused effect from a
  // running one.
  EXPECT_EQ(Mix_Paused(-1), 1);
  audio_->resumeAllEffects();
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioOnADevice, MusicLoopsUntilStopped) {
  audio_->playMusic("tick.wav");
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio_->stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudioOnADevice, VolumesAreClampedAndMappedToTheMixersScale) {
  audio_->setEffectsVolume(0.5f);
  EXPECT_FLOAT_EQ(audio_->effectsVolume(), 0.5f);
  // The mixer's scale ends at 128, so 0.5 gives 64, and 0.3 gives 38.4, cut to 38. A volume of -1
  // only asks for the present value.
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  audio_->setEffectsVolume(-3);
  EXPECT_EQ(audio_->effectsVolume(), 0);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  audio_->setMusicVolume(7);
  EXPECT_EQ(audio_->musicVolume(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio_->setMusicVolume(0.3f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 38);
}

TEST_F(SdlAudioOnADevice, AMissingOrUnreadableFileIsLoggedOnceAndSkipped) {
  test::writeFile(sounds_.file("broken.mp3"), "not a sound");
  for (int i = 0; i < 3; ++i) {
    // An effect that cannot be played still gets an id above zero, so the id does not tell a
    // caller whether anything sounds.
    EXPECT_GT(audio_->playEffect("gone.mp3"), 0u);
    audio_->playEffect("broken.mp3");
    audio_->playMusic("gone-music.mp3");
    audio_->playEffect("../outside.wav");
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(linesAbout(log_, "\"gone.mp3\""), 1u);
  EXPECT_EQ(linesAbout(log_, "\"broken.mp3\""), 1u);
  EXPECT_EQ(linesAbout(log_, "\"gone-music.mp3\""), 1u);
  EXPECT_EQ(linesAbout(log_, "\"../outside.wav\""), 1u);
  audio_->playEffect("tick.wav");  // the good file still plays
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(SdlAudioWithoutADevice, EveryCallWorksInSilenceAndTheFailureIsLoggedOnce) {
  test::Harness h;
  test::EnvOverride driver("SDL_AUDIODRIVER", std::string("no-such-driver"));
  test::CapturedLog log;
  std::unique_ptr<eng::Audio> audio = eng::createSdlAudio();
  const unsigned first = audio->playEffect("tick.wav");
  EXPECT_GT(audio->playEffect("tick.wav"), first);
  audio->playMusic("music.mp3");
  audio->stopEffect(first);
  audio->pauseAllEffects();
  audio->resumeAllEffects();
  audio->stopAllEffects();
  audio->stopMusic();
  audio->setMusicVolume(0.25f);
  audio->setEffectsVolume(2);
  EXPECT_FLOAT_EQ(audio->musicVolume(), 0.25f);
  EXPECT_EQ(audio->effectsVolume(), 1);
  // The single line is the device's failure; the play calls, made without a device, add none of
  // their own.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("playing silence"), std::string::npos) << log.lines()[0].text;
}

}  // namespace
