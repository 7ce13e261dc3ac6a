/*
 * Walks a node tree, passing transforms down, and turns rectangles into triangles for
 * drawTriangles. drawFrame draws the director's scene first and then lays the fade over it.
 */
#include "eng/renderer.h"

#include <array>
#include <cmath>

#include "eng/director.h"
#include "eng/node.h"

namespace eng {

Color4 tintOf(const Node& node) {
  const Color3 c = node.color();
  return {c.r, c.g, c.b, node.opacity()};
}

namespace {

// Local y grows upwards while texture v grows downwards, so the bottom corners take uv.maxY(). The
// two triangles share the diagonal from top left to bottom right.
std::array<Vertex, 6> quadVertices(const Affine& toWorld, const Rect& local, const Rect& uv, Color4 color) {
  const Vertex bottomLeft{toWorld.apply({local.minX(), local.minY()}), {uv.minX(), uv.maxY()}, color};
  const Vertex bottomRight{toWorld.apply({local.maxX(), local.minY()}), {uv.maxX(), uv.maxY()}, color};
  const Vertex topLeft{toWorld.apply({local.minX(), local.maxY()}), {uv.minX(), uv.minY()}, color};
  const Vertex topRight{toWorld.apply({local.maxX(), local.maxY()}), {uv.maxX(), uv.minY()}, color};
  return {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight};
}

}  // namespace

void appendQuad(std::vector<Vertex>& out, const Affine& toWorld, const Rect& local, const Rect& uv, Color4 color) {
  const auto quad = quadVertices(toWorld, local, uv, color);
  out.insert(out.end(), quad.begin(), quad.end());
}

void Renderer::drawQuad(Texture* texture, const Affine& toWorld, const Rect& local, const Rect& uv, Color4 color) {
  const auto quad = quadVertices(toWorld, local, uv, color);
  drawTriangles(texture, quad.data(), static_cast<int>(quad.size()));
}

void Renderer::drawTree(Node* root) {
  if (!root) return;
  // Starting from the parent's world transform puts a subtree where it stands in its scene.
  drawTree(root, root->parent() ? root->parent()->nodeToWorldTransform() : Affine{});
}

void Renderer::drawTree(Node* node, const Affine& parentToWorld) {
  // An invisible node hides its whole subtree.
  if (!node || !node->isVisible()) return;
  const Affine toWorld = parentToWorld * node->nodeToParentTransform();
  const auto& children = node->children();
  // One index runs through both loops, so children must be sorted by zOrder: negative ones go
  // behind the node, the rest in front.
  size_t i = 0;
  for (; i < children.size() && children[i]->zOrder() < 0; ++i) drawTree(children[i], toWorld);
  node->draw(*this, toWorld);
  for (; i < children.size(); ++i) drawTree(children[i], toWorld);
}

void Renderer::drawFrame() {
  Director& d = director();
  drawTree(d.sceneToDraw());
  const float darkness = d.fadeDarkness();
  if (darkness <= 0) return;
  const Size screen = d.winSize();
  // Capped at 1 so the byte cannot overflow; a darkness of 0.5 gives 128.
  const auto alpha = static_cast<uint8_t>(std::lround(std::fmin(darkness, 1.0f) * 255));
  drawQuad(nullptr, Affine{}, {0, 0, screen.width, screen.height}, {0, 0, 1, 1}, {0, 0, 0, alpha});
}

}  // namespace eng
