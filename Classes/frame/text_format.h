#pragma once

#include <string>

// printf-style text for labels ("x %d", "%d/14", "%d :").
std::string textf(const char* format, ...) __attribute__((format(printf, 1, 2)));
