/*
 * Reads the steady clock in whole milliseconds; its zero point is arbitrary, so differences are
 * what carry meaning.
 */
#include "eng/clock.h"

#include <chrono>

namespace eng {

int64_t monotonicMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace eng
