#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style log lines; to stderr unless a sink is set (tests capture them).
void log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);
void setLogLevel(LogLevel minimum);

}  // namespace eng
