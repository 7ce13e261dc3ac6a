#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "input_script.h"

namespace script {

// A script file is read whole before anything plays, so it is held to a size: 16 MB.
constexpr size_t kMaxFileBytes = size_t{16} << 20;

struct Loaded {
  std::vector<Step> steps;
  std::string error;  // what to tell the user ("script: ..."); empty when the file loaded
};

// Reads and parses the script at `file`: an empty file plays nothing; a file that cannot be read, is larger
// than kMaxFileBytes (a device such as /dev/zero never ends) or holds a malformed line is refused.
Loaded load(const std::string& file);

}  // namespace script
