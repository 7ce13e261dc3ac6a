/*
 * Writes bytes, pictures and file copies through one helper that hands the writer a temporary path
 * and renames the result only when the writer reports success. A failed write therefore leaves an
 * existing target as it was.
 */
#include "make_assets/output_files.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

#include "eng/log.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Runs `write` on a temporary path beside `path`, then moves the result into place.
bool writeThroughTemporary(const std::string& path, const std::function<bool(const std::string&)>& write) {
  std::error_code error;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  const std::string temporary = path + ".partial";
  if (!write(temporary)) {
    fs::remove(temporary, error);
    eng::log(eng::LogLevel::Error, "cannot write \"%s\"", path.c_str());
    return false;
  }
  // The temporary sits in the target's own folder, so this is a plain rename that replaces an
  // existing file.
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    eng::log(eng::LogLevel::Error, "cannot move \"%s\" into place: %s", path.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

bool writeFile(const std::string& path, const std::string& bytes) {
  return writeThroughTemporary(path, [&](const std::string& temporary) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a full disk shows in the stream state tested next, and the
    // file is shut before it is renamed.
    out.close();
    return static_cast<bool>(out);
  });
}

bool writePng(SDL_Surface* picture, const std::string& path) {
  return writeThroughTemporary(
      path, [&](const std::string& temporary) { return IMG_SavePNG(picture, temporary.c_str()) == 0; });
}

bool copyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  // Checked before any output is touched, so a missing source leaves the target alone.
  if (!in) {
    eng::log(eng::LogLevel::Error, "cannot read \"%s\"", from.c_str());
    return false;
  }
  const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return writeFile(to, contents);
}

}  // namespace assetgen
