#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eng/audio.h"

namespace eng {

// The headless sound output: plays nothing and records every call in order, for tests to inspect.
class RecordingAudio : public Audio {
 public:
  enum class Kind {
    PlayMusic,
    StopMusic,
    SetMusicVolume,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    PauseAllEffects,
    ResumeAllEffects,
    SetEffectsVolume,
  };
  struct Call {
    Kind kind;
    std::string file;  // the play calls
    unsigned id = 0;   // the id playEffect issued, or the one stopEffect was given
    float volume = 0;  // the set-volume calls, after clamping
    int64_t tick = 0;  // the director's tick when the call was made
  };
  using TickSource = std::function<int64_t()>;

  // Without a tick source every call is stamped 0.
  explicit RecordingAudio(TickSource now = {});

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

  const std::vector<Call>& calls() const { return calls_; }
  // Effect files in the order they were played.
  std::vector<std::string> effectsPlayed() const;
  // The track last started, even if stopped since; empty before any.
  const std::string& lastMusic() const { return lastMusic_; }
  bool isMusicPlaying() const { return musicPlaying_; }
  bool areEffectsPaused() const { return effectsPaused_; }
  // Forgets the calls so far; volumes, ids and the music state stay.
  void clearCalls() { calls_.clear(); }

 private:
  Call& record(Kind kind);

  TickSource now_;
  std::vector<Call> calls_;
  std::string lastMusic_;
  bool musicPlaying_ = false;
  bool effectsPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  unsigned lastEffectId_ = 0;
};

}  // namespace eng
