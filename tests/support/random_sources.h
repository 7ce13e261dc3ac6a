#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "frame/random_source.h"

// Random sources of a rules test's own: it includes the rules' header alone, so the rules binaries can use it.
namespace test {

// Repeatable by its seed.
inline rules::RandomSource seeded(std::uint32_t seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return static_cast<std::uint32_t>((*engine)()); };
}

// Hands out the given values in turn, then zeros.
inline rules::RandomSource sequence(std::vector<std::uint32_t> values) {
  auto next = std::make_shared<std::size_t>(0);
  return [values, next]() { return *next < values.size() ? values[(*next)++] : 0u; };
}

}  // namespace test
