#include "loaded_library.h"

#include <dlfcn.h>

namespace eng {

void* loadedFunction(const char* soname, const char* name, std::string& why) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    why = dlerror();
    return nullptr;
  }
  void* function = dlsym(library, name);
  if (!function) why = std::string(soname) + " lacks " + name;
  return function;
}

}  // namespace eng
