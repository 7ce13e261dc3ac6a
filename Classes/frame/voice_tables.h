#pragma once

#include <cstddef>

// The side panel's spoken lines, played once each as sound effects. A choice takes row random % size.
namespace voices {

struct Table {
  const char* const* lines;
  size_t size;
};

extern const Table kAppreciation;  // praise after a right answer
extern const Table kStartup;       // a level or board starts
extern const Table kWrong;         // a wrong answer
extern const Table kHurryUp;       // the count-down leaves :20

// A line drawn from the engine's random source.
const char* pick(const Table& table);

}  // namespace voices
