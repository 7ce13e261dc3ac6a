#pragma once

#include <string>

#include "eng/geometry.h"
#include "eng/menu.h"
#include "eng/particles.h"
#include "eng/sprite.h"

// What the title, the language popup and the game selection build alike: their button sound, their music,
// and nodes placed at design points. The adders return null when the node cannot be made (and add nothing),
// so a screen's build can give up.
namespace front {

inline constexpr float kMusicVolume = 0.3f;
inline constexpr float kEffectsVolume = 1.0f;

// With sound on, the running track gives way to `track`, looped at the music volume; with sound off the
// music is left as it is.
void startScreenMusic(const char* track);

eng::Sprite* addSprite(eng::Node* parent, const std::string& image, eng::Vec2 position, int z = 0);
eng::ParticleSystem* addParticles(eng::Node* parent, const std::string& description, eng::Vec2 position, int z);

}  // namespace front
