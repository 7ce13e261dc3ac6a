#include "frame/front_screen_parts.h"

#include "eng/director.h"
#include "frame/game_state.h"
#include "frame/layout.h"

using namespace eng;

namespace front {

Vec2 at(float x, float y) { return {x * POSX, y * POSY}; }

void playButtonSound() { director().audio().playEffect(kButtonSound); }

void startScreenMusic(const char* track) {
  if (sound_flag != 1) return;
  Audio& audio = director().audio();
  audio.stopMusic();
  audio.playMusic(track);
  audio.setMusicVolume(kMusicVolume);
}

Sprite* addSprite(Node* parent, const std::string& image, Vec2 position, int z) {
  Ref<Sprite> sprite = Sprite::create(image);
  if (!sprite) return nullptr;
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

ParticleSystem* addParticles(Node* parent, const std::string& description, Vec2 position, int z) {
  Ref<ParticleSystem> particles = ParticleSystem::create(description);
  if (!particles) return nullptr;
  particles->setPosition(position);
  parent->addChild(particles, z);
  return particles;
}

MenuItemImage* addButton(Node* parent, const std::string& image, Vec2 menuPosition, int z, MenuCallback callback) {
  Ref<MenuItemImage> button = MenuItemImage::create(image, image, std::move(callback));
  if (!button) return nullptr;
  Ref<Menu> menu = Menu::create({button});
  if (!menu) return nullptr;
  menu->setPosition(menuPosition);
  parent->addChild(menu, z);
  return button;
}

}  // namespace front
