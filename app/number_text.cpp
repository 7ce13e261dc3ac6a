/*
 * Converts a word to a number, or answers an empty optional and leaves the message to the caller.
 */
#include "number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

std::optional<double> finiteNumber(const std::string& word) {
  std::istringstream in(word);
  double v;
  // Extraction stops at the first character it cannot use, so reaching the end of the stream is
  // what proves the whole word was read.
  if (!(in >> v) || !in.eof() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<uint64_t> unsignedNumber(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // strtoull reports overflow through errno but does not clear it on success, so an old ERANGE
  // would make a good number fail.
  errno = 0;
  const unsigned long long v = std::strtoull(word.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return static_cast<uint64_t>(v);
}
