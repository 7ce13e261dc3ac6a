#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

// Runs the runner program (its path comes from the build) and collects what it printed.
struct ProgramRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// `environment` holds NAME=VALUE words put before the program. A program that hangs is killed after two
// minutes, so a broken run fails instead of stalling the suite.
inline ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {}) {
  std::string command = "env";
  for (const std::string& e : environment) command += " " + quoted(e);
  command += " timeout -s KILL 120 " + quoted(GLIMBERY_RUNNER);
  for (const std::string& a : args) command += " " + quoted(a);
  command += " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
