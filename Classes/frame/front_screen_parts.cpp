/*
 * Carries out the steps the front screens share: switching the music, and creating a node, handing
 * it to a parent and then placing it.
 */
#include "frame/front_screen_parts.h"

#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/layout.h"
#include "frame/node_building.h"

using namespace eng;

namespace front {

void startScreenMusic(const char* track) {
  if (sound_flag != 1) return;
  Audio& audio = director().audio();
  audio.stopMusic();
  audio.playMusic(track);
  // The volume may still be 0 from a stay in the background with sound off, so each start sets it
  // again.
  audio.setMusicVolume(kMusicVolume);
}

Sprite* addSprite(Node* parent, const std::string& image, Vec2 position, int z) {
  Sprite* sprite = nodes::adopt(parent, Sprite::create(image), z);
  if (sprite) sprite->setPosition(position);
  return sprite;
}

ParticleSystem* addParticles(Node* parent, const std::string& description, Vec2 position, int z) {
  ParticleSystem* particles = nodes::adopt(parent, ParticleSystem::create(description), z);
  if (particles) particles->setPosition(position);
  return particles;
}

}  // namespace front
