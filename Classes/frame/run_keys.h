#pragma once

#include "eng/settings.h"

// The run keys every mode starts from, and the help flags that make each mode show its help page first.
namespace run_keys {

// Clock 0:00, no stars, level 1, no hint request, 3 hearts; one flush.
void reset(eng::Settings& store);

// All twelve "help page shown" flags false, each flushed.
void clearHelpFlags(eng::Settings& store);

}  // namespace run_keys
