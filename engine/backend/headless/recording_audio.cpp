/*
 * Plays nothing: each audio command is appended to calls_ as a Call, while the music, volume and
 * pause state is kept beside the log.
 */
#include "eng/recording_audio.h"

namespace eng {

RecordingAudio::RecordingAudio(TickSource now) : now_(std::move(now)) {}

// The reference points into calls_, so callers fill it in before the next record() can move the
// storage. Without a clock the time is 0.
RecordingAudio::Call& RecordingAudio::record(Kind kind) {
  calls_.push_back({kind, {}, 0, 0, now_ ? now_() : 0});
  return calls_.back();
}

void RecordingAudio::playMusic(const std::string& file) {
  record(Kind::PlayMusic).file = file;
  lastMusic_ = file;
  musicPlaying_ = true;
}

void RecordingAudio::stopMusic() {
  record(Kind::StopMusic);
  musicPlaying_ = false;
}

// Clamped before it is logged, so the call holds the volume in force, not the one asked for.
void RecordingAudio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  record(Kind::SetMusicVolume).volume = musicVolume_;
}

unsigned RecordingAudio::playEffect(const std::string& file) {
  Call& call = record(Kind::PlayEffect);
  call.file = file;
  call.id = ++lastEffectId_;
  return call.id;
}

// The id is logged as given, without checking that playEffect returned it.
void RecordingAudio::stopEffect(unsigned id) { record(Kind::StopEffect).id = id; }

void RecordingAudio::stopAllEffects() { record(Kind::StopAllEffects); }

void RecordingAudio::pauseAllEffects() {
  record(Kind::PauseAllEffects);
  effectsPaused_ = true;
}

void RecordingAudio::resumeAllEffects() {
  record(Kind::ResumeAllEffects);
  effectsPaused_ = false;
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  record(Kind::SetEffectsVolume).volume = effectsVolume_;
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
  std::vector<std::string> files;
  for (const Call& call : calls_)
    if (call.kind == Kind::PlayEffect) files.push_back(call.file);
  return files;
}

}  // namespace eng
