#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frame/voice_tables.h"
#include "harness.h"

namespace test {

// How many effects played since the audio record was last cleared are lines of the table; a line the table
// holds twice counts once a play.
inline int playsFrom(const Harness& h, const voices::Table& table) {
  const char* const* end = table.lines + table.size;
  const std::vector<std::string> played = h.audio().effectsPlayed();
  return static_cast<int>(std::count_if(
      played.begin(), played.end(), [&](const std::string& file) { return std::find(table.lines, end, file) != end; }));
}

}  // namespace test
