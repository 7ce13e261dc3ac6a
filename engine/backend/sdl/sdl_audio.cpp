#include "eng/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/director.h"
#include "eng/log.h"
#include "loaded_library.h"
#include "sdl_subsystem.h"

namespace eng {

namespace {

constexpr int kChannels = 16;
constexpr int kFrequency = 44100;
// The mixer's buffer in sample frames: 512 is 11.6 ms. Closing the device waits for the buffer being played
// and then two more to drain, so with 2048 a window's exit waited up to 140 ms; a short buffer also plays a
// tap's sound sooner.
constexpr int kChunkFrames = 512;

int mixerVolume(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

// ALSA writes its own errors to stderr while SDL looks for a device, eight lines of them where there is
// none; it gets a handler that drops them, and our one line says what became of the sound. The library is
// the one SDL loads, so the handler holds for SDL's calls too; it stays loaded.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  std::string missing;
  const auto setHandler =
      reinterpret_cast<int (*)(Handler)>(loadedFunction({"libasound.so.2"}, "snd_lib_error_set_handler", missing));
  if (setHandler) setHandler(dropAlsaError);
}

// SDL_mixer and the codecs it brings, several dozen libraries of which some do work of their own as they
// load, are loaded when sound is first asked for, so a headless run never loads them.
// clang-format off
#define GLIMBERY_MIXER_CALLS(X)                                                                                 \
  X(Mix_Init) X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_LoadWAV_RW)          \
  X(Mix_FreeChunk) X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_Playing) X(Mix_Pause) X(Mix_Resume) X(Mix_Volume) \
  X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_PlayMusic) X(Mix_HaltMusic) X(Mix_VolumeMusic)
// clang-format on

struct Mixer {
#define GLIMBERY_MIXER_ENTRY(name) decltype(&::name) name = nullptr;
  GLIMBERY_MIXER_CALLS(GLIMBERY_MIXER_ENTRY)
#undef GLIMBERY_MIXER_ENTRY
};

// Null (with SDL's error set) when the library or one of its calls is missing.
const Mixer* loadMixer() {
  static Mixer mixer;
  static const std::string missing = [] {
    std::string why;
    const LoadedLibrary library = loadedLibrary({"libSDL2_mixer-2.0.so.0"}, why);
#define GLIMBERY_MIXER_LOAD(name) mixer.name = reinterpret_cast<decltype(mixer.name)>(functionOf(library, #name, why));
    GLIMBERY_MIXER_CALLS(GLIMBERY_MIXER_LOAD)
#undef GLIMBERY_MIXER_LOAD
    return why;
  }();
  if (missing.empty()) return &mixer;
  SDL_SetError("%s", missing.c_str());
  return nullptr;
}

class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void playMusic(const std::string& file) override;
  void stopMusic() override;
  float musicVolume() const override { return musicVolume_; }
  void setMusicVolume(float volume) override;

  unsigned playEffect(const std::string& file) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  float effectsVolume() const override { return effectsVolume_; }
  void setEffectsVolume(float volume) override;

 private:
  // The full path of a file that has not failed before; nothing (logged the first time) otherwise.
  std::optional<std::string> playablePath(const std::string& file);
  void skipFromNowOn(const std::string& file, const char* reason);
  Mix_Chunk* chunk(const std::string& file);
  void freeMusic();

  bool device_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  unsigned lastEffectId_ = 0;
  std::vector<unsigned> channelEffect_;  // the effect each channel last started
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> skipped_;
  Mix_Music* music_ = nullptr;
  const Mixer* mix_;  // null: silence
};

SdlAudio::SdlAudio() : channelEffect_(kChannels, 0), mix_(loadMixer()) {
  if (!mix_) {
    log(LogLevel::Warning, "audio: the sound library cannot be loaded (%s); playing silence", SDL_GetError());
    return;
  }
  quietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(LogLevel::Warning, "audio: no sound device (%s); playing silence", SDL_GetError());
    return;
  }
  mix_->Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (mix_->Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    log(LogLevel::Warning, "audio: the sound device cannot open (%s); playing silence", Mix_GetError());
    mix_->Mix_Quit();
    quitSdlSubsystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = true;
  mix_->Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  if (!device_) return;
  mix_->Mix_HaltChannel(-1);
  freeMusic();
  for (auto& loaded : chunks_) mix_->Mix_FreeChunk(loaded.second);
  mix_->Mix_CloseAudio();
  mix_->Mix_Quit();
  quitSdlSubsystem(SDL_INIT_AUDIO);
}

void SdlAudio::skipFromNowOn(const std::string& file, const char* reason) {
  skipped_.insert(file);
  log(LogLevel::Warning, "audio: \"%s\" is skipped: %s", file.c_str(), reason);
}

std::optional<std::string> SdlAudio::playablePath(const std::string& file) {
  if (!device_ || skipped_.count(file)) return std::nullopt;
  std::optional<std::string> path = director().assets().fullPath(file);
  if (!path) skipFromNowOn(file, "the name leaves the asset folder");
  return path;
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
  if (const auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  const std::optional<std::string> path = playablePath(file);
  if (!path) return nullptr;
  // The stream is closed here, not by the mixer, which forgets to for data it does not recognise.
  SDL_RWops* stream = SDL_RWFromFile(path->c_str(), "rb");
  Mix_Chunk* loaded = stream ? mix_->Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!loaded) {
    skipFromNowOn(file, Mix_GetError());
    return nullptr;
  }
  chunks_[file] = loaded;
  return loaded;
}

void SdlAudio::freeMusic() {
  if (!music_) return;
  mix_->Mix_HaltMusic();
  mix_->Mix_FreeMusic(music_);
  music_ = nullptr;
}

void SdlAudio::playMusic(const std::string& file) {
  freeMusic();
  const std::optional<std::string> path = playablePath(file);
  if (!path) return;
  music_ = mix_->Mix_LoadMUS(path->c_str());
  if (!music_) {
    skipFromNowOn(file, Mix_GetError());
    return;
  }
  if (mix_->Mix_PlayMusic(music_, -1) != 0)
    log(LogLevel::Warning, "audio: \"%s\" cannot play: %s", file.c_str(), Mix_GetError());
}

void SdlAudio::stopMusic() { freeMusic(); }

void SdlAudio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (device_) mix_->Mix_VolumeMusic(mixerVolume(musicVolume_));
}

unsigned SdlAudio::playEffect(const std::string& file) {
  const unsigned id = ++lastEffectId_;
  if (Mix_Chunk* sound = chunk(file)) {
    const int channel = mix_->Mix_PlayChannel(-1, sound, 0);
    // Every channel busy: this effect is dropped, as a crowded mixer would.
    if (channel >= 0 && channel < kChannels) channelEffect_[static_cast<size_t>(channel)] = id;
  }
  return id;
}

void SdlAudio::stopEffect(unsigned id) {
  if (!device_ || id == 0) return;
  for (int channel = 0; channel < kChannels; ++channel)
    if (channelEffect_[static_cast<size_t>(channel)] == id && mix_->Mix_Playing(channel))
      mix_->Mix_HaltChannel(channel);
}

void SdlAudio::stopAllEffects() {
  if (device_) mix_->Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
  if (device_) mix_->Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
  if (device_) mix_->Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  if (device_) mix_->Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace

std::unique_ptr<Audio> createSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace eng
