/*
 * Generates a repeatable sequence of 32-bit numbers from a 64-bit state, and offers a clock-based
 * seed for varying runs.
 */
#include "eng/random.h"

#include <chrono>

namespace eng {

void Random::reseed(uint64_t seed) { state_ = seed; }

// splitmix64: small, fast and good enough for puzzle draws.
uint32_t Random::next() {
  // Unsigned wraparound is intended, and a seed of 0 works too.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

uint64_t clockSeed() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace eng
