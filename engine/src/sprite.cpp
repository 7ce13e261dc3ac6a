/*
 * Shows one image stretched over the node's content size: setImage takes that size from the
 * assets, and draw looks the image up by name on each call.
 */
#include "eng/sprite.h"

#include "eng/director.h"
#include "eng/renderer.h"

namespace eng {

Ref<Sprite> Sprite::create(const std::string& image) {
  Ref<Sprite> s(new Sprite());
  if (!s->init(image)) return nullptr;
  return s;
}

bool Sprite::init(const std::string& image) {
  // A refused name makes create return null.
  if (!isSafeAssetName(image)) return false;
  setImage(image);
  return true;
}

void Sprite::setImage(const std::string& image) {
  image_ = image;
  setContentSize(Director::instance().assets().imageSize(image));
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  const Size size = contentSize();
  renderer.drawQuad(renderer.image(image_), toWorld, {0, 0, size.width, size.height}, {0, 0, 1, 1}, tintOf(*this));
}

}  // namespace eng
