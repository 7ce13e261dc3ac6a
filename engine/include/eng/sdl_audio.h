#pragma once

#include <memory>

#include "eng/audio.h"

namespace eng {

// Sound through SDL_mixer: the music loops, effects play on mixer channels. Files are resolved in the asset
// folder; one that is missing or cannot be decoded is logged once and then skipped silently. Without a sound
// device (no sound card, CI) every call still works and nothing sounds; that is logged once.
std::unique_ptr<Audio> createSdlAudio();

}  // namespace eng
