#pragma once

#include <string>

namespace eng {

// Sound output: one looping background track and any number of short effects. Files are asset names.
// Volumes run from 0 (silent) to 1; values outside are clamped (see clampVolume).
class Audio {
 public:
  virtual ~Audio() = default;

  // Replaces the current track and loops it.
  virtual void playMusic(const std::string& file) = 0;
  virtual void stopMusic() = 0;
  virtual float musicVolume() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  // The id is unique and larger than every earlier one; 0 is never an effect.
  virtual unsigned playEffect(const std::string& file) = 0;
  // An id that is not playing (finished, stopped, never issued) is ignored.
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual float effectsVolume() const = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

// 0..1; anything that is not a number is silence.
inline float clampVolume(float volume) {
  if (!(volume > 0)) return 0;
  return volume < 1 ? volume : 1;
}

}  // namespace eng
