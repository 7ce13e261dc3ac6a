#include "eng/random.h"

namespace eng {

void Random::reseed(uint64_t seed) { state_ = seed; }

// splitmix64: small, fast and good enough for puzzle draws.
uint32_t Random::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace eng
