#pragma once

#include <cstdint>
#include <string>

#include "eng/geometry.h"

namespace eng {

class Node;

struct Color4 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Vertex {
  Vec2 position;  // design units, origin lower left
  Vec2 uv;        // 0..1 across the texture, origin top left
  Color4 color;
};

// A picture the renderer can draw from; owned and cached by the renderer.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size size() const = 0;
};

// Draws the node tree. One implementation serves the window and the offscreen pictures.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // An image from the asset folder; a missing file gives a placeholder of the image's size.
  virtual Texture* image(const std::string& name) = 0;
  // Triangles (count is a multiple of 3); a null texture draws flat colour.
  virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count) = 0;

  // The rectangle `local` of a node's space, under its node-to-world transform, showing `uv` of the texture.
  void drawQuad(Texture* texture, const Affine& toWorld, const Rect& local, const Rect& uv, Color4 color);

  // Visits a subtree: hidden nodes and their children are skipped; children with z < 0 are drawn before
  // their parent, the rest after, in drawing order.
  void drawTree(Node* root);
  void drawTree(Node* root, const Affine& parentToWorld);
};

}  // namespace eng
