#pragma once

#include <string>
#include <vector>

#include "options.h"

namespace eng {
class Application;
}

namespace runner {

enum ExitCode { kDone = 0, kFailed = 1, kBadArguments = 2, kNoWindow = 3 };

// Runs the application as the options say, in a window or headless, with the desktop's host bridge, and
// answers the process's exit code. Errors go to stderr.
int run(const Options& options, eng::Application& app);

// The whole command line: options, usage, then run().
int runCommandLine(const std::vector<std::string>& argv, eng::Application& app);

}  // namespace runner
