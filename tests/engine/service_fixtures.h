#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "eng/log.h"

namespace test {

// A fresh directory under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimbery-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects the log lines written while it lives.
class CapturedLog {
 public:
  struct Line {
    eng::LogLevel level;
    std::string text;
  };
  CapturedLog() {
    eng::setLogSink([this](eng::LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
  }
  ~CapturedLog() { eng::setLogSink({}); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  bool has(eng::LogLevel level, const std::string& part) const {
    for (const Line& line : lines_)
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

// While it lives, no file this process writes can grow past `bytes`, as under `ulimit -f`. Pipes and
// terminals are not limited, so the test's own output still flows. The signal such a write raises keeps the
// disposition given (the default one ends the process, as it would end a game started under the limit).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes, void (*onSignal)(int) = SIG_DFL) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = signal(SIGXFSZ, onSignal);
    rlimit cut = old_;
    cut.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &cut) != 0) throw std::runtime_error("setrlimit failed");
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*previous_)(int) = SIG_DFL;
};

// While it lives, a write that would grow a file past `bytes` fails (EFBIG), as on a full disk.
class FullDisk : public FileSizeLimit {
 public:
  explicit FullDisk(rlim_t bytes = 256) : FileSizeLimit(bytes, SIG_IGN) {}
};

// Sets (or, with nothing, unsets) an environment variable and puts the old value back afterwards.
class EnvOverride {
 public:
  EnvOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    apply(value);
  }
  ~EnvOverride() { apply(old_); }
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  void apply(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace test
