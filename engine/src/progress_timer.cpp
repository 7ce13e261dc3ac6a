#include "eng/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "eng/renderer.h"

namespace eng {

namespace {

// NaN reads as the low end.
float clamped(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

Vec2 clampedUnit(Vec2 v) { return {clamped(v.x, 0, 1), clamped(v.y, 0, 1)}; }

double fractionOf(float percent) { return clamped(percent, 0, 100) / 100.0; }

// Clockwise from 12 o'clock, in turns (0..1), of `to` seen from `from`.
double turnTowards(Vec2 from, Vec2 to) {
  double turn = std::atan2(double{to.x} - from.x, double{to.y} - from.y) / (2 * M_PI);
  return turn < 0 ? turn + 1 : turn;
}

}  // namespace

Rect progressBarRect(Size size, Vec2 midpoint, Vec2 changeRate, float percent) {
  const double alpha = fractionOf(percent);
  const Vec2 mid = clampedUnit(midpoint), rate = clampedUnit(changeRate);
  // Along each axis the shown part is a share of the length that stays around the midpoint as it grows.
  auto shown = [alpha](float axisRate) { return 1 - axisRate * (1 - alpha); };
  const double sx = shown(rate.x), sy = shown(rate.y);
  return {static_cast<float>(mid.x * (1 - sx) * size.width), static_cast<float>(mid.y * (1 - sy) * size.height),
          static_cast<float>(sx * size.width), static_cast<float>(sy * size.height)};
}

std::vector<Vec2> progressSweepPolygon(Size size, Vec2 midpoint, float percent) {
  const double alpha = fractionOf(percent);
  if (alpha <= 0 || !(size.width > 0) || !(size.height > 0)) return {};
  const double w = size.width, h = size.height;
  const Vec2 mid = clampedUnit(midpoint);
  const Vec2 centre{static_cast<float>(mid.x * w), static_cast<float>(mid.y * h)};

  // Where a ray from the centre at this turn leaves the rectangle.
  auto edgeAt = [&](double turn) {
    // sin and cos of whole quarter turns are not exactly 0; a ray along an edge the midpoint lies on must
    // not read that as leaving at once.
    auto snapped = [](double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; };
    const double a = turn * 2 * M_PI, dx = snapped(std::sin(a)), dy = snapped(std::cos(a));
    double t = std::numeric_limits<double>::infinity();
    if (dx != 0) t = std::min(t, ((dx > 0 ? w : 0) - centre.x) / dx);
    if (dy != 0) t = std::min(t, ((dy > 0 ? h : 0) - centre.y) / dy);
    return Vec2(static_cast<float>(centre.x + dx * t), static_cast<float>(centre.y + dy * t));
  };

  // Neighbouring points stay at most a quarter turn apart, so every fan triangle is a true slice even when
  // the midpoint lies on an edge; a corner or quarter at the very start or end adds nothing.
  constexpr double kSlack = 1e-9;
  std::vector<Vec2> polygon{centre, edgeAt(0)};
  const Vec2 clockwiseCorners[] = {{size.width, size.height}, {size.width, 0}, {0, 0}, {0, size.height}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double cornerTurn = turnTowards(centre, clockwiseCorners[quarter]);
    if (cornerTurn > kSlack && cornerTurn < alpha - kSlack) polygon.push_back(clockwiseCorners[quarter]);
    const double quarterEnd = (quarter + 1) / 4.0;
    if (quarter < 3 && quarterEnd < alpha - kSlack) polygon.push_back(edgeAt(quarterEnd));
  }
  // A full sweep closes on its starting point exactly.
  polygon.push_back(alpha >= 1 ? polygon[1] : edgeAt(alpha));
  return polygon;
}

Ref<ProgressTimer> ProgressTimer::create(Ref<Sprite> sprite) {
  if (!sprite) return nullptr;
  Ref<ProgressTimer> timer(new ProgressTimer());
  timer->setContentSize(sprite->contentSize());
  timer->sprite_ = std::move(sprite);
  return timer;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clampedUnit(midpoint); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { changeRate_ = clampedUnit(rate); }

void ProgressTimer::setPercentage(float percent) { percentage_ = clamped(percent, 0, 100); }

std::vector<Vec2> ProgressTimer::shownPolygon() const {
  const Size size = contentSize();
  if (type_ == Type::Radial) return progressSweepPolygon(size, midpoint_, percentage_);
  const Rect r = progressBarRect(size, midpoint_, changeRate_, percentage_);
  if (!(r.size.width > 0) || !(r.size.height > 0)) return {};
  return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
  const std::vector<Vec2> polygon = shownPolygon();
  if (polygon.size() < 3) return;
  const Size size = contentSize();
  Color4 color = tintOf(*sprite_);
  color.a = static_cast<uint8_t>(color.a * opacity() / 255);
  // The picture's texture coordinates run from its top left corner.
  auto vertex = [&](Vec2 p) { return Vertex{toWorld.apply(p), {p.x / size.width, 1 - p.y / size.height}, color}; };
  std::vector<Vertex> triangles;
  triangles.reserve(3 * (polygon.size() - 2));
  for (size_t i = 1; i + 1 < polygon.size(); ++i)
    triangles.insert(triangles.end(), {vertex(polygon[0]), vertex(polygon[i]), vertex(polygon[i + 1])});
  renderer.drawTriangles(renderer.image(sprite_->image()), triangles.data(), static_cast<int>(triangles.size()));
}

namespace {

class ProgressFromTo : public Action {
 public:
  ProgressFromTo(double duration, std::optional<float> from, float to) : Action(duration), from_(from), to_(to) {}

  void start(Node* target) override {
    Action::start(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    start_ = from_ ? *from_ : timer_ ? timer_->percentage() : 0;
  }
  void update(double progress) override {
    if (!timer_) return;
    timer_->setPercentage(progress == 1.0 ? to_ : static_cast<float>(start_ + (to_ - start_) * progress));
  }

 private:
  std::optional<float> from_;  // nothing: from wherever the timer stands when the action starts
  float to_;
  float start_ = 0;
  ProgressTimer* timer_ = nullptr;
};

}  // namespace

ActionRef progressTo(double duration, float percent) { return make<ProgressFromTo>(duration, std::nullopt, percent); }

ActionRef progressFromTo(double duration, float fromPercent, float toPercent) {
  return make<ProgressFromTo>(duration, fromPercent, toPercent);
}

}  // namespace eng
