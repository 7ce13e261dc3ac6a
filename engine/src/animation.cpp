#include "eng/animation.h"

#include <cmath>

#include "eng/sprite.h"

namespace eng {

namespace {

class Animate : public Action {
 public:
  Animate(std::vector<std::string> frames, double delayPerFrame, bool restoreOriginal)
      : Action(static_cast<double>(frames.size()) * delayPerFrame),
        frames_(std::move(frames)),
        restoreOriginal_(restoreOriginal) {}

  void start(Node* target) override {
    Action::start(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (sprite_) original_ = sprite_->image();
  }

  void update(double progress) override {
    if (!sprite_) return;
    const std::string* shown = nullptr;
    if (progress == 1.0 && restoreOriginal_)
      shown = &original_;
    else if (!frames_.empty())
      shown = &frames_[frameAt(progress)];
    // The image changes only when the frame does, not on every tick.
    if (shown && *shown != sprite_->image()) sprite_->setImage(*shown);
  }

 private:
  // Frame boundaries fall on exact multiples of the delay; rounding must not show the previous frame there.
  size_t frameAt(double progress) const {
    const double count = static_cast<double>(frames_.size());
    const double index = std::floor(progress * count + kEpsilon);
    return index <= 0 ? 0 : index >= count ? frames_.size() - 1 : static_cast<size_t>(index);
  }

  std::vector<std::string> frames_;
  bool restoreOriginal_;
  Sprite* sprite_ = nullptr;
  std::string original_;
};

}  // namespace

ActionRef animate(std::vector<std::string> frames, double delayPerFrame, bool restoreOriginal) {
  // A delay that is not a positive finite number shows the whole animation at once.
  const bool usable = std::isfinite(delayPerFrame) && delayPerFrame > 0;
  return make<Animate>(std::move(frames), usable ? delayPerFrame : 0.0, restoreOriginal);
}

}  // namespace eng
