/*
 * Formats printf-style messages and gives them to the installed sink, or to stderr when there is
 * none.
 */
#include "eng/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
LogLevel& minimum() {
  static LogLevel m = LogLevel::Info;
  return m;
}
const char* name(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }
void setLogLevel(LogLevel m) { minimum() = m; }

void log(LogLevel level, const char* format, ...) {
  // The minimum level filters stderr output alone; a sink receives messages of lower levels too.
  if (level < minimum() && !sink()) return;
  va_list args;
  va_start(args, format);
  // Formatting uses up a va_list, so the measuring pass gets its own copy.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // For "%d" with 42, n is 2; the second pass then writes two characters plus the terminator. A
  // formatting failure leaves the text empty.
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  if (sink()) {
    sink()(level, text);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", name(level), text.c_str());
}

}  // namespace eng
