/*
 * Draws a node tree or the current frame offscreen and saves it as a PNG, returning false if there
 * is nothing to draw or no renderer.
 */
#include "eng/picture.h"

#include "eng/log.h"
#include "eng/node.h"
#include "eng/sdl_renderer.h"

namespace eng {

namespace {

// Decoding the images is most of a picture's cost, so every picture reuses the director's renderer.
SdlRenderer* pictureRenderer() {
  Director& d = director();
  // Created on first use; if creation yields null, savePicture gives up before drawing.
  if (!d.pictureRenderer()) d.setPictureRenderer(SdlRenderer::createOffscreen());
  return d.pictureRenderer();
}

template <class Draw>
bool savePicture(const std::string& path, Draw draw) {
  SdlRenderer* renderer = pictureRenderer();
  if (!renderer) return false;
  // The renderer is shared, so clearing to transparent keeps the previous picture from showing
  // through.
  renderer->clear({0, 0, 0, 0});
  draw(*renderer);
  return renderer->savePng(path);
}

}  // namespace

bool saveNodeAsPng(Node* root, const std::string& path) {
  if (!root) {
    log(LogLevel::Error, "picture \"%s\": there is no node to draw", path.c_str());
    return false;
  }
  return savePicture(path, [root](Renderer& r) { r.drawTree(root); });
}

bool saveFrameAsPng(const std::string& path) {
  if (!director().sceneToDraw()) {
    log(LogLevel::Error, "picture \"%s\": there is no scene to draw", path.c_str());
    return false;
  }
  return savePicture(path, [](Renderer& r) { r.drawFrame(); });
}

}  // namespace eng
