#pragma once

#include <cstdint>

namespace eng {

// The game's one source of chance (puzzle draws, shuffles, voices, effects). Seedable so runs repeat.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  // 32 uniformly random bits.
  uint32_t next();
  // In [0, 1].
  double unit() { return next() / 4294967295.0; }

 private:
  uint64_t state_ = 0;
};

// A seed that differs from one launch to the next, for a run nobody asked to repeat.
uint64_t clockSeed();

}  // namespace eng
