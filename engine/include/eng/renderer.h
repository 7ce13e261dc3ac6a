#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/geometry.h"

namespace eng {

class Node;

struct Color4 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(Color4 o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(Color4 o) const { return !(*this == o); }
};

struct Vertex {
  Vec2 position;  // design units, origin lower left
  Vec2 uv;        // 0..1 across the texture, origin top left
  Color4 color;
};

// A picture the renderer can draw from; owned and cached by the renderer. Ask for it at draw time and do
// not keep the pointer past the frame.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size size() const = 0;
};

// Pixels made at run time (rendered text): 0xAARRGGBB with straight alpha, rows from the top. Content that
// changes gets a new PixelImage; a renderer keeps its texture while anyone still holds the pixels.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// The node's colour as a tint and its own opacity as alpha.
Color4 tintOf(const Node& node);

// Draws the node tree. One implementation serves the window and the offscreen pictures.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // An image from the asset folder; a missing file gives a placeholder of the image's size.
  virtual Texture* image(const std::string& name) = 0;
  // The texture of run-time pixels; null for an empty image.
  virtual Texture* texture(const std::shared_ptr<const PixelImage>& pixels) = 0;
  // Triangles (count is a multiple of 3); a null texture draws flat colour. Each vertex colour multiplies
  // the texture (tint and alpha); the result is blended over what is already drawn.
  virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count) = 0;

  // The rectangle `local` of a node's space, under its node-to-world transform, showing `uv` of the texture
  // (uv.origin is the top-left corner of the shown part, in 0..1).
  void drawQuad(Texture* texture, const Affine& toWorld, const Rect& local, const Rect& uv, Color4 color);

  // Visits a subtree: hidden nodes and their children are skipped; children with z < 0 are drawn before
  // their parent, the rest after, in drawing order. The first form places the root where its parents put it.
  void drawTree(Node* root);
  void drawTree(Node* root, const Affine& parentToWorld);

  // What the player sees: the director's scene to draw, darkened by the fade.
  void drawFrame();
};

// The six vertices of drawQuad, appended, for nodes that draw many quads in one drawTriangles call.
void appendQuad(std::vector<Vertex>& out, const Affine& toWorld, const Rect& local, const Rect& uv, Color4 color);

}  // namespace eng
