/*
 * Builds the actions that change a node over time. Elapsed seconds enter through advance, which
 * the base class turns into a progress from 0 to 1 for update. Simple actions read the node's
 * state in start and write it in update, so start has to come first. Sequences, spawns and repeats
 * hand each child its own share of the time. An ease skips the child's advance and calls its
 * update with a bent progress, which is why those three also accept progress.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "eng/action.h"
#include "eng/node.h"

namespace eng {

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

void Action::advance(double elapsed) {
  // The epsilon lets a time that rounding left just short of the duration count as finished. With
  // a duration of 0 and a time from 0 this is true at once, so the division below is not reached.
  bool finished = elapsed + kEpsilon >= duration_;
  // The last update gets exactly 1.0, a value that lerp and JumpTo compare with ==. Times before
  // the start are held at 0.
  update(finished ? 1.0 : std::max(0.0, elapsed / duration_));
  done_ = finished;
}

namespace {

// At 1.0 the target itself is returned, since from + (to - from) can differ from it by rounding.
double lerp(double from, double to, double t) { return t == 1.0 ? to : from + (to - from) * t; }

Vec2 lerp(Vec2 from, Vec2 to, double t) {
  return {static_cast<float>(lerp(from.x, to.x, t)), static_cast<float>(lerp(from.y, to.y, t))};
}

class MoveTo : public Action {
 public:
  MoveTo(double d, Vec2 to, bool relative) : Action(d), to_(to), relative_(relative) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->position();
    // The end is fixed at start, from where the node is then. A move by 5 that is repeated from x
    // = 10 ends at 15 the first time and at 20 the second.
    end_ = relative_ ? from_ + to_ : to_;
  }
  void update(double p) override { target()->setPosition(lerp(from_, end_, p)); }

 private:
  Vec2 to_, from_, end_;
  bool relative_;
};

class ScaleTo : public Action {
 public:
  ScaleTo(double d, float sx, float sy, bool relative) : Action(d), sx_(sx), sy_(sy), relative_(relative) {}
  void start(Node* t) override {
    Action::start(t);
    fromX_ = t->scaleX();
    fromY_ = t->scaleY();
    // Relative scaling multiplies: a node at scale 2 scaled by 1.5 ends at 3.
    endX_ = relative_ ? fromX_ * sx_ : sx_;
    endY_ = relative_ ? fromY_ * sy_ : sy_;
  }
  void update(double p) override {
    target()->setScale(static_cast<float>(lerp(fromX_, endX_, p)), static_cast<float>(lerp(fromY_, endY_, p)));
  }

 private:
  float sx_, sy_;
  bool relative_;
  float fromX_ = 1, fromY_ = 1, endX_ = 1, endY_ = 1;
};

class RotateTo : public Action {
 public:
  RotateTo(double d, float angle, bool relative) : Action(d), angle_(angle), relative_(relative) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->rotation();
    end_ = relative_ ? from_ + angle_ : angle_;
  }
  void update(double p) override { target()->setRotation(static_cast<float>(lerp(from_, end_, p))); }

 private:
  float angle_;
  bool relative_;
  float from_ = 0, end_ = 0;
};

// Hops along a straight line; the height follows a parabola per jump.
class JumpTo : public Action {
 public:
  JumpTo(double d, Vec2 to, float height, int jumps, bool relative)
      : Action(d), to_(to), height_(height), jumps_(std::max(1, jumps)), relative_(relative) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->position();
    // Both forms are reduced to an offset from the start, so update needs no distinction.
    delta_ = relative_ ? to_ : to_ - from_;
  }
  void update(double p) override {
    // The end is set without the parabola, so the node lands on the target with no height left
    // over.
    if (p == 1.0) {
      target()->setPosition(from_ + delta_);
      return;
    }
    // frac is the progress within the current jump. With 2 jumps, progress 0.25 gives 0.5, the
    // top, where 4 * 0.5 * 0.5 = 1 times the height; progress 0.5 gives 0, back on the line.
    double frac = std::fmod(p * jumps_, 1.0);
    double y = height_ * 4 * frac * (1 - frac) + delta_.y * p;
    target()->setPosition(from_ + Vec2(static_cast<float>(delta_.x * p), static_cast<float>(y)));
  }

 private:
  Vec2 to_;
  float height_;
  int jumps_;
  bool relative_;
  Vec2 from_, delta_;
};

class FadeTo : public Action {
 public:
  FadeTo(double d, uint8_t to) : Action(d), to_(to) {}
  void start(Node* t) override {
    Action::start(t);
    from_ = t->opacity();
  }
  void update(double p) override {
    // An ease can push progress past 1: fading from 0 to 255 at 1.1 gives 280.5, which does not
    // fit in a uint8_t, so it is clamped before the cast.
    double v = std::clamp(lerp(from_, to_, p), 0.0, 255.0);
    target()->setOpacity(static_cast<uint8_t>(std::lround(v)));
  }

 private:
  uint8_t to_;
  uint8_t from_ = 255;
};

class Delay : public Action {
 public:
  explicit Delay(double d) : Action(d) {}
  // Nothing to write: the duration alone makes an enclosing sequence wait.
  void update(double) override {}
};

class Instant : public Action {
 public:
  // A duration of 0 makes the first advance from time 0 call update and finish.
  explicit Instant(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
  void start(Node* t) override {
    Action::start(t);
    fired_ = false;
  }
  // Once per start, even when an ease or a spawn passes progress more than once.
  void update(double) override {
    if (fired_) return;
    fired_ = true;
    fn_(target());
  }

 private:
  std::function<void(Node*)> fn_;
  bool fired_ = false;
};

// Adds the durations up for steps in a row, or takes the longest for parts that run together; an
// empty list gives 0.
double totalDuration(const std::vector<ActionRef>& v, bool sum) {
  double total = 0;
  for (const auto& a : v) total = sum ? total + a->duration() : std::max(total, a->duration());
  return total;
}

// Steps run one after another; instant steps that follow each other run in the same tick.
class Sequence : public Action {
 public:
  // The base is initialized before steps_, so the durations are read before the vector is moved
  // from.
  explicit Sequence(std::vector<ActionRef> steps) : Action(totalDuration(steps, true)), steps_(std::move(steps)) {
    double at = 0;
    for (const auto& s : steps_) {
      // Start times are running sums: durations 1, 0 and 2 start at 0, 1 and 1.
      starts_.push_back(at);
      at += s->duration();
    }
  }
  // Starts no step yet. Each one is started in advance, after the step before it has ended, so a
  // relative move begins where the previous one left the node.
  void start(Node* t) override {
    Action::start(t);
    current_ = 0;
    started_ = false;
    if (steps_.empty()) setDone(true);
  }
  void advance(double elapsed) override {
    while (current_ < steps_.size()) {
      Action& step = *steps_[current_];
      if (!started_) {
        step.start(target());
        started_ = true;
      }
      // Time left over from a finished step goes to the next. With steps of 1 and 2 seconds and
      // 1.5 elapsed, the first finishes and the second starts at 0.5 in the same call.
      step.advance(elapsed - starts_[current_]);
      if (!step.isDone()) break;
      step.stop();
      ++current_;
      started_ = false;
    }
    setDone(current_ >= steps_.size());
  }
  // Progress is turned back into seconds. current_ only grows until the next start, so an ease
  // that swings back does not replay finished steps.
  void update(double p) override { advance(p * duration()); }
  void stop() override {
    // Finished steps were stopped in advance, so only the one under way is left to stop.
    if (started_ && current_ < steps_.size()) steps_[current_]->stop();
  }

 private:
  std::vector<ActionRef> steps_;
  std::vector<double> starts_;
  size_t current_ = 0;
  bool started_ = false;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionRef> parts) : Action(totalDuration(parts, false)), parts_(std::move(parts)) {}
  void start(Node* t) override {
    Action::start(t);
    for (auto& p : parts_) p->start(t);
    if (parts_.empty()) setDone(true);
  }
  void advance(double elapsed) override {
    bool all = true;
    for (auto& p : parts_) {
      // A finished part is left alone, so it does not overwrite the node while longer parts go on.
      if (!p->isDone()) p->advance(elapsed);
      all = all && p->isDone();
    }
    setDone(all);
  }
  // Under an ease: each part follows the shared progress, scaled to its own length.
  void update(double progress) override {
    for (auto& p : parts_) {
      double d = p->duration();
      // In a spawn of 2 seconds, a part of 1 second is at 0.5 when the whole is at 0.25, and stays
      // at 1 from the half on. The longest parts get the progress unclamped and so keep an ease's
      // overshoot.
      double local = d <= 0 || d >= duration() ? progress : std::min(1.0, progress * duration() / d);
      p->update(local);
    }
  }
  void stop() override {
    for (auto& p : parts_)
      if (!p->isDone()) p->stop();
  }

 private:
  std::vector<ActionRef> parts_;
};

class Repeat : public Action {
 public:
  Repeat(ActionRef body, uint64_t times)
      : Action(times == kRepeatForever ? kForever : body->duration() * static_cast<double>(times)),
        body_(std::move(body)),
        times_(times) {}
  void start(Node* t) override {
    Action::start(t);
    finished_ = 0;
    started_ = false;
    if (times_ == 0) setDone(true);
  }
  void advance(double elapsed) override {
    const double d = body_->duration();
    while (finished_ < times_) {
      if (!started_) {
        body_->start(target());
        started_ = true;
      }
      // Each round sees the time since its own beginning: with a body of 0.5 seconds and 1.2
      // elapsed, two rounds finish and the third gets 0.2.
      body_->advance(elapsed - d * static_cast<double>(finished_));
      if (!body_->isDone()) break;
      body_->stop();
      ++finished_;
      started_ = false;
      // A body that takes no time repeats once per tick rather than all at once.
      if (d <= kEpsilon) break;
    }
    setDone(finished_ >= times_);
  }
  void update(double p) override { advance(p * duration()); }
  void stop() override {
    // Between rounds started_ is false and the body has already been stopped.
    if (started_) body_->stop();
  }

 private:
  ActionRef body_;
  uint64_t times_;
  uint64_t finished_ = 0;
  bool started_ = false;
};

class Ease : public Action {
 public:
  Ease(ActionRef inner, std::function<double(double)> curve)
      : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
  void start(Node* t) override {
    Action::start(t);
    inner_->start(t);
  }
  // The ends bypass the curve, so the inner action reaches exactly 0 and 1 whatever the curve's
  // rounding. In between, the curve may go below 0 or above 1.
  void update(double p) override { inner_->update(p >= 1.0 ? 1.0 : p <= 0.0 ? 0.0 : curve_(p)); }
  void stop() override { inner_->stop(); }

 private:
  ActionRef inner_;
  std::function<double(double)> curve_;
};

constexpr double kBackOvershoot = 1.70158;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 after the first
// fall. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, which gives about 0.766.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

}  // namespace

ActionRef moveTo(double d, Vec2 target) { return make<MoveTo>(d, target, false); }
ActionRef moveBy(double d, Vec2 delta) { return make<MoveTo>(d, delta, true); }
ActionRef scaleTo(double d, float s) { return make<ScaleTo>(d, s, s, false); }
ActionRef scaleTo(double d, float sx, float sy) { return make<ScaleTo>(d, sx, sy, false); }
ActionRef scaleBy(double d, float s) { return make<ScaleTo>(d, s, s, true); }
ActionRef scaleBy(double d, float sx, float sy) { return make<ScaleTo>(d, sx, sy, true); }
ActionRef rotateTo(double d, float degrees) { return make<RotateTo>(d, degrees, false); }
ActionRef rotateBy(double d, float degrees) { return make<RotateTo>(d, degrees, true); }
ActionRef jumpBy(double d, Vec2 delta, float h, int jumps) { return make<JumpTo>(d, delta, h, jumps, true); }
ActionRef jumpTo(double d, Vec2 target, float h, int jumps) { return make<JumpTo>(d, target, h, jumps, false); }
ActionRef fadeTo(double d, uint8_t opacity) { return make<FadeTo>(d, opacity); }

ActionRef delay(double d) { return make<Delay>(d); }
ActionRef show() {
  return make<Instant>([](Node* n) { n->setVisible(true); });
}
ActionRef hide() {
  return make<Instant>([](Node* n) { n->setVisible(false); });
}
ActionRef callFunc(std::function<void()> fn) {
  return make<Instant>([fn = std::move(fn)](Node*) { fn(); });
}
ActionRef callFuncWith(std::function<void(Node*, int)> fn, int datum) {
  return make<Instant>([fn = std::move(fn), datum](Node* n) { fn(n, datum); });
}

ActionRef sequence(std::vector<ActionRef> steps) { return make<Sequence>(std::move(steps)); }
ActionRef spawn(std::vector<ActionRef> parts) { return make<Spawn>(std::move(parts)); }
ActionRef repeat(ActionRef body, uint64_t times) { return make<Repeat>(std::move(body), times); }
ActionRef repeatForever(ActionRef body) { return make<Repeat>(std::move(body), kRepeatForever); }

ActionRef easeBackIn(ActionRef inner) {
  // Dips below 0 before it rises: t = 0.5 gives about -0.088.
  return make<Ease>(std::move(inner), [](double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); });
}
ActionRef easeBackOut(ActionRef inner) {
  // The mirror image of easeBackIn, passing 1 before it settles: t = 0.5 gives about 1.088.
  return make<Ease>(std::move(inner), [](double t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
  });
}
ActionRef easeBounceOut(ActionRef inner) { return make<Ease>(std::move(inner), bounceOut); }
ActionRef easeSineOut(ActionRef inner) {
  return make<Ease>(std::move(inner), [](double t) { return std::sin(t * M_PI / 2); });
}
ActionRef easeOut(ActionRef inner, double rate) {
  // A rate above 1 starts fast and slows down: rate 2 at t = 0.25 gives 0.5. The rate must not be
  // 0.
  return make<Ease>(std::move(inner), [rate](double t) { return std::pow(t, 1 / rate); });
}

}  // namespace eng
