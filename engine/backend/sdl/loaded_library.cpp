/*
 * Looks up functions in shared libraries at run time with dlopen and dlsym.
 */
#include "loaded_library.h"

#include <dlfcn.h>

namespace eng {

LoadedLibrary loadedLibrary(std::initializer_list<const char*> sonames, std::string& why) {
  std::string notLoaded = "no library to load";
  for (const char* soname : sonames) {
    // RTLD_NOW makes a library with unresolved functions fail here, where the next name can still
    // be tried.
    if (void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL)) return {handle, soname};
    notLoaded = dlerror();
  }
  why = notLoaded;
  return {};
}

void* functionOf(const LoadedLibrary& library, const char* name, std::string& why) {
  void* function = library.handle ? dlsym(library.handle, name) : nullptr;
  // Without a handle `why` stays untouched, so loadedFunction passes on the reason from
  // loadedLibrary.
  if (library.handle && !function) why = std::string(library.soname) + " lacks " + name;
  return function;
}

void* loadedFunction(std::initializer_list<const char*> sonames, const char* name, std::string& why) {
  const LoadedLibrary library = loadedLibrary(sonames, why);
  return functionOf(library, name, why);
}

}  // namespace eng
