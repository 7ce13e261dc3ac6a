#include "eng/sprite.h"

#include "eng/director.h"

namespace eng {

Ref<Sprite> Sprite::create(const std::string& image) {
  Ref<Sprite> s(new Sprite());
  if (!s->init(image)) return nullptr;
  return s;
}

bool Sprite::init(const std::string& image) {
  if (!isSafeAssetName(image)) return false;
  setImage(image);
  return true;
}

void Sprite::setImage(const std::string& image) {
  image_ = image;
  setContentSize(Director::instance().assets().imageSize(image));
}

}  // namespace eng
