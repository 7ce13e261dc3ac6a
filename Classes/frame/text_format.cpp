/*
 * Builds printf-style text in two passes, measuring first so no length limit applies.
 */
#include "frame/text_format.h"

#include <cstdarg>
#include <cstdio>

std::string textf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  // Measuring consumes its argument list, so the writing pass needs another.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // A formatting error (negative length) yields empty text.
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}
