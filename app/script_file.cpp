/*
 * Loads a script from disk: readBounded() gathers the bytes under a size limit and parse() turns
 * them into steps. The result carries steps or an error, not both, since the steps before a
 * malformed line are left behind in load().
 */
#include "script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace script {

namespace {

// The whole file, or the reason it cannot be had. Reading stops one byte past the bound.
bool readBounded(const std::string& file, std::string& text, std::string& error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "script: \"" + file + "\" cannot be read: " + std::strerror(errno);
    return false;
  }
  char chunk[65536];
  // An error set in the body ends the loop instead of returning, so that each outcome passes the
  // close() below.
  while (error.empty()) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A signal can interrupt the read before any byte arrives; that is no failure, and the call is
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    if (n < 0)
      error = "script: \"" + file + "\" cannot be read: " + std::strerror(errno);
    else if (text.size() + static_cast<size_t>(n) > kMaxFileBytes)
      error = "script: \"" + file + "\" is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    else
      text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return error.empty();
}

}  // namespace

Loaded load(const std::string& file) {
  Loaded out;
  std::string text;
  if (!readBounded(file, text, out.error)) return out;
  Parsed parsed = parse(text);
  if (parsed.error)
    out.error = "script:" + std::to_string(parsed.error->line) + ": " + parsed.error->reason;
  else
    out.steps = std::move(parsed.steps);
  return out;
}

}  // namespace script
