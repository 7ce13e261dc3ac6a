#pragma once

#include <string>

namespace eng {

// The function `name` of the system library `soname`, which is loaded the first time it is asked for and
// stays loaded; null, with the reason in `why`, when either is missing. For libraries that bring a crowd of
// their own (codecs, sound servers) into a process that seldom needs them: linked, they would be loaded, and
// their own start-up run, by every launch.
void* loadedFunction(const char* soname, const char* name, std::string& why);

}  // namespace eng
