/*
 * Drives the process-wide Director without a window: input is queued on it in window coordinates,
 * and each tick is run by hand.
 */
#include "eng/headless.h"

namespace eng {

// An earlier Director is destroyed first, so the frame size goes to a new one. Hosts share that
// single Director, so a second host ends the first one's.
HeadlessHost::HeadlessHost(Size frame) {
  Director::destroy();
  Director::instance().setFrameSize(frame);
}

HeadlessHost::~HeadlessHost() { Director::destroy(); }

void HeadlessHost::advanceTicks(int64_t ticks) {
  for (int64_t i = 0; i < ticks; ++i) Director::instance().tick();
}

void HeadlessHost::touchDown(int id, Vec2 design) {
  Director& d = Director::instance();
  d.queueTouch(TouchPhase::Began, id, d.designToWindow(design));
}

void HeadlessHost::touchMove(int id, Vec2 design) {
  Director& d = Director::instance();
  d.queueTouch(TouchPhase::Moved, id, d.designToWindow(design));
}

void HeadlessHost::touchUp(int id, Vec2 design) {
  Director& d = Director::instance();
  d.queueTouch(TouchPhase::Ended, id, d.designToWindow(design));
}

void HeadlessHost::touchCancel(int id, Vec2 design) {
  Director& d = Director::instance();
  d.queueTouch(TouchPhase::Cancelled, id, d.designToWindow(design));
}

void HeadlessHost::backKey() { Director::instance().queueBackKey(); }

}  // namespace eng
