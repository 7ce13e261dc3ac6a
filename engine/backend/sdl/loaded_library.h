#pragma once

#include <initializer_list>
#include <string>

namespace eng {

// The function `name` of a system library, the first of `sonames` that loads (systems name one library
// differently: "libSDL2_image-2.0.so.0" on a desktop, "libSDL2_image.so" in an Android package), which is
// loaded the first time it is asked for and stays loaded; null, with the reason in `why`, when none loads or
// it lacks the function. For libraries that bring a crowd of
// their own (codecs, sound servers) into a process that seldom needs them: linked, they would be loaded, and
// their own start-up run, by every launch.
void* loadedFunction(std::initializer_list<const char*> sonames, const char* name, std::string& why);

}  // namespace eng
