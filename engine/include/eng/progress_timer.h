#pragma once

#include <vector>

#include "eng/action.h"
#include "eng/sprite.h"

namespace eng {

// Shows part of a sprite's picture: a bar that uncovers it from its midpoint, or a clockwise sweep from
// 12 o'clock around its midpoint. The sprite is held, not a child: only the uncovered part is drawn, with
// the sprite's colour and opacity.
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  // Nothing for a null sprite.
  static Ref<ProgressTimer> create(Ref<Sprite> sprite);

  Sprite* sprite() const { return sprite_; }
  void setType(Type type) { type_ = type; }
  Type type() const { return type_; }
  // The bar grows out of, and the sweep turns around, this point of the picture (0..1 each way).
  void setMidpoint(Vec2 midpoint);
  Vec2 midpoint() const { return midpoint_; }
  // How much each axis of a bar follows the percentage (0..1 each way): (1, 0) grows only sideways.
  void setBarChangeRate(Vec2 rate);
  Vec2 barChangeRate() const { return changeRate_; }
  // Clamped to 0..100.
  void setPercentage(float percent);
  float percentage() const { return percentage_; }

  // The uncovered part in the node's space, as a convex fan: triangles (p0, pi, pi+1). Empty when nothing shows.
  std::vector<Vec2> shownPolygon() const;

  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  ProgressTimer() = default;

 private:
  Ref<Sprite> sprite_;
  Type type_ = Type::Radial;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  float percentage_ = 0;
};

// The part of a picture of this size that a bar at this percentage uncovers.
Rect progressBarRect(Size size, Vec2 midpoint, Vec2 changeRate, float percent);
// The part of a picture of this size that a clockwise sweep from 12 o'clock around the midpoint uncovers, as a
// fan: the midpoint, then points on the edge in sweep order (where the sweep starts, each corner and each
// quarter turn it passes, where it ends). Empty at 0 %.
std::vector<Vec2> progressSweepPolygon(Size size, Vec2 midpoint, float percent);

// Percentage actions on a ProgressTimer; they end exactly on the target. On any other node they do nothing.
ActionRef progressTo(double duration, float percent);
ActionRef progressFromTo(double duration, float fromPercent, float toPercent);

}  // namespace eng
