// The shell's timers (touch-on, touch lock, stopwatch), sending a tile home and the tick button.
#include "eng/action.h"
#include "frame/board_shell.h"
#include "frame/layout.h"

using namespace eng;

namespace {

constexpr char kTickOnImage[] = "button_correct_enabled.png";
// 150 of 255, about 59 percent opaque.
constexpr std::uint8_t kTickOffOpacity = 150;
constexpr double kTickPulseStep = 0.1;
constexpr float kTickPulseScale = 1.05f;

}  // namespace

void BoardShell::sendHome(int tile, double seconds) {
  Sprite* node = numberTile(tile);
  // Ends an earlier move or scaling first, so that it cannot pull against the way home. Without
  // homeRestsSize the tile keeps whatever scale it had at this moment.
  node->stopAllActions();
  if (style_.homeRestsSize) node->setScale(POSSCALE);
  node->runAction(moveTo(seconds, homeOf(tile)));
}

void BoardShell::lockTouch(double seconds) {
  // Without this the timer would turn touch on again after the board has closed.
  if (closed_) return;
  layer_.setTouchEnabled(false);
  layer_.scheduleOnce(
      timerKeyOf(&BoardShell::unlockTouch), [this] { unlockTouch(); }, seconds);
}

void BoardShell::unlockTouch() { layer_.setTouchEnabled(true); }

void BoardShell::touchOnAt(double seconds, bool startsStopwatch) {
  // Kept in a member until the timer fires, so a later call also decides for a touch-on still
  // pending.
  touchOnStartsStopwatch_ = startsStopwatch;
  layer_.scheduleOnce(
      timerKeyOf(&BoardShell::switchTouchOn), [this] { switchTouchOn(); }, seconds);
}

void BoardShell::switchTouchOn() {
  layer_.setTouchEnabled(true);
  if (touchOnStartsStopwatch_) startStopwatch();
  onTouchOn();
}

void BoardShell::startStopwatch() {
  layer_.schedule(
      timerKeyOf(&BoardShell::stopwatchTick), [this] { stopwatchTick(); }, 1.0);
}

void BoardShell::stopwatchTick() {
  // Second 59 rolls over to 0 and adds a minute, so the seconds stay within 0..59. The hook runs
  // afterwards and sees the new time.
  if (++stopwatchSeconds_ >= 60) {
    stopwatchSeconds_ = 0;
    ++stopwatchMinutes_;
  }
  onStopwatchTick();
}

void BoardShell::setTick(Menu* menu, MenuItemImage* item) {
  tickMenu_ = menu;
  tickButton_ = item;
}

void BoardShell::tickOff() {
  if (style_.tick.pulses) {
    // A pulse can be stopped at any size between rest and 1.05, hence the reset of the scale.
    // setTick must have run before this.
    tickButton_->stopAllActions();
    tickButton_->setScale(POSSCALE);
  }
  setTickImages(style_.tick.offImage);
  setTickSwitch(false);
  tickButton_->setOpacity(kTickOffOpacity);  // its images with it
}

void BoardShell::tickOn() {
  if (closed_) return;
  setTickImages(kTickOnImage);
  tickButton_->setOpacity(255);
  if (style_.tick.pulses) {
    // A repeated tickOn replaces the running pulse instead of adding a second one. One pulse takes
    // 0.2 seconds, up and down.
    tickButton_->stopAllActions();
    tickButton_->runAction(
        repeatForever(sequence({scaleTo(kTickPulseStep, kTickPulseScale * POSX, kTickPulseScale * POSY),
                                scaleTo(kTickPulseStep, POSX, POSY)})));
  }
  setTickSwitch(true);
}

void BoardShell::tickOnWhenFull() {
  // Called after a drop, this also dims the button again when a tile has left its slot.
  if (occupancy_.isComplete()) {
    tickOn();
  } else {
    tickOff();
  }
}

void BoardShell::setTickImages(const char* image) {
  tickButton_->setNormalImage(Sprite::create(image));
  tickButton_->setSelectedImage(Sprite::create(image));
}

void BoardShell::setTickSwitch(bool on) {
  if (style_.tick.switchesItem) {
    tickButton_->setEnabled(on);
  } else {
    tickMenu_->setEnabled(on);
  }
}
