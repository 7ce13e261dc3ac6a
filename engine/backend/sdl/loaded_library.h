#pragma once

#include <initializer_list>
#include <string>

namespace eng {

// System libraries loaded when first needed, for those that bring a crowd of their own (codecs, sound
// servers) into a process that seldom needs them: linked, they would be loaded, and their own start-up run,
// by every launch. A library stays loaded; callers keep what they found.

// A loaded library: its handle and the name it loaded under.
struct LoadedLibrary {
  void* handle = nullptr;
  const char* soname = nullptr;
};

// The first of `sonames` that loads (systems name one library differently: "libSDL2_image-2.0.so.0" on a
// desktop, "libSDL2_image.so" in an Android package); no handle, with the reason in `why`, when none does.
LoadedLibrary loadedLibrary(std::initializer_list<const char*> sonames, std::string& why);
// The function `name` of a loaded library; null, with the reason in `why`, when it lacks it.
void* functionOf(const LoadedLibrary& library, const char* name, std::string& why);
// Both at once, for a library asked for one function.
void* loadedFunction(std::initializer_list<const char*> sonames, const char* name, std::string& why);

}  // namespace eng
