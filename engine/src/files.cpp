/*
 * Decides where assets are read from and where the engine writes its own files. The asset root is
 * chosen at once, in the constructor and in setAssetRoot, and handed to Assets; the writable
 * directory is settled on first use and kept until setWritableDirectory is called again. Both
 * searches try an explicit value first, then the environment, then a place the system reports, and
 * end in a relative path with a warning.
 */
#include "eng/files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "eng/log.h"

namespace eng {

namespace {

// A variable set to an empty string counts as unset, so the search moves on.
const char* nonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string chooseAssetRoot(const std::string& explicitRoot) {
  if (!explicitRoot.empty()) return explicitRoot;
  if (const char* fromEnv = nonEmptyEnv(Files::kAssetRootVariable)) return fromEnv;
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    log(LogLevel::Warning, "files: cannot find the executable (%s); assets are read from ./assets",
        error.message().c_str());
    return "assets";
  }
  // An executable at /opt/game/run gives /opt/game/assets, whatever the working directory is.
  return (exe.parent_path() / "assets").string();
}

std::string chooseWritableDirectory(const std::string& explicitDirectory) {
  if (!explicitDirectory.empty()) return explicitDirectory;
  // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
  if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/" + Files::kDataFolderName;
  const char* home = nonEmptyEnv("HOME");
  if (!home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user && user->pw_dir && *user->pw_dir ? user->pw_dir : nullptr;
  }
  if (!home) {
    log(LogLevel::Warning, "files: no home directory; writing into ./%s", Files::kDataFolderName);
    return Files::kDataFolderName;
  }
  return std::string(home) + "/.local/share/" + Files::kDataFolderName;
}

}  // namespace

Files::Files(Assets& assets) : assets_(assets) { setAssetRoot(""); }

void Files::setAssetRoot(const std::string& root) { assets_.setRoot(chooseAssetRoot(root)); }

void Files::setWritableDirectory(const std::string& directory) {
  // Kept as a request until the next writableDirectory() call; an empty one selects the default
  // search.
  writable_ = directory;
  writableReady_ = false;
}

const std::string& Files::writableDirectory() {
  if (!writableReady_) {
    writable_ = chooseWritableDirectory(writable_);
    std::error_code error;
    std::filesystem::create_directories(writable_, error);
    if (error)
      log(LogLevel::Error, "files: cannot create the writable directory \"%s\": %s", writable_.c_str(),
          error.message().c_str());
    // Set even when creation failed, so the attempt and its error message are not repeated on
    // later calls.
    writableReady_ = true;
  }
  return writable_;
}

std::optional<std::string> Files::writablePath(const std::string& name) {
  // Checked before the directory is resolved, so a refused name creates nothing on disk.
  if (!isSafeAssetName(name)) {
    log(LogLevel::Warning, "files: refused the writable file name \"%s\"", name.c_str());
    return std::nullopt;
  }
  return writableDirectory() + "/" + name;
}

}  // namespace eng
