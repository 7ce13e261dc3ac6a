/*
 * Turns asset names into paths under a root folder and finds image sizes. A size comes from the
 * PNG header if the file can be read, else from the manifest, else from a fallback, and is then
 * cached by name. Loading a manifest clears that cache, since its sizes may have changed.
 */
#include "eng/assets.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "eng/log.h"

namespace eng {

namespace {

// Empty fields between tabs are kept, but not one after a final tab: "a", tab, tab, "b" gives
// three fields, while "a", tab gives one.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) out.push_back(field);
  return out;
}

// The whole field as a finite number from 0: "nan", "inf", "-3" and "12px" are not sizes.
std::optional<float> sizeField(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it can't use, so end must be at the end of the text. Empty
  // text would pass that test and has its own.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

}  // namespace

bool isSafeAssetName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
  std::istringstream in(name);
  std::string part;
  while (std::getline(in, part, '/'))
    if (part == "..") return false;
  return true;
}

bool Assets::loadManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    log(LogLevel::Warning, "asset manifest \"%s\" cannot be read", path.c_str());
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    auto f = splitTabs(line);
    if (f.size() < 4) {
      log(LogLevel::Warning, "%s:%d: expected name, width, height, kind", path.c_str(), lineNo);
      continue;
    }
    Entry e;
    e.kind = f[3];
    e.label = f.size() > 4 && f[4] != "-" ? f[4] : "";
    // A width of "-" means no size is given; the height is then not looked at.
    if (f[1] != "-") {
      const std::optional<float> width = sizeField(f[1]), height = sizeField(f[2]);
      if (!width || !height) {
        log(LogLevel::Warning, "%s:%d: bad size \"%s\" x \"%s\"", path.c_str(), lineNo, f[1].c_str(), f[2].c_str());
        continue;
      }
      e.size = Size(*width, *height);
    }
    // A later line for the same name replaces the earlier one, also across manifests, as the map
    // is not cleared.
    manifest_[f[0]] = e;
  }
  sizeCache_.clear();
  return true;
}

const Assets::Entry* Assets::manifestEntry(const std::string& name) const {
  auto it = manifest_.find(name);
  return it == manifest_.end() ? nullptr : &it->second;
}

std::optional<std::string> Assets::fullPath(const std::string& name) const {
  if (!isSafeAssetName(name)) return std::nullopt;
  // Without a root the name is used as a path from the working directory.
  if (root_.empty()) return name;
  return root_ + "/" + name;
}

bool Assets::exists(const std::string& name) const {
  auto path = fullPath(name);
  // One system call: labels and particles ask for their images each time they are made.
  return path && ::access(path->c_str(), R_OK) == 0;
}

Size Assets::imageSize(const std::string& name) {
  auto cached = sizeCache_.find(name);
  if (cached != sizeCache_.end()) return cached->second;
  Size size = kFallbackSize;
  auto path = fullPath(name);
  if (auto fromFile = path ? pngSize(*path) : std::nullopt) {
    size = *fromFile;
  } else if (const Entry* e = manifestEntry(name)) {
    size = e->size;
  } else {
    log(LogLevel::Warning, "image \"%s\" is neither in the asset folder nor in the manifest", name.c_str());
  }
  // The fallback is cached too, so the warning comes once per name until a manifest is loaded, and
  // a file added meanwhile goes unnoticed.
  sizeCache_[name] = size;
  return size;
}

std::optional<Size> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach just past the width and height: 8 of signature, 8 of chunk length and type,
  // then 4 for each side.
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  return pngSizeOf(h, sizeof h);
}

std::optional<Size> pngSizeOf(const unsigned char* h, size_t size) {
  if (size < 24) return std::nullopt;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != sig[i]) return std::nullopt;
  // PNG numbers are big-endian: the bytes 0, 0, 1, 0 make 256.
  auto be32 = [&](int at) {
    return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3];
  };
  const uint32_t width = be32(16), height = be32(20);
  // Compared unsigned, so a side with its top bit set is too large rather than negative.
  auto fits = [](uint32_t side) { return side > 0 && side <= static_cast<uint32_t>(kMaxImageSide); };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return Size(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace eng
