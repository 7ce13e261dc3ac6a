/*
 * Stands in for a real renderer in tests: image() hands out named 64 x 64 textures, and
 * drawTriangles() stores each call as a batch to inspect.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/renderer.h"

namespace test {

// A renderer that keeps what it is asked to draw instead of drawing it.
class RecordingRenderer : public eng::Renderer {
 public:
  struct Texture : eng::Texture {
    explicit Texture(std::string n) : name(std::move(n)) {}
    eng::Size size() const override { return {64, 64}; }
    std::string name;
  };
  struct Batch {
    const Texture* texture;  // null: flat colour
    std::vector<eng::Vertex> vertices;
  };

  eng::Texture* image(const std::string& name) override {
    // A new name starts as a null entry and is filled once, so asking again returns the same
    // pointer.
    auto& texture = textures_[name];
    if (!texture) texture = std::make_unique<Texture>(name);
    return texture.get();
  }
  eng::Texture* texture(const std::shared_ptr<const eng::PixelImage>&) override { return nullptr; }
  void drawTriangles(eng::Texture* texture, const eng::Vertex* vertices, int count) override {
    // The vertices are copied, so a batch outlives the caller's array.
    batches.push_back({static_cast<const Texture*>(texture), {vertices, vertices + count}});
  }

  std::vector<Batch> batches;

 private:
  std::map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace test
