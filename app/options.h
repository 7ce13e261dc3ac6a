#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

// What the command line asks of the runner. A later option repeats over an earlier one.
struct Options {
  std::string assets;  // empty: GLIMBERY_ASSETS, else "assets" beside the executable
  std::string data;    // empty: the per-user data folder
  bool headless = false;
  std::string script;  // empty: no script
  std::string shots = "shots";
  std::optional<uint64_t> seed;   // none: a fresh one each run (logged)
  std::optional<double> seconds;  // game time after which the run stops
};

struct ParsedOptions {
  Options options;
  bool help = false;
  std::string error;  // why the arguments were refused; empty when they were not
};

// The arguments after the program's name.
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage(const std::string& program);

}  // namespace runner
