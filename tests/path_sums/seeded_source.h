#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "frame/random_source.h"

namespace path_test {

// A random source of its own for a rules test, repeatable by its seed.
inline rules::RandomSource seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return static_cast<std::uint32_t>((*engine)()); };
}

}  // namespace path_test
