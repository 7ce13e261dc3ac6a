#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The longest game time a script step or --seconds may ask for: one day.
constexpr int kMaxSeconds = 86400;

// Whole words only: "1.5" is a number, "1.5s", "nan" and "" are not.
std::optional<double> finiteNumber(const std::string& word);
// Decimal digits only, within 64 bits.
std::optional<uint64_t> unsignedNumber(const std::string& word);
