#include "loaded_library.h"

#include <dlfcn.h>

namespace eng {

void* loadedFunction(std::initializer_list<const char*> sonames, const char* name, std::string& why) {
  std::string notLoaded = "no library to load";
  for (const char* soname : sonames) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      notLoaded = dlerror();
      continue;
    }
    void* function = dlsym(library, name);
    if (!function) why = std::string(soname) + " lacks " + name;
    return function;
  }
  why = notLoaded;
  return nullptr;
}

}  // namespace eng
