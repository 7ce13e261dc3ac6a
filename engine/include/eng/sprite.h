#pragma once

#include <string>

#include "eng/node.h"

namespace eng {

// An image from the asset folder. Its content size is the image's size.
class Sprite : public Node {
 public:
  static Ref<Sprite> create(const std::string& image);

  // Shows another image; the content size follows it.
  void setImage(const std::string& image);
  const std::string& image() const { return image_; }

  // The image over the content rectangle, tinted by the node's colour and opacity.
  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  Sprite() = default;
  bool init(const std::string& image);

 private:
  std::string image_;
};

}  // namespace eng
